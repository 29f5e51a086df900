// How long the main window goes without repainting while it converts a document: the
// longest gap between two paints of the window during a run through the office, once
// with the window's hook for calls that wait on the office and once without it (as
// the window was before it had one). The window asks to be repainted every 20 ms,
// as a window dragged over it would; it repaints only when it handles its events.
#include "app/TForm1.h"
#include "conversion/Converter.h"
#include "doclist/DocumentListView.h"
#include "office/WordApplication.h"
#include "platform/automation/ServerRegistry.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/regional/RegionalSettings.h"
#include "settings/TForm2.h"
#include "settings/TLabeledEdit.h"
#include "support/DialogRecorder.h"
#include "support/ShellRecorder.h"

#include <QAction>
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace paginox;
using Clock = std::chrono::steady_clock;

namespace {

// Paint events of the window and everything in it, by time.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget& window) : FWindow(window) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    std::vector<Clock::time_point> Paints;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            (object == &FWindow || FWindow.isAncestorOf(static_cast<QWidget*>(object))))
            Paints.push_back(Clock::now());
        return false;
    }

private:
    QWidget& FWindow;
};

struct Measurement {
    double seconds = 0;
    double longestGapMs = 0;
    double longestGapAt = 0; // seconds into the run where that gap began
    size_t paints = 0;
    size_t pages = 0;
};

Measurement ConvertInWindow(const std::string& document, bool withHook)
{
    test::DialogRecorder dialogs;
    test::ShellRecorder shell;
    const ProcessRegionalSettings regional;
    ServerRegistry servers;
    TForm1 form1(dialogs, shell, regional, servers);
    TForm2 form2(dialogs, shell, regional, &form1);
    form1.SetForm2(form2);
    OfficeOptions office;
    if (withHook)
        office.whileCallWaits = [&form1](const OfficeWait&) { form1.WhileOfficeCallWaits(); };
    RegisterWordApplication(servers, office);

    const TemporaryFolder output("paginox-gap-");
    form2.LabeledEdit2->setText(QString::fromStdString(output.Path()));
    form1.ListView1->AddDocumentFile(document);
    form1.show();
    QApplication::processEvents();

    QTimer exposures;
    QObject::connect(&exposures, &QTimer::timeout, &form1, [&form1] { form1.update(); });
    exposures.start(20);
    PaintRecorder recorder(form1);
    const auto start = Clock::now();
    form1.to1->trigger();
    const auto end = Clock::now();

    Measurement result;
    result.seconds = std::chrono::duration<double>(end - start).count();
    result.paints = recorder.Paints.size();
    result.pages = form1.Run()->LastReport().writtenFiles.size();
    auto previous = start;
    recorder.Paints.push_back(end);
    for (const auto paint : recorder.Paints) {
        const double gap = std::chrono::duration<double, std::milli>(paint - previous).count();
        if (gap > result.longestGapMs) {
            result.longestGapMs = gap;
            result.longestGapAt = std::chrono::duration<double>(previous - start).count();
        }
        previous = paint;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DOCUMENT\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    for (const bool withHook : {false, true}) {
        const Measurement m = ConvertInWindow(argv[1], withHook);
        std::printf("%-32s %3zu pages in %6.1f s, %6zu paints, longest gap between paints %7.0f ms at %5.1f s\n",
                    withHook ? "office calls keep events flowing" : "office calls block the window",
                    m.pages, m.seconds, m.paints, m.longestGapMs, m.longestGapAt);
    }
    return 0;
}
