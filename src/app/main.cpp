/*
 * Starts the program: Qt is prepared before the application object, the error box gets its
 * dialogs, the main window and settings dialog are built and linked, the office is registered with
 * the hook that keeps the window's events flowing while calls wait, and command-line documents are
 * added before the window shows and the event loop runs.
 */
#include "app/CommandLineDocuments.h"
#include "app/TApplication.h"
#include "app/TForm1.h"
#include "doclist/DocumentListView.h"
#include "graphics/DeviceDepth.h"
#include "office/WordApplication.h"
#include "platform/automation/ServerRegistry.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/regional/RegionalSettings.h"
#include "platform/shell/DesktopShell.h"
#include "settings/TForm2.h"

#include <QScreen>

using namespace paginox;

int main(int argc, char** argv)
{
    PrepareQtForFixedPixels();
    TApplication application(argc, argv);
    QtDialogs dialogs;
    application.SetErrorDialogs(&dialogs);
    DesktopShell shell;
    ProcessRegionalSettings regional;
    // Device-format bitmaps take the screen's depth, in a format the pixel store has.
    SetDeviceBitsPerPixel(DeviceBitsForScreenDepth(QGuiApplication::primaryScreen()->depth()));
    ServerRegistry& servers = ServerRegistry::Default();

    TForm1 form1(dialogs, shell, regional, servers);
    TForm2 form2(dialogs, shell, regional, &form1);
    form1.SetForm2(form2);
    OfficeOptions office;
    office.whileCallWaits = [&form1](const OfficeWait&) { form1.WhileOfficeCallWaits(); };
    RegisterWordApplication(servers, office);
    // What is left once Qt has taken its own options.
    AddCommandLineDocuments(*form1.ListView1, {argv + 1, argv + argc});
    form1.show();
    return application.exec();
}
