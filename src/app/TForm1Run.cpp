// The window as the conversion run sees it: status line, progress bar, messages, and
// the window's events while a call waits on the office.
#include "app/TForm1.h"

#include "doclist/DocumentListView.h"
#include "platform/QtText.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace paginox {

void TForm1::CreateOfficeWait()
{
    // Calls wait in ticks of a few hundredths of a second; a longer silence means the
    // office answered and the run goes on.
    FOfficeCallsEnded = new QTimer(this);
    FOfficeCallsEnded->setSingleShot(true);
    FOfficeCallsEnded->setInterval(250);
    connect(FOfficeCallsEnded, &QTimer::timeout, ListView1, [list = ListView1] { list->unsetCursor(); });
}

void TForm1::WhileOfficeCallWaits()
{
    if (!FOfficeCallsEnded->isActive())
        ListView1->setCursor(Qt::BusyCursor);
    FOfficeCallsEnded->start();
    QCoreApplication::processEvents();
}

void TForm1::RepaintWindow()
{
    repaint();
}

void TForm1::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TForm1::SetStatus(const std::string& text)
{
    Label1->setText(ToQt(text));
    // The label grows to the right from its place.
    Label1->adjustSize();
    Label1->repaint();
}

void TForm1::ShowProgress(bool visible)
{
    // Each run starts with an empty bar, not with the last run's full one.
    if (visible)
        ProgressBar1->setValue(ProgressBar1->minimum());
    ProgressBar1->setVisible(visible);
    AlignListArea();
}

void TForm1::SetProgress(int maximum, int position)
{
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
}

void TForm1::ShowMessage(const std::string& text, const std::string& title)
{
    FDialogs.ShowMessage(text, title);
}

void TForm1::OpenFolder(const std::string& folder)
{
    FShell.Open(folder);
}

} // namespace paginox
