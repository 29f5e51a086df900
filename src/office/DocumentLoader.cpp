/*
 * Opens a Word file in the office for reading and wraps it as an OfficeDocument. CheckedFile vets
 * the path on disk, then Load detects the format, loads the file hidden, read-only and with macros
 * off, and rejects any result that is not a text document read with the detected filter. Every
 * reason for failing travels as an EOpenFailure, which LoadWordDocument turns into one
 * EOleException that names the path.
 */
#include "office/DocumentLoader.h"

#include "office/FileUrl.h"
#include "office/OfficeDocument.h"
#include "office/OfficeInstance.h"
#include "office/OfficeSession.h"
#include "office/SilentInteractionHandler.h"
#include "office/UnoProperties.h"
#include "office/UnoText.h"
#include "office/WordFormat.h"
#include "platform/automation/EOleException.h"

#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <rtl/ref.hxx>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace paginox {

namespace {

using css::uno::Reference;

// Thrown only inside this file; it carries a reason without the "Cannot open" prefix, which
// LoadWordDocument adds.
class EOpenFailure final {
public:
    explicit EOpenFailure(std::string reason) : FReason(std::move(reason)) {}
    const std::string& Reason() const { return FReason; }

private:
    std::string FReason;
};

// Returns the absolute path. It throws for a path that is missing, not a regular file, empty or
// unreadable, checked in that order so the first failing check gives the reason.
std::string CheckedFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const auto status = std::filesystem::status(absolute, error);
    // A status error other than "no such file" (a denied folder, say) is reported with its own
    // message instead.
    if (!std::filesystem::exists(status))
        throw EOpenFailure(error && error != std::errc::no_such_file_or_directory ? error.message()
                                                                                : "the file does not exist");
    if (!std::filesystem::is_regular_file(status))
        throw EOpenFailure("it is not a file");
    // The office opens an empty file as a new, empty document of the extension's kind.
    if (std::filesystem::file_size(absolute, error) == 0 || error)
        throw EOpenFailure("the file is empty");
    // The office says only that it could not load a file it may not read.
    const int file = open(absolute.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        throw EOpenFailure(std::strerror(errno));
    // The descriptor only tests that the file can be read; the office opens the file itself from
    // its URL.
    close(file);
    return absolute.string();
}

// The filter the office actually used, taken from the model's load arguments; empty when none is
// recorded.
OUString FilterOf(const Reference<css::frame::XModel>& model)
{
    OUString filter;
    for (const auto& argument : model->getArgs())
        if (argument.Name == "FilterName")
            argument.Value >>= filter;
    return filter;
}

css::uno::Sequence<css::beans::PropertyValue> LoadArguments(const OUString& type,
                                                            const rtl::Reference<SilentInteractionHandler>& handler)
{
    // AsTemplate false: a template opens as itself, as in Word, not as a new document.
    // The type is the one detected, so the office does not choose by the name. (A
    // FilterName instead fails on names that are not UTF-8.)
    return Props({Prop("Hidden", css::uno::Any(true)),
                  Prop("TypeName", css::uno::Any(type)),
                  Prop("AsTemplate", css::uno::Any(false)),
                  Prop("ReadOnly", css::uno::Any(true)),
                  Prop("Silent", css::uno::Any(true)),
                  Prop("MacroExecutionMode", css::uno::Any(css::document::MacroExecMode::NEVER_EXECUTE)),
                  Prop("UpdateDocMode", css::uno::Any(css::document::UpdateDocMode::NO_UPDATE)),
                  Prop("InteractionHandler",
                       css::uno::Any(Reference<css::task::XInteractionHandler>(handler.get())))});
}

// All office work happens in one session Run, and its results come back through the captured
// component and rejection. The throws below are ordered: a handler's reason when nothing loaded,
// then a rejection, then a generic failure.
std::shared_ptr<OfficeDocument> Load(const std::shared_ptr<OfficeSession>& session, const std::string& file)
{
    const OUString url = ToOUString(FileUrl(file));

    Reference<css::lang::XComponent> component;
    std::string rejection;
    const rtl::Reference<SilentInteractionHandler> handler(new SilentInteractionHandler);
    session->Run(session->Generation(), "while the document was opened", [&] {
        const WordFormat format = DetectWordFormat(session->Instance().Context(), url, handler.get());
        // An empty type means detection refused the file, and its refusal becomes the rejection;
        // nothing is loaded.
        if (format.type.isEmpty()) {
            rejection = format.refusal;
            return;
        }
        component = session->Instance().Desktop()->loadComponentFromURL(url, "_blank", 0,
                                                                            LoadArguments(format.type, handler));
        if (!component.is())
            return;
        Reference<css::frame::XModel> model(component, css::uno::UNO_QUERY);
        Reference<css::lang::XServiceInfo> info(component, css::uno::UNO_QUERY);
        // An empty URL means the office made a new document instead of reading the file, and a
        // differing filter means it read another format than the one detected.
        if (!model.is() || !info.is() || !info->supportsService("com.sun.star.text.TextDocument"))
            rejection = "it is not a text document";
        else if (model->getURL().isEmpty())
            rejection = "the office made a new document of it";
        else if (FilterOf(model) != format.filter)
            rejection = "the office read it as " + ToUtf8(FilterOf(model));
        // A rejected component is disposed so it does not stay open in the office; it is still
        // set, so the rejection, not the handler's reason, is reported.
        if (!rejection.empty())
            component->dispose();
    });
    // A question the office asked says more than the failure it led to.
    if (!component.is() && !handler->Reason().empty())
        throw EOpenFailure(handler->Reason());
    if (!rejection.empty())
        throw EOpenFailure("it is not a Word document (" + rejection + ")");
    if (!component.is())
        throw EOpenFailure("the office could not load it");
    return std::make_shared<OfficeDocument>(session, component, file);
}

} // namespace

std::shared_ptr<OfficeDocument> LoadWordDocument(const std::shared_ptr<OfficeSession>& session,
                                                 const std::string& path)
{
    const std::string prefix = "Cannot open " + path + ": ";
    try {
        // A dead office is restarted before the load, unless the session has already quit.
        if (!session->QuitDone() && !session->Alive())
            session->Restart();
        return Load(session, CheckedFile(path));
    } catch (const EOpenFailure& failure) {
        // Only EOpenFailure and EOleException are caught here; any other exception passes through
        // without the prefix.
        throw EOleException(prefix + failure.Reason());
    } catch (const EOleException& error) {
        // An office that died on this document is replaced, so the next one can open.
        if (!session->QuitDone() && !session->Alive())
            session->Restart();
        throw EOleException(prefix + error.Message());
    }
}

} // namespace paginox
