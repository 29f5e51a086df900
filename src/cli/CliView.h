#pragma once

#include "conversion/RunView.h"

#include <iosfwd>

namespace paginox {

class Converter;

// The run's view without windows: it follows the run's events, not its texts. Progress
// and the run's outcome go to standard error, one line per written file to standard
// output. Ctrl+C asks the run to stop after its page.
class CliView final : public RunView {
public:
    CliView(std::ostream& out, std::ostream& err) : FOut(out), FErr(err) {}

    void SetConverter(Converter* converter) { FConverter = converter; }
    static void InstallInterruptHandler();

    void RepaintWindow() override {}
    void ProcessMessages() override;
    void SetStatus(const std::string&) override {}
    void ShowProgress(bool) override {}
    void SetProgress(int maximum, int position) override;
    void ShowMessage(const std::string&, const std::string&) override {}
    void OpenFolder(const std::string&) override {}

    void DocumentStarted(const std::string& document, int pages) override;
    void PageWritten(const std::string& document, int page, const std::string& file) override;
    void RunFinished(const RunReport& report) override;

private:
    std::ostream& FOut;
    std::ostream& FErr;
    Converter* FConverter = nullptr;
    std::string FDocument; // the file name of the document in progress
};

} // namespace paginox
