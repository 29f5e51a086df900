#include "cli/CliView.h"

#include "conversion/Converter.h"
#include "conversion/RunTexts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/paths/DisplayText.h"
#include "platform/paths/Paths.h"

#include <atomic>
#include <csignal>
#include <ostream>

namespace paginox {

namespace {

// Counted by the handler, read by the run's thread: lock-free atomics are safe in both.
std::atomic<int> signalsReceived{0};
std::atomic<int> lastSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnSignal(int signal)
{
    lastSignal = signal;
    ++signalsReceived;
}

} // namespace

void CliView::InstallInterruptHandler()
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void CliView::ListenToSignals(bool officeStopped)
{
    const int received = signalsReceived;
    if (received == 0)
        return;
    // A stopped office would hold a polite stop until the watchdog ends it.
    if (received >= 2 || (lastSignal == SIGTERM && officeStopped))
        throw Interrupted{lastSignal};
    if (!FStopAsked && FConverter) {
        FStopAsked = true;
        FErr << "Stopping after this page (a second Ctrl+C ends at once)..." << std::endl;
        FConverter->RequestStop();
    }
}

void CliView::SetProgress(int maximum, int position)
{
    FErr << FDocument << ": page " << position << " of " << maximum << std::endl;
}

void CliView::DocumentStarted(const std::string& document, int /*pages*/)
{
    FDocument = DisplayText(ExtractFileName(document));
}

void CliView::PageWritten(const std::string& /*document*/, int /*page*/, const std::string& file)
{
    // The path as the file system knows it, for scripts that read the list.
    FOut << file << std::endl;
}

void CliView::DocumentFailed(const RunReport::Failure& failure)
{
    FErr << DisplayText(DescribeFailure(failure)) << std::endl;
}

void CliView::RunFinished(const RunReport& report)
{
    switch (report.ending) {
    case RunReport::Ending::ConnectFailed:
    case RunReport::Ending::OpenFailed:
        FErr << ErrorTitle << ": "
             << DisplayText(WithReason(report.ending == RunReport::Ending::OpenFailed ? OpenFailedText
                                                                                     : ConnectFailedText,
                                       report.failures.back().reason))
             << std::endl;
        break;
    case RunReport::Ending::Stopped:
        FErr << StoppedText << std::endl;
        break;
    case RunReport::Ending::Completed:
        if (!report.failures.empty())
            FErr << WarningTitle << ": " << DisplayText(FailureSummary(report)) << std::endl;
        break;
    case RunReport::Ending::None:
    case RunReport::Ending::Error: // the caller shows the error
        break;
    }
}

} // namespace paginox
