#pragma once

#include "cli/CliConsole.h"
#include "conversion/RunView.h"

namespace paginox {

class Converter;

// What ends the command line at once: a second Ctrl+C, or SIGTERM while the office is
// stopped. On purpose no std::exception, so that the run's guards let it pass.
struct Interrupted {
    int signal;
};

// One run's view without windows: it follows the run's events, not its texts, and
// shows them on the console it shares with the runs beside it. The first Ctrl+C or
// SIGTERM asks its run to stop after its page.
class CliView final : public RunView {
public:
    explicit CliView(CliConsole& console) : FConsole(console), FRun(console.AddRun()) {}

    void SetConverter(Converter* converter) { FConverter = converter; }
    static void InstallInterruptHandler();

    // Acts on the signals received so far: the first asks the run to stop after its
    // page; a second, or SIGTERM while the office is stopped, throws Interrupted.
    // Called by the run's pumps and while an office call waits, on the run's thread.
    void ListenToSignals(bool officeStopped);

    void RepaintWindow() override {}
    void ProcessMessages() override { ListenToSignals(false); }
    void SetStatus(const std::string&) override {}
    void ShowProgress(bool) override {}
    void SetProgress(int maximum, int position) override { FConsole.Progress(FRun, position, maximum); }
    void ShowMessage(const std::string&, const std::string&) override {}
    void OpenFolder(const std::string&) override {}

    void DocumentStarted(const std::string& document, int pages) override;
    void PageWritten(const std::string& document, int page, const std::string& file) override;
    void DocumentFailed(const RunReport::Failure& failure) override;
    // The batch's ending is the console's, once every run is done.

private:
    CliConsole& FConsole;
    const int FRun;
    Converter* FConverter = nullptr;
    bool FStopAsked = false;
};

} // namespace paginox
