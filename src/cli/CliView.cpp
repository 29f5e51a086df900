#include "cli/CliView.h"

#include "conversion/Converter.h"
#include "conversion/RunTexts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/paths/DisplayText.h"
#include "platform/paths/Paths.h"

#include <csignal>
#include <ostream>

namespace paginox {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int)
{
    interrupted = 1;
}

} // namespace

void CliView::InstallInterruptHandler()
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
}

void CliView::ProcessMessages()
{
    if (interrupted && FConverter) {
        interrupted = 0;
        FErr << "Stopping after this page..." << std::endl;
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

void CliView::RunFinished(const RunReport& report)
{
    switch (report.ending) {
    case RunReport::Ending::ConnectFailed:
    case RunReport::Ending::OpenFailed:
        // The window's box says only this; a terminal can say what failed as well.
        FErr << ErrorTitle << ": "
             << (report.ending == RunReport::Ending::OpenFailed ? OpenFailedText : ConnectFailedText) << "\n"
             << DisplayText(report.failures.back().reason) << std::endl;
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
