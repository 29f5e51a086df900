/*
 * Answers Word automation calls from scripted documents, so tests can run the conversion without
 * the office. An Application built by the registered factory hands out Documents, Selection,
 * Window, Document, PageSetup and Range objects. They all share one State, which holds the open
 * document, the current selection and a pointer back to the ScriptedWord whose counters and call
 * list they update. Each object maps member names to handlers and logs every accepted call before
 * answering it. The log passes through the FBeforeCall hook, which lets a test make that call
 * throw.
 */
#include "support/ScriptedWord.h"

#include "graphics/ClipboardPictures.h"
#include "platform/AsciiText.h"
#include "platform/automation/EOleException.h"
#include "platform/automation/WordInterface.h"
#include "platform/clipboard/Clipboard.h"

namespace paginox::test {

// Every object of every started Application shares this through a shared_ptr. active points into
// ScriptedWord's document map, whose elements std::map keeps in place as other documents are
// added.
struct ScriptedWord::State {
    ScriptedWord* owner = nullptr;
    const ScriptedDocument* active = nullptr;
    int selectionStart = 0, selectionEnd = 0;

    // The hook runs first, so a call it makes throw is never appended to FCalls.
    void Record(const std::string& call)
    {
        if (owner->FBeforeCall)
            owner->FBeforeCall(call);
        owner->FCalls.push_back(call);
    }
};

namespace {

using State = ScriptedWord::State;
using Handler = std::function<Variant(std::vector<Variant>&)>;

// Maps the requested call kinds to the word used in the log. A plain Method request, and any mix
// not listed, both read "method".
std::string KindText(unsigned kinds)
{
    if (kinds == (Method | PropertyGet))
        return "get";
    if (kinds == PropertyGet)
        return "property-get";
    if (kinds == PropertyPut)
        return "put";
    return "method";
}

// An integer 1 followed by a by-reference 3 gives " (1, &3)". A by-reference argument is marked
// with "&" and shown by its value, and booleans show as true or false. No arguments give an empty
// string.
std::string ArgsText(const std::vector<Variant>& args)
{
    if (args.empty())
        return "";
    std::string text = " (";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i)
            text += ", ";
        if (args[i].IsByRef())
            text += "&";
        const Variant& v = args[i].Deref();
        text += v.GetKind() == Variant::Kind::Boolean ? (v.AsBoolean() ? "true" : "false") : v.AsText();
    }
    return text + ")";
}

// An object that records each call, with the member as the caller spelled it, the
// call kinds it asked for and the arguments, before answering it.
class Recorded : public IDispatch {
public:
    // The lookup key is the lower-cased member, with "=" added for a property put, so reading and
    // writing "Start" reach different handlers. An unknown member throws before anything is
    // recorded. The log keeps the caller's spelling.
    Variant Invoke(const std::string& member, unsigned callKinds, std::vector<Variant>& args) override
    {
        auto it = FMembers.find(AsciiLower(member) + (callKinds == PropertyPut ? "=" : ""));
        if (it == FMembers.end())
            throw EOleException("Method '" + member + "' not supported by automation object");
        FState->Record(FName + "." + member + " " + KindText(callKinds) + ArgsText(args));
        return it->second(args);
    }

protected:
    Recorded(std::shared_ptr<State> state, std::string name) : FState(std::move(state)), FName(std::move(name)) {}
    void On(const std::string& member, Handler handler) { FMembers[AsciiLower(member)] = std::move(handler); }
    void OnPut(const std::string& member, Handler handler) { FMembers[AsciiLower(member) + "="] = std::move(handler); }

    std::shared_ptr<State> FState;

private:
    std::string FName;
    std::map<std::string, Handler> FMembers;
};

class Range final : public Recorded {
public:
    Range(std::shared_ptr<State> state, int start, int end) : Recorded(std::move(state), "Range"), FStart(start), FEnd(end)
    {
        On("Start", [this](auto&) { return Variant(FStart); });
        OnPut("Start", [this](auto& args) { FStart = args.at(0).AsInteger(); return Variant(); });
        On("End", [this](auto&) { return Variant(FEnd); });
        // Moves to the next page but never past the last one. With 3 pages, a range starting at 2
        // (the last page) stays at 2, which is how a caller sees there is no next page.
        On("GoToNext", [this](auto&) {
            const int last = FState->active->pages - 1;
            const int next = FStart < last ? FStart + 1 : FStart;
            return Variant(DispatchPtr(std::make_shared<Range>(FState, next, next)));
        });
        On("Select", [this](auto&) {
            FState->selectionStart = FStart;
            FState->selectionEnd = FEnd;
            return Variant();
        });
        // Fails as Word does when the range holds no page, e.g. start 2 and end 2. Otherwise it
        // puts a default-built metafile on the clipboard.
        On("CopyAsPicture", [this](auto&) {
            if (FStart >= FEnd)
                throw EOleException("This method or property is not available because the selection is empty");
            TClipboard clipboard;
            clipboard.SetData(ClipboardFormat::EnhMetafile, std::make_shared<MetafileClipData>(TMetafile()));
            return Variant();
        });
    }

private:
    int FStart, FEnd;
};

class PageSetup final : public Recorded {
public:
    PageSetup(std::shared_ptr<State> state, const ScriptedDocument& d) : Recorded(std::move(state), "PageSetup")
    {
        On("LeftMargin", [&d](auto&) { return Variant(d.leftMargin); });
        On("RightMargin", [&d](auto&) { return Variant(d.rightMargin); });
        On("TopMargin", [&d](auto&) { return Variant(d.topMargin); });
        On("BottomMargin", [&d](auto&) { return Variant(d.bottomMargin); });
        On("PageWidth", [&d](auto&) { return Variant(d.pageWidth); });
        On("PageHeight", [&d](auto&) { return Variant(d.pageHeight); });
    }
};

class Document final : public Recorded {
public:
    Document(std::shared_ptr<State> state, const ScriptedDocument& d) : Recorded(std::move(state), "Document")
    {
        On("Activate", [](auto&) { return Variant(); });
        // Only the third argument counts: page n becomes position n - 1, so page 1 starts at 0.
        On("goto", [this](auto& args) {
            const int start = args.at(2).AsInteger() - 1;
            return Variant(DispatchPtr(std::make_shared<Range>(FState, start, start)));
        });
        // Without arguments the range covers the whole document, 0 to pages. With two arguments it
        // spans them as given.
        On("Range", [this, &d](auto& args) {
            if (args.empty())
                return Variant(DispatchPtr(std::make_shared<Range>(FState, 0, d.pages)));
            return Variant(DispatchPtr(std::make_shared<Range>(FState, args.at(0).AsInteger(), args.at(1).AsInteger())));
        });
        On("PageSetup", [this, &d](auto&) { return Variant(DispatchPtr(std::make_shared<PageSetup>(FState, d))); });
    }
};

class Selection final : public Recorded {
public:
    explicit Selection(std::shared_ptr<State> state) : Recorded(std::move(state), "Selection")
    {
        // Answers the page count whatever is asked, and 0 when no document is open.
        On("Information", [this](auto&) { return Variant(FState->active ? FState->active->pages : 0); });
        On("Range", [this](auto&) {
            return Variant(DispatchPtr(std::make_shared<Range>(FState, FState->selectionStart, FState->selectionEnd)));
        });
    }
};

class Window final : public Recorded {
public:
    explicit Window(std::shared_ptr<State> state) : Recorded(std::move(state), "Window")
    {
        // Closing lowers the open count and forgets the active document, so a later ActiveDocument
        // throws.
        On("Close", [this](auto&) {
            --FState->owner->FOpenNow;
            FState->active = nullptr;
            return Variant();
        });
    }
};

class Documents final : public Recorded {
public:
    Documents(std::shared_ptr<State> state, std::map<std::string, ScriptedDocument>& documents)
        : Recorded(std::move(state), "Documents")
    {
        // The first argument is the path as given to AddDocument. Opening a document makes it
        // active, resets the selection to 0..0 and raises the open count.
        On("Open", [this, &documents](auto& args) {
            auto it = documents.find(args.at(0).AsText());
            if (it == documents.end())
                throw EOleException("Word could not open the document");
            FState->active = &it->second;
            FState->selectionStart = FState->selectionEnd = 0;
            ++FState->owner->FOpenNow;
            return Variant();
        });
    }
};

class Application final : public Recorded, public std::enable_shared_from_this<Application> {
public:
    Application(std::shared_ptr<State> state, std::map<std::string, ScriptedDocument>& documents)
        : Recorded(std::move(state), "Application")
    {
        OnPut("Visible", [](auto&) { return Variant(); });
        OnPut("WindowState", [](auto&) { return Variant(); });
        On("Documents", [this, &documents](auto&) { return Variant(DispatchPtr(std::make_shared<Documents>(FState, documents))); });
        // Returns this same object, which requires it to be owned by a shared_ptr; the factory in
        // Register ensures that.
        On("Application", [this](auto&) { return Variant(DispatchPtr(shared_from_this())); });
        On("Selection", [this](auto&) { return Variant(DispatchPtr(std::make_shared<Selection>(FState))); });
        On("ActiveDocument", [this](auto&) {
            if (!FState->active)
                throw EOleException("This command is not available because no document is open");
            return Variant(DispatchPtr(std::make_shared<Document>(FState, *FState->active)));
        });
        On("ActiveWindow", [this](auto&) { return Variant(DispatchPtr(std::make_shared<Window>(FState))); });
        On("Quit", [this](auto&) {
            ++FState->owner->FQuit;
            return Variant();
        });
    }
};

} // namespace

ScriptedWord::ScriptedWord() : FState(std::make_shared<State>())
{
    FState->owner = this;
}

void ScriptedWord::Register(ServerRegistry& registry)
{
    // Each start builds a new Application but shares the one State and document map, so a second
    // start sees the document the first one opened.
    registry.Register(WordProgId, [this] {
        ++FStarted;
        return std::make_shared<Application>(FState, FDocuments);
    });
}

} // namespace paginox::test
