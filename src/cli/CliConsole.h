#pragma once

#include "conversion/RunReport.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace paginox {

// How the progress of the pages shows on standard error.
enum class CliProgress {
    Lines,    // a line for each page, for logs and pipes
    Terminal, // one line redrawn in place; the lines printed meanwhile stay above it
    Quiet,    // none; failures and errors still show
};

// Standard output and standard error of the command line, shared by the runs that
// convert documents side by side, each on a thread of its own: whole lines, one
// progress line for all of them on a terminal, one ending for the batch.
class CliConsole final {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    CliConsole(std::ostream& out, std::ostream& err, CliProgress progress = CliProgress::Lines,
               Clock now = &std::chrono::steady_clock::now);

    // A place on the progress line for one run; from 0, in the order asked.
    int AddRun();

    void DocumentStarted(int run, const std::string& document, int pages);
    void Progress(int run, int page, int pages);
    void PageWritten(int run, int page, const std::string& file);
    // A line that stays, on standard error; on a terminal above the progress line.
    void Say(const std::string& line);
    // Said once, whichever run asks first.
    void SayOnce(const std::string& line);
    // How the batch ended, once, with every run's report merged.
    void RunFinished(const RunReport& report);
    // Before the command line ends at once.
    void ClearProgressLine();

private:
    struct Run {
        std::string document; // the file name of the document in progress
        int pages = 0;        // its page count
        int page = 0;         // the page in progress; 0 when none
    };

    // The line, then the progress line given (the one shown unless it changes).
    void SayLocked(std::ostream& stream, const std::string& line, std::string progressAfter);
    void DrawProgressLine();
    void ClearProgressLineLocked();
    std::string ProgressLine() const;

    std::mutex FMutex;
    std::ostream& FOut;
    std::ostream& FErr;
    CliProgress FProgress;
    Clock FNow;
    std::vector<Run> FRuns;
    std::vector<std::string> FSaidOnce;
    std::optional<std::chrono::steady_clock::time_point> FStarted; // the batch's first document
    int FPagesWritten = 0;
    std::string FProgressLine; // what the terminal's progress line shows; empty when none
};

} // namespace paginox
