/*
 * Builds the automation object a caller gets for Word's program id. Each creation starts its own
 * OfficeSession wrapped in a new WordState, and every object handed out here (documents,
 * selection, windows) shares that same state, so they all see one list of open documents and one
 * active document. Visible and WindowState only store the caller's values in the state. Quit, and
 * likewise the state's destructor, closes the documents and ends the session.
 */
#include "office/WordApplication.h"

#include "office/OfficeSession.h"
#include "office/WordDocument.h"
#include "office/WordDocuments.h"
#include "office/WordSelection.h"
#include "office/WordState.h"
#include "office/WordWindow.h"
#include "platform/automation/AutomationObject.h"
#include "platform/automation/EOleException.h"
#include "platform/automation/WordInterface.h"

namespace paginox {

namespace {

class WordApplicationObject final : public AutomationObject,
                                    public std::enable_shared_from_this<WordApplicationObject> {
public:
    explicit WordApplicationObject(std::shared_ptr<WordState> state) : FState(std::move(state))
    {
        Define("Visible", PropertyGet, [this](auto&) { return Variant(FState->FVisible); });
        Define("Visible", PropertyPut, [this](auto& args) {
            // The value put is taken from the last argument, whatever comes before it.
            FState->FVisible = Arg(args, args.size() - 1).Deref().AsBoolean();
            return Variant();
        });
        Define("WindowState", PropertyGet, [this](auto&) { return Variant(FState->FWindowState); });
        Define("WindowState", PropertyPut, [this](auto& args) {
            const int value = Arg(args, args.size() - 1).Deref().AsInteger();
            // Only values from wdWindowStateNormal to wdWindowStateMinimize are kept; any other is
            // refused before the state changes, so a bad put leaves the old value.
            if (value < wdWindowStateNormal || value > wdWindowStateMinimize)
                throw EOleException("The window state " + std::to_string(value) + " is out of range");
            FState->FWindowState = value;
            return Variant();
        });
        // A fresh collection object on each call; it holds no list of its own, only the shared
        // state.
        Define("Documents", Method | PropertyGet,
               [this](auto&) { return Variant(DispatchPtr(std::make_shared<WordDocuments>(FState))); });
        // Application returns this very object, which is why the class derives from
        // enable_shared_from_this; it must therefore be owned by a shared_ptr, as
        // CreateWordApplication makes it.
        Define("Application", Method | PropertyGet, [this](auto&) { return Variant(DispatchPtr(shared_from_this())); });
        Define("Selection", Method | PropertyGet, [this](auto&) {
            FState->ActiveDocument(); // Word has no selection without a document
            return Variant(DispatchPtr(std::make_shared<WordSelection>(FState)));
        });
        // Throws through ActiveDocument when no document is open or the office has quit.
        Define("ActiveDocument", Method | PropertyGet, [this](auto&) {
            return Variant(DispatchPtr(std::make_shared<WordDocument>(FState, FState->ActiveDocument())));
        });
        // Uses ActiveWindowDocument, which skips the document's own Check, so a window is still
        // reachable for a document whose office died.
        Define("ActiveWindow", Method | PropertyGet, [this](auto&) {
            return Variant(DispatchPtr(std::make_shared<WordWindow>(FState, FState->ActiveWindowDocument())));
        });
        Define("Quit", Method, [this](auto&) {
            FState->Quit();
            return Variant();
        });
    }

private:
    std::shared_ptr<WordState> FState;
};

} // namespace

DispatchPtr CreateWordApplication(std::shared_ptr<OfficeSession> session)
{
    return std::make_shared<WordApplicationObject>(std::make_shared<WordState>(std::move(session)));
}

void RegisterWordApplication(ServerRegistry& registry, OfficeOptions options)
{
    // The factory copies the options and makes a new OfficeSession for every object it creates.
    registry.Register(WordProgId, [options] {
        return CreateWordApplication(std::make_shared<OfficeSession>(options));
    });
}

} // namespace paginox
