#include "cli/CliView.h"

#include "conversion/Converter.h"
#include "platform/paths/DisplayText.h"
#include "platform/paths/Paths.h"

#include <atomic>
#include <csignal>

namespace paginox {

namespace {

// Counted by the handler, read by every run's thread: lock-free atomics are safe in both.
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
    if (received >= 2 || (lastSignal == SIGTERM && officeStopped)) {
        FConsole.ClearProgressLine();
        throw Interrupted{lastSignal};
    }
    if (!FStopAsked && FConverter) {
        FStopAsked = true;
        FConsole.SayOnce("Stopping after this page (a second Ctrl+C ends at once)...");
        FConverter->RequestStop();
    }
}

void CliView::DocumentStarted(const std::string& document, int pages)
{
    FConsole.DocumentStarted(FRun, DisplayName(ExtractFileName(document)), pages);
}

void CliView::PageWritten(const std::string& /*document*/, int page, const std::string& file)
{
    FConsole.PageWritten(FRun, page, file);
}

void CliView::DocumentFailed(const RunReport::Failure& failure)
{
    FConsole.Say(DisplayText(DescribeFailure(failure)));
}

} // namespace paginox
