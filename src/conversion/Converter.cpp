#include "conversion/Converter.h"

#include "conversion/DocumentQueue.h"
#include "conversion/RunTexts.h"
#include "conversion/WordNumbers.h"
#include "conversion/WordSession.h"
#include "conversion/WrittenPages.h"
#include "platform/Exception.h"
#include "platform/FlagScope.h"
#include "platform/automation/EOleException.h"
#include "platform/automation/ServerRegistry.h"
#include "platform/automation/WordInterface.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/paths/Paths.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace paginox {

// What the run holds from its start to its end.
struct Converter::Batch {
    Batch(const OleObject& wordObject, OutputFormat outputFormat, WrittenPages* shared)
        : word(wordObject), format(outputFormat), written(shared ? *shared : own)
    {
    }

    const OleObject& word;
    const OutputFormat format;
    TClipboard clipboard;   // the run's own
    std::string folder;     // the output folder text read last
    WrittenPages own;
    WrittenPages& written;  // so that no page replaces another of this run
};

// The open document.
struct Converter::Document {
    std::string path;
    int pages = 0;
    std::string baseName;    // the output folder and the document's file name
    std::string folderError; // why the output folder cannot be made, or empty
};

namespace {

std::string OutputBaseName(const std::string& folder, const std::string& fullPath)
{
    const std::string name = ExtractFileName(fullPath);
    if (!folder.empty() && folder.back() == PathDelim)
        return folder + name;
    return folder + PathDelim + name;
}

// Makes the output folder with its parents; the reason when that is not possible.
std::string PrepareFolder(const std::string& folder)
{
    if (folder.empty())
        return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "Cannot create folder \"" + folder + "\". " + error.message();
    return {};
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

Converter::Converter(RunView& view, const DocumentRows& rows, const ConversionSettings& settings,
                     const RegionalSettings& regional, PageHolders& holders, ServerRegistry& servers)
    : FView(view), FRows(rows), FSettings(settings), FRegional(regional), FHolders(holders), FServers(servers)
{
}

TGraphic& Converter::HolderOf(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Jpeg: return FHolders.FJpegImage;
    case OutputFormat::Png: return FHolders.FPngImage;
    case OutputFormat::Bmp: break;
    }
    return FHolders.FPageBitmap;
}

std::string Converter::Refusal(const Batch& batch, const std::string& fileName) const
{
    const TBitmap& page = FHolders.FPageBitmap.Page();
    if (page.Empty())
        return "The page has no size (" + std::to_string(page.Width()) + " x " + std::to_string(page.Height()) +
               " pixels).";
    return batch.written.Clash(fileName);
}

void Converter::UpdateProgress(int maximum, int position)
{
    FView.ProcessMessages();
    FView.SetProgress(maximum, position);
}

void Converter::Fail(RunReport::Failure failure)
{
    FReport.failures.push_back(std::move(failure));
    FView.DocumentFailed(FReport.failures.back());
}

void Converter::ConvertDocuments(OutputFormat format)
{
    // A format command chosen while a run pumps messages must not start a second run.
    if (FActive)
        return;
    const FlagScope active(FActive);
    FReport = RunReport();

    FView.RepaintWindow();
    std::optional<WordSession> session;
    try {
        session.emplace(OleObject(FServers.Create(WordProgId)));
    } catch (const std::exception& error) {
        EndConnectFailed(error.what());
        return;
    }

    try {
        RunBatch(*session, format);
    } catch (...) {
        EndWithError(*session, std::current_exception());
        throw;
    }
}

void Converter::RunBatch(WordSession& session, OutputFormat format)
{
    const OleObject& word = session.Word();
    FView.ShowProgress(true);
    FView.SetStatus(ConvertingText);
    word.Put("Visible", true);
    word.Put("WindowState", wdWindowStateMinimize);

    Batch batch(word, format, FSharedWritten);
    // The rows as they are now: rows removed or sorted during the run are not read.
    const std::vector<DocumentRow> rows = FQueue ? std::vector<DocumentRow>() : FRows.Rows();
    auto row = rows.begin();
    // Pending events are handled at every row, ticked or not, as the window expects.
    const auto nextDocument = [&]() -> std::optional<std::string> {
        if (FQueue) {
            FView.ProcessMessages();
            return FQueue->Take();
        }
        for (; row != rows.end(); ++row) {
            FView.ProcessMessages();
            if (row->checked)
                return (row++)->fullPath;
        }
        return std::nullopt;
    };
    for (;;) {
        const std::optional<std::string> path = nextDocument();
        if (!path)
            break;
        const DocumentOutcome outcome = ConvertDocument(batch, *path);
        if (outcome == DocumentOutcome::OpenFailed && FOpenFailureEndsRun)
            return EndOpenFailed(session);
        if (outcome == DocumentOutcome::Stopped)
            return EndStopped(session);
        if (outcome == DocumentOutcome::RowsEnded)
            break;
    }
    EndCompleted(session, batch.folder);
}

Converter::DocumentOutcome Converter::ConvertDocument(Batch& batch, const std::string& path)
{
    try {
        Variant file(path);
        batch.word.GetObject("Documents").Call("Open", {Variant::ByRef(file)});
    } catch (const std::exception& error) {
        Fail({path, 0, 0, error.what()});
        return DocumentOutcome::OpenFailed;
    }

    Document document;
    document.path = path;
    try {
        document.pages = RoundWordNumber(batch.word.GetObject("Application").GetObject("Selection").GetProperty(
            "Information", {wdNumberOfPagesInDocument}));
    } catch (const EOleException& error) {
        // A Word that died or hung on this document ends the document, not the batch:
        // its window is closed all the same, and the next document gets a new Word.
        if (error.Error() != OleError::ServerUnavailable)
            throw;
        Fail({path, 0, 0, error.what()});
        batch.word.GetObject("ActiveWindow").Call("Close");
        return DocumentOutcome::Failed;
    }
    batch.folder = FSettings.OutputFolder();
    document.baseName = OutputBaseName(batch.folder, path);
    document.folderError = PrepareFolder(batch.folder);
    FView.DocumentStarted(path, document.pages);

    // The document guard: an error here ends the rows, and the run completes.
    try {
        FView.SetStatus(document.baseName);
        for (int index = 0; index < document.pages; ++index) {
            if (!ConvertPage(batch, document, index))
                break;
            if (FStopRequested)
                return DocumentOutcome::Stopped;
        }
        batch.word.GetObject("ActiveWindow").Call("Close");
    } catch (const std::exception& error) {
        Fail({path, 0, 0, error.what()});
        return DocumentOutcome::RowsEnded;
    }
    return DocumentOutcome::Converted;
}

// The page guard: false when an error ended the document's pages.
bool Converter::ConvertPage(Batch& batch, const Document& document, int index)
{
    const int page = index + 1;
    try {
        UpdateProgress(document.pages, page);
        if (!CapturePage(index, batch.clipboard, batch.word)) {
            // The holders still hold the page before: nothing true to write.
            Fail({document.path, page, page, NoContentText});
            return true;
        }
        if (!document.folderError.empty())
            throw Exception(document.folderError);
        const std::string fileName =
            ChangeFileExt(document.baseName, "") + std::to_string(page) + ExtensionOf(batch.format);
        const WrittenPages::Claim claim = batch.written.ClaimName(fileName);
        // Such a page would be an empty file, or another page of this run lost.
        if (const std::string refusal = Refusal(batch, fileName); !refusal.empty()) {
            Fail({document.path, page, page, refusal});
            return true;
        }
        HolderOf(batch.format).WriteImageFile(fileName);
        batch.written.Add(fileName, document.path, page);
        FReport.writtenFiles.push_back(fileName);
        FView.PageWritten(document.path, page, fileName);
        return true;
    } catch (const std::exception& error) {
        Fail({document.path, page, document.pages, error.what()});
        return false;
    }
}

void Converter::EndConnectFailed(const std::string& reason)
{
    FReport.ending = RunReport::Ending::ConnectFailed;
    FReport.failures.push_back({"", 0, 0, reason});
    FView.ShowMessage(WithReason(ConnectFailedText, reason), ErrorTitle);
    FView.RunFinished(FReport);
}

void Converter::EndOpenFailed(WordSession& session)
{
    FReport.ending = RunReport::Ending::OpenFailed;
    FView.ShowMessage(WithReason(OpenFailedText, FReport.failures.back().reason), ErrorTitle);
    session.End();
    FView.ShowProgress(false);
    FView.SetStatus("");
    FView.RunFinished(FReport);
}

void Converter::EndStopped(WordSession& session)
{
    FStopRequested = false;
    FReport.ending = RunReport::Ending::Stopped;
    session.End();
    FView.ShowProgress(false);
    FView.SetStatus(StoppedText);
    FView.RunFinished(FReport);
}

void Converter::EndCompleted(WordSession& session, const std::string& folder)
{
    FReport.ending = RunReport::Ending::Completed;
    session.End();
    FView.ShowProgress(false);
    if (FReport.failures.empty()) {
        FView.SetStatus(SuccessText);
        FView.ShowMessage(SuccessText, CongratulationTitle);
        FView.OpenFolder(folder);
    } else {
        FView.SetStatus(FinishedWithErrorsText);
        FView.ShowMessage(FailureSummary(FReport), WarningTitle);
        if (!FReport.writtenFiles.empty())
            FView.OpenFolder(folder);
    }
    FView.RunFinished(FReport);
}

// An error outside the guards: Word is quit all the same and the window restored;
// the error goes on to be shown.
void Converter::EndWithError(WordSession& session, const std::exception_ptr& error)
{
    FReport.ending = RunReport::Ending::Error;
    FReport.failures.push_back({"", 0, 0, MessageOf(error)});
    session.End();
    FView.ShowProgress(false);
    FView.SetStatus("");
    FView.RunFinished(FReport);
}

} // namespace paginox
