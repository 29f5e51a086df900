#pragma once

#include "conversion/RunView.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>

namespace paginox {

class Converter;

// What ends the command line at once: a second Ctrl+C, or SIGTERM while the office is
// stopped. On purpose no std::exception, so that the run's guards let it pass.
struct Interrupted {
    int signal;
};

// How the progress of the pages shows on standard error.
enum class CliProgress {
    Lines,    // a line for each page, for logs and pipes
    Terminal, // one line redrawn in place; the lines printed meanwhile stay above it
    Quiet,    // none; failures and errors still show
};

// The run's view without windows: it follows the run's events, not its texts. Progress,
// failures and the run's outcome go to standard error, one line per written file to
// standard output. The first Ctrl+C or SIGTERM asks the run to stop after its page.
class CliView final : public RunView {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    CliView(std::ostream& out, std::ostream& err, CliProgress progress = CliProgress::Lines,
            Clock now = &std::chrono::steady_clock::now);

    void SetConverter(Converter* converter) { FConverter = converter; }
    static void InstallInterruptHandler();

    // Acts on the signals received so far: the first asks the run to stop after its
    // page; a second, or SIGTERM while the office is stopped, throws Interrupted.
    // Called by the run's pumps and while an office call waits.
    void ListenToSignals(bool officeStopped);

    void RepaintWindow() override {}
    void ProcessMessages() override { ListenToSignals(false); }
    void SetStatus(const std::string&) override {}
    void ShowProgress(bool) override {}
    void SetProgress(int maximum, int position) override;
    void ShowMessage(const std::string&, const std::string&) override {}
    void OpenFolder(const std::string&) override {}

    void DocumentStarted(const std::string& document, int pages) override;
    void PageWritten(const std::string& document, int page, const std::string& file) override;
    void DocumentFailed(const RunReport::Failure& failure) override;
    void RunFinished(const RunReport& report) override;

private:
    // A line that stays; on a terminal it goes above the progress line.
    void Say(std::ostream& stream, const std::string& line);
    void DrawProgressLine();
    void ClearProgressLine();

    std::ostream& FOut;
    std::ostream& FErr;
    CliProgress FProgress;
    Clock FNow;
    Converter* FConverter = nullptr;
    bool FStopAsked = false;
    std::string FDocument; // the file name of the document in progress
    int FPages = 0;        // its page count
    std::optional<std::chrono::steady_clock::time_point> FStarted; // the run's first document
    int FPagesWritten = 0;
    std::string FProgressLine; // what the terminal's progress line shows; empty when none
};

} // namespace paginox
