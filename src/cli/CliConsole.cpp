/*
 * Lets several conversion runs on their own threads share one standard output and standard error:
 * each public method takes FMutex, and the helpers named Locked, plus DrawProgressLine and
 * ProgressLine, expect it to be held already. AddRun gives each run a slot in FRuns, which
 * DocumentStarted and Progress keep up to date. In Terminal mode, Progress rebuilds one progress
 * line from every run with a page in progress. Every permanent line first erases that progress
 * line, is printed, and then has the progress line redrawn below it. RunFinished clears the
 * progress line and prints how the batch ended.
 */
#include "cli/CliConsole.h"

#include "cli/ProgressText.h"
#include "conversion/RunTexts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/paths/DisplayText.h"

#include <algorithm>
#include <ostream>

namespace paginox {

namespace {

// Terminal controls: return to the line's start, erase to its end, and no wrapping while
// the line is drawn, so that a line wider than the terminal is cut instead of leaving
// its start behind on the line above.
constexpr const char* LineStart = "\r";
constexpr const char* EraseToEnd = "\x1b[K";
constexpr const char* WrapOff = "\x1b[?7l";
constexpr const char* WrapOn = "\x1b[?7h";

} // namespace

CliConsole::CliConsole(std::ostream& out, std::ostream& err, CliProgress progress, Clock now)
    : FOut(out), FErr(err), FProgress(progress), FNow(std::move(now))
{
}

int CliConsole::AddRun()
{
    // The returned index is used unchecked by later calls as an index into FRuns, so every run
    // argument must come from AddRun.
    const std::lock_guard lock(FMutex);
    FRuns.emplace_back();
    return static_cast<int>(FRuns.size()) - 1;
}

void CliConsole::DocumentStarted(int run, const std::string& document, int pages)
{
    const std::lock_guard lock(FMutex);
    FRuns[run] = {document, pages, 0};
    // Elapsed time is counted from the first document of the whole batch, not from each run's own
    // start.
    if (!FStarted)
        FStarted = FNow();
}

void CliConsole::Progress(int run, int page, int pages)
{
    const std::lock_guard lock(FMutex);
    Run& shown = FRuns[run];
    shown.page = page;
    shown.pages = pages;
    switch (FProgress) {
    case CliProgress::Lines:
        // Lines mode writes a plain line and never sets FProgressLine, so nothing is ever erased
        // or redrawn in that mode.
        FErr << shown.document << ": page " << page << " of " << pages << std::endl;
        break;
    case CliProgress::Terminal:
        FProgressLine = ProgressLine();
        DrawProgressLine();
        break;
    case CliProgress::Quiet:
        break;
    }
}

void CliConsole::PageWritten(int run, int page, const std::string& file)
{
    const std::lock_guard lock(FMutex);
    // FPagesWritten counts pages across all runs; ProgressText receives this total.
    ++FPagesWritten;
    // A finished document leaves no progress line behind to be drawn again.
    if (page == FRuns[run].pages)
        FRuns[run].page = 0;
    // The path as the file system knows it, for scripts that read the list.
    SayLocked(FOut, file, FRuns[run].page == 0 ? ProgressLine() : FProgressLine);
}

void CliConsole::Say(const std::string& line)
{
    const std::lock_guard lock(FMutex);
    SayLocked(FErr, line, FProgressLine);
}

void CliConsole::SayOnce(const std::string& line)
{
    const std::lock_guard lock(FMutex);
    if (std::find(FSaidOnce.begin(), FSaidOnce.end(), line) != FSaidOnce.end())
        return;
    FSaidOnce.push_back(line);
    SayLocked(FErr, line, FProgressLine);
}

void CliConsole::RunFinished(const RunReport& report)
{
    const std::lock_guard lock(FMutex);
    // The progress line is cleared first so that the ending message starts on a line of its own.
    ClearProgressLineLocked();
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

void CliConsole::ClearProgressLine()
{
    const std::lock_guard lock(FMutex);
    ClearProgressLineLocked();
}

void CliConsole::SayLocked(std::ostream& stream, const std::string& line, std::string progressAfter)
{
    ClearProgressLineLocked();
    stream << line << std::endl;
    // The new progress line is stored only after the old one was erased; an empty one draws
    // nothing, which is always the case outside Terminal mode.
    FProgressLine = std::move(progressAfter);
    DrawProgressLine();
}

std::string CliConsole::ProgressLine() const
{
    if (FProgress != CliProgress::Terminal)
        return {};
    std::vector<DocumentProgress> documents;
    for (const Run& run : FRuns)
        if (run.page > 0)
            documents.push_back({run.page, run.pages, run.document});
    if (documents.empty())
        return {};
    const auto now = FNow();
    // When no document has started yet, value_or(now) makes the elapsed time zero.
    return ProgressText(documents, FPagesWritten, now - FStarted.value_or(now));
}

void CliConsole::DrawProgressLine()
{
    if (!FProgressLine.empty())
        FErr << LineStart << WrapOff << FProgressLine << EraseToEnd << WrapOn << std::flush;
}

void CliConsole::ClearProgressLineLocked()
{
    if (FProgressLine.empty())
        return;
    FErr << LineStart << EraseToEnd << std::flush;
    // Emptying the line makes a second clear write nothing.
    FProgressLine.clear();
}

} // namespace paginox
