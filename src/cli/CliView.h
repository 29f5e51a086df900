#pragma once

#include "conversion/RunView.h"

#include <iosfwd>

namespace paginox {

class Converter;

// What ends the command line at once: a second Ctrl+C, or SIGTERM while the office is
// stopped. On purpose no std::exception, so that the run's guards let it pass.
struct Interrupted {
    int signal;
};

// The run's view without windows: it follows the run's events, not its texts. Progress,
// failures and the run's outcome go to standard error, one line per written file to
// standard output. The first Ctrl+C or SIGTERM asks the run to stop after its page.
class CliView final : public RunView {
public:
    CliView(std::ostream& out, std::ostream& err) : FOut(out), FErr(err) {}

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
    std::ostream& FOut;
    std::ostream& FErr;
    Converter* FConverter = nullptr;
    bool FStopAsked = false;
    std::string FDocument; // the file name of the document in progress
};

} // namespace paginox
