#pragma once

#include "conversion/ConversionSettings.h"
#include "conversion/DocumentRows.h"
#include "conversion/OutputFormat.h"
#include "conversion/PageHolders.h"
#include "conversion/RunReport.h"
#include "conversion/RunView.h"

#include <exception>

namespace paginox {

class DocumentQueue;
class OleObject;
class RegionalSettings;
class ServerRegistry;
class TClipboard;
class TGraphic;
class WordSession;
class WrittenPages;

// The conversion run: every checked row becomes one image file per page. It runs on
// the calling thread and keeps the window alive through the view's message pumping;
// Stop (RequestStop) ends it after the page in progress. The scale text is read with
// the regional settings' decimal separator, the one the settings dialog checks it with.
class Converter final {
public:
    Converter(RunView& view, const DocumentRows& rows, const ConversionSettings& settings,
              const RegionalSettings& regional, PageHolders& holders, ServerRegistry& servers);

    void ConvertDocuments(OutputFormat format);

    // FStopRequested: set by Stop, cleared by each format command and by the run
    // when it acts on it.
    void RequestStop() { FStopRequested = true; }
    void ClearStop() { FStopRequested = false; }
    bool StopRequested() const { return FStopRequested; }

    // Whether a document that cannot be opened ends the run with the open-failure box
    // (the window's ending), or is reported and passed over, as a batch tool does.
    void SetOpenFailureEndsRun(bool ends) { FOpenFailureEndsRun = ends; }

    // Runs side by side: the documents come from the shared queue instead of the rows,
    // and no page replaces one that another of these runs wrote.
    void ShareBatch(DocumentQueue& queue, WrittenPages& written)
    {
        FQueue = &queue;
        FSharedWritten = &written;
    }

    // True while ConvertDocuments runs; a second run asked for meanwhile does nothing.
    bool Active() const { return FActive; }

    // What the last run wrote and what failed.
    const RunReport& LastReport() const { return FReport; }

private:
    struct Batch;
    struct Document;
    enum class DocumentOutcome { Converted, Failed, OpenFailed, Stopped, RowsEnded };

    void RunBatch(WordSession& session, OutputFormat format);
    DocumentOutcome ConvertDocument(Batch& batch, const std::string& path);
    bool ConvertPage(Batch& batch, const Document& document, int index);

    // Pumps pending messages, then shows the progress.
    void UpdateProgress(int maximum, int position);
    // One page (from 0) of the active document into the three holders. False when
    // Word had no content to copy ("No content." was shown): the holders are unchanged.
    bool CapturePage(int index, TClipboard& clipboard, const OleObject& word);
    bool ComposePage(int n, TClipboard& clipboard, const OleObject& word);
    TGraphic& HolderOf(OutputFormat format);
    // Why the composed page may not be written to fileName (it has no size, or a page
    // of this run is there), or empty.
    std::string Refusal(const Batch& batch, const std::string& fileName) const;

    // The endings of a run, one routine each.
    void EndConnectFailed(const std::string& reason);
    void EndOpenFailed(WordSession& session);
    void EndStopped(WordSession& session);
    void EndCompleted(WordSession& session, const std::string& folder);
    void EndWithError(WordSession& session, const std::exception_ptr& error);

    // Records a failure and tells the view.
    void Fail(RunReport::Failure failure);

    RunView& FView;
    const DocumentRows& FRows;
    const ConversionSettings& FSettings;
    const RegionalSettings& FRegional;
    PageHolders& FHolders;
    ServerRegistry& FServers;
    bool FStopRequested = false;
    bool FActive = false;
    bool FOpenFailureEndsRun = true;
    DocumentQueue* FQueue = nullptr;
    WrittenPages* FSharedWritten = nullptr;
    RunReport FReport;
};

} // namespace paginox
