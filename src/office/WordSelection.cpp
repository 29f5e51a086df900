/*
 * Answers for the active document's selection: Information reports only its page count, and Range
 * gives a range over the selection the document holds; both throw through ActiveDocument when no
 * document is open or the office has quit.
 */
#include "office/WordSelection.h"

#include "office/OfficeDocument.h"
#include "office/WordRange.h"
#include "office/WordState.h"
#include "platform/automation/EOleException.h"
#include "platform/automation/WordInterface.h"

namespace paginox {

WordSelection::WordSelection(std::shared_ptr<WordState> state) : FState(std::move(state))
{
    Define("Information", PropertyGet, [this](std::vector<Variant>& args) {
        const int type = Arg(args, 0).Deref().AsInteger();
        if (type != wdNumberOfPagesInDocument)
            throw EOleException("Information " + std::to_string(type) + " is not supported");
        return Variant(FState->ActiveDocument()->PageCount());
    });
    Define("Range", Method | PropertyGet, [this](auto&) {
        const auto document = FState->ActiveDocument();
        return Variant(DispatchPtr(std::make_shared<WordRange>(FState, document, document->Selection())));
    });
}

} // namespace paginox
