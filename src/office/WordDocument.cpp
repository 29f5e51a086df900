/*
 * Exposes one loaded document to automation callers, with each member wrapped by WhileOpen on the
 * document. Positions in the ranges it makes are page indexes counted from 0, so a span {n, n} is
 * the start of page n + 1 and {0, count} covers the whole document.
 */
#include "office/WordDocument.h"

#include "office/WordPageSetup.h"
#include "office/WordRange.h"
#include "office/WordState.h"
#include "office/WhileOpen.h"
#include "platform/automation/EOleException.h"
#include "platform/automation/WordInterface.h"

#include <algorithm>

namespace paginox {

WordDocument::WordDocument(std::shared_ptr<WordState> state, std::shared_ptr<OfficeDocument> document)
    : FState(std::move(state)), FDocument(std::move(document))
{
    Define("Activate", Method, WhileOpen(FDocument, [this](auto&) {
        FState->Activate(FDocument);
        return Variant();
    }));
    Define("goto", Method, WhileOpen(FDocument, [this](std::vector<Variant>& args) {
        // Only the pair wdGoToPage, wdGoToAbsolute is accepted; the page number is the third
        // argument.
        if (Arg(args, 0).Deref().AsInteger() != wdGoToPage || Arg(args, 1).Deref().AsInteger() != wdGoToAbsolute)
            throw EOleException("goto supports only an absolute page (1, 1)");
        // Like Word, a number past either end goes to the first or the last page.
        const int count = FDocument->PageCount();
        if (count == 0)
            throw EOleException("The document has no pages");
        // With 5 pages, page 0 gives page 1, page 9 gives page 5, and page 3 gives the empty span
        // {2, 2}.
        const int page = std::clamp(Arg(args, 2).Deref().AsInteger(), 1, count);
        return Variant(DispatchPtr(std::make_shared<WordRange>(FState, FDocument, TextSpan{page - 1, page - 1})));
    }));
    Define("Range", Method | PropertyGet, WhileOpen(FDocument, [this](std::vector<Variant>& args) {
        const int count = FDocument->PageCount();
        // With no arguments the range is the whole document.
        TextSpan span{0, count};
        if (!args.empty()) {
            // Both ends are clamped to 0..count and put in order, so Range(7, 2) on a 5-page
            // document gives {2, 5}; a single argument gives an empty span at that point.
            const int from = std::clamp(Arg(args, 0).Deref().AsInteger(), 0, count);
            const int to = args.size() > 1 ? std::clamp(args[1].Deref().AsInteger(), 0, count) : from;
            span = TextSpan{std::min(from, to), std::max(from, to)};
        }
        return Variant(DispatchPtr(std::make_shared<WordRange>(FState, FDocument, span)));
    }));
    Define("PageSetup", Method | PropertyGet, WhileOpen(FDocument, [this](auto&) {
        return Variant(DispatchPtr(std::make_shared<WordPageSetup>(FDocument)));
    }));
}

} // namespace paginox
