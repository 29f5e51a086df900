#include "cli/CliView.h"

#include "cli/ProgressText.h"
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

// Terminal controls: return to the line's start, erase to its end, and no wrapping while
// the line is drawn, so that a line wider than the terminal is cut instead of leaving
// its start behind on the line above.
constexpr const char* LineStart = "\r";
constexpr const char* EraseToEnd = "\x1b[K";
constexpr const char* WrapOff = "\x1b[?7l";
constexpr const char* WrapOn = "\x1b[?7h";

} // namespace

CliView::CliView(std::ostream& out, std::ostream& err, CliProgress progress, Clock now)
    : FOut(out), FErr(err), FProgress(progress), FNow(std::move(now))
{
}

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
        ClearProgressLine();
        throw Interrupted{lastSignal};
    }
    if (!FStopAsked && FConverter) {
        FStopAsked = true;
        Say(FErr, "Stopping after this page (a second Ctrl+C ends at once)...");
        FConverter->RequestStop();
    }
}

void CliView::SetProgress(int maximum, int position)
{
    switch (FProgress) {
    case CliProgress::Lines:
        FErr << FDocument << ": page " << position << " of " << maximum << std::endl;
        break;
    case CliProgress::Terminal: {
        const auto now = FNow();
        FProgressLine = ProgressText({position, maximum, FPagesWritten, now - FStarted.value_or(now)}, FDocument);
        DrawProgressLine();
        break;
    }
    case CliProgress::Quiet:
        break;
    }
}

void CliView::DocumentStarted(const std::string& document, int pages)
{
    FDocument = DisplayText(ExtractFileName(document));
    FPages = pages;
    if (!FStarted)
        FStarted = FNow();
}

void CliView::PageWritten(const std::string& /*document*/, int page, const std::string& file)
{
    ++FPagesWritten;
    // A finished document leaves no progress line behind to be drawn again.
    if (page == FPages)
        ClearProgressLine();
    // The path as the file system knows it, for scripts that read the list.
    Say(FOut, file);
}

void CliView::DocumentFailed(const RunReport::Failure& failure)
{
    Say(FErr, DisplayText(DescribeFailure(failure)));
}

void CliView::RunFinished(const RunReport& report)
{
    ClearProgressLine();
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

void CliView::Say(std::ostream& stream, const std::string& line)
{
    const std::string shown = FProgressLine;
    ClearProgressLine();
    stream << line << std::endl;
    FProgressLine = shown;
    DrawProgressLine();
}

void CliView::DrawProgressLine()
{
    if (!FProgressLine.empty())
        FErr << LineStart << WrapOff << FProgressLine << EraseToEnd << WrapOn << std::flush;
}

void CliView::ClearProgressLine()
{
    if (FProgressLine.empty())
        return;
    FErr << LineStart << EraseToEnd << std::flush;
    FProgressLine.clear();
}

} // namespace paginox
