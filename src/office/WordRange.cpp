/*
 * A span of page positions in one document, as automation sees a Word range. Start and End move
 * within 0..page count while keeping start no greater than end, GoToNext gives an empty range at
 * the next page's start, Select makes the span the document's selection and the document active,
 * and CopyAsPicture puts a picture of one page on the clipboard. Each member runs through
 * WhileOpen with the document.
 */
#include "office/WordRange.h"

#include "graphics/ClipboardPictures.h"
#include "office/WordState.h"
#include "office/WhileOpen.h"
#include "platform/automation/EOleException.h"
#include "platform/automation/WordInterface.h"
#include "platform/clipboard/Clipboard.h"

#include <algorithm>

namespace paginox {

WordRange::WordRange(std::shared_ptr<WordState> state, std::shared_ptr<OfficeDocument> document, TextSpan span)
    : FState(std::move(state)), FDocument(std::move(document)), FSpan(span)
{
    Define("Start", PropertyGet, WhileOpen(FDocument, [this](auto&) { return Variant(FSpan.start); }));
    Define("Start", PropertyPut, WhileOpen(FDocument, [this](std::vector<Variant>& args) {
        // As in Word, a start past the end takes the end along.
        FSpan.start = std::clamp(Arg(args, args.size() - 1).Deref().AsInteger(), 0, FDocument->PageCount());
        // Keeps start <= end: with end 2, setting start 4 makes the span {4, 4}.
        FSpan.end = std::max(FSpan.end, FSpan.start);
        return Variant();
    }));
    Define("End", PropertyGet, WhileOpen(FDocument, [this](auto&) { return Variant(FSpan.end); }));
    Define("End", PropertyPut, WhileOpen(FDocument, [this](std::vector<Variant>& args) {
        FSpan.end = std::clamp(Arg(args, args.size() - 1).Deref().AsInteger(), 0, FDocument->PageCount());
        // Setting end below start pulls start down, so {3, 5} with end 1 becomes {1, 1}.
        FSpan.start = std::min(FSpan.start, FSpan.end);
        return Variant();
    }));
    Define("GoToNext", Method, WhileOpen(FDocument, [this](std::vector<Variant>& args) {
        if (Arg(args, 0).Deref().AsInteger() != wdGoToPage)
            throw EOleException("GoToNext supports only pages (1)");
        const int page = FDocument->PageAt(FSpan.start);
        // Page n + 1 starts at n; the last page has no next, so its own start is kept.
        const int next = page < FDocument->PageCount() ? page : page - 1;
        return Variant(DispatchPtr(std::make_shared<WordRange>(FState, FDocument, TextSpan{next, next})));
    }));
    Define("Select", Method, WhileOpen(FDocument, [this](auto&) {
        FState->Activate(FDocument);
        FDocument->SetSelection(FSpan);
        return Variant();
    }));
    Define("CopyAsPicture", Method, WhileOpen(FDocument, [this](auto&) {
        CopyAsPicture();
        return Variant();
    }));
}

void WordRange::CopyAsPicture()
{
    // An empty span is refused, so a range from goto or GoToNext must be widened before it can be
    // copied.
    if (FSpan.end <= FSpan.start)
        throw EOleException("Nothing is selected to copy");
    // Only the page holding the start is pictured, however many pages the span covers.
    const int page = FDocument->PageAt(FSpan.start);
    // The picture is made before the clipboard is opened, so rendering never runs while the
    // clipboard is held; both formats are then set from this one shared data.
    auto data = std::make_shared<const MetafileClipData>(FDocument->PictureOfPage(page));
    try {
        TClipboard clipboard(ClipboardStore::Process());
        ClipboardOpen open(clipboard);
        clipboard.Clear();
        clipboard.SetData(ClipboardFormat::EnhMetafile, data);
        clipboard.SetData(ClipboardFormat::MetafilePict, data);
    } catch (const EClipboardException& error) {
        // Clipboard errors reach the automation caller as EOleException.
        throw EOleException(error.Message());
    }
}

} // namespace paginox
