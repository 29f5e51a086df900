/*
 * Keeps the open documents in the order they were added and which one is active. Destroying the
 * state runs Quit, which closes every document and then the session.
 */
#include "office/WordState.h"

#include "office/OfficeDocument.h"
#include "office/OfficeSession.h"
#include "platform/automation/EOleException.h"

#include <algorithm>

namespace paginox {

WordState::~WordState()
{
    Quit();
}

void WordState::Add(const std::shared_ptr<OfficeDocument>& document)
{
    FDocuments.push_back(document);
    // The newest document becomes active.
    FActive = document;
}

void WordState::Activate(const std::shared_ptr<OfficeDocument>& document)
{
    if (document->Closed())
        throw EOleException("The document " + document->Path() + " is closed");
    FActive = document;
}

void WordState::Close(const std::shared_ptr<OfficeDocument>& document)
{
    // Every copy of the pointer is removed; if it was active, the last added document still listed
    // takes its place, or none.
    std::erase(FDocuments, document);
    if (FActive == document)
        FActive = FDocuments.empty() ? nullptr : FDocuments.back();
    document->Close();
}

std::shared_ptr<OfficeDocument> WordState::ActiveDocument() const
{
    // ActiveWindowDocument throws first for a quit office or no document; only then is the
    // document's own Check made.
    ActiveWindowDocument()->Check();
    return FActive;
}

std::shared_ptr<OfficeDocument> WordState::ActiveWindowDocument() const
{
    if (FSession->QuitDone())
        throw EOleException("The office has been quit", OleError::ServerUnavailable);
    if (!FActive)
        throw EOleException("This command is not available because no document is open.");
    return FActive;
}

void WordState::Quit()
{
    // Documents close before the office ends; one that cannot close goes with the office.
    for (const auto& document : FDocuments) {
        try {
            // A close that fails with EOleException is passed over, so the others still close and
            // the session still quits.
            document->Close();
        } catch (const EOleException&) {
        }
    }
    FDocuments.clear();
    FActive.reset();
    // After an explicit Quit the destructor runs this again; the list is empty then.
    FSession->Quit();
}

} // namespace paginox
