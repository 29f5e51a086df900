/*
 * Opens documents for automation callers: each Open loads the file through the state's session,
 * adds it to the shared state, where it becomes the active document, and returns an object for it.
 */
#include "office/WordDocuments.h"

#include "office/DocumentLoader.h"
#include "office/OfficeSession.h"
#include "office/WordDocument.h"
#include "office/WordState.h"

namespace paginox {

WordDocuments::WordDocuments(std::shared_ptr<WordState> state) : FState(std::move(state))
{
    Define("Open", Method, [this](std::vector<Variant>& args) {
        const std::string path = Arg(args, 0).Deref().AsText();
        // A session is renewed only while no document is open; with documents open the current
        // session is kept.
        if (FState->NoDocumentOpen())
            FState->Session()->RenewIfWorn();
        auto document = LoadWordDocument(FState->Session(), path);
        FState->Add(document);
        return Variant(DispatchPtr(std::make_shared<WordDocument>(FState, document)));
    });
}

} // namespace paginox
