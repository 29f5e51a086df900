/*
 * Drives a Converter over the scripted Word server and records what the run shows. RecordingView
 * turns document events into one-line texts that name documents by file name only, so expectations
 * do not depend on the temporary folder. RunHarness wires the view, rows, settings and registry
 * into one Converter and lists the files it writes.
 */
#include "support/RunHarness.h"

#include "platform/paths/Paths.h"

#include <algorithm>

namespace paginox::test {

namespace {

// Any value outside the listed cases, such as a cast integer, falls through to "?".
const char* EndingName(RunReport::Ending ending)
{
    switch (ending) {
    case RunReport::Ending::None: return "none";
    case RunReport::Ending::ConnectFailed: return "connect failed";
    case RunReport::Ending::OpenFailed: return "open failed";
    case RunReport::Ending::Stopped: return "stopped";
    case RunReport::Ending::Completed: return "completed";
    case RunReport::Ending::Error: return "error";
    }
    return "?";
}

} // namespace

// For example, a three-page "/docs/a.docx" is logged as "started a.docx 3".
void RecordingView::DocumentStarted(const std::string& document, int pages)
{
    FEvents.push_back("started " + ExtractFileName(document) + " " + std::to_string(pages));
}

void RecordingView::PageWritten(const std::string& document, int page, const std::string& file)
{
    FEvents.push_back("written " + ExtractFileName(document) + " " + std::to_string(page) + " " + ExtractFileName(file));
}

void RecordingView::DocumentFailed(const RunReport::Failure& failure)
{
    FEvents.push_back("failed " + DescribeFailure(failure));
}

void RecordingView::RunFinished(const RunReport& report)
{
    FEvents.push_back(std::string("finished ") + EndingName(report.ending));
}

// FConverter is declared last in the class, so every member passed to it is built before it.
RunHarness::RunHarness() : FConverter(FView, FRows, FSettings, FRegional, FHolders, FRegistry)
{
    FSettings.FFolder = (FTemp / "Output").string();
    FWord.Register(FRegistry);
}

RunHarness::~RunHarness() = default;

// The same path keys both the scripted document and the row, so opening the row's path finds the
// document. For example, "a.docx" becomes "/docs/a.docx".
std::string RunHarness::AddDocument(const std::string& name, ScriptedDocument document, bool checked)
{
    const std::string path = "/docs/" + name;
    FWord.AddDocument(path, document);
    FRows.FRows.push_back({checked, path});
    return path;
}

// Only names are listed, sorted so their order does not depend on the file system. A missing
// output folder gives an empty list instead of throwing.
std::vector<std::string> RunHarness::FilesInOutput() const
{
    std::vector<std::string> names;
    const std::filesystem::path folder = FSettings.FFolder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace paginox::test
