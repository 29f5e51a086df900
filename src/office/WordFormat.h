#pragma once

#include <com/sun/star/task/XInteractionHandler.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include <string>

namespace paginox {

// The office's import filter for a file, chosen from what the file holds (the office's
// deep type detection), never from its name. Only Word's own formats are admitted: any
// other format the office reads brings loaders of its own (an HTML or OpenDocument file
// renamed .doc fetches its linked pictures; RTF's reader opens any local picture that an
// INCLUDEPICTURE field names, whatever the settings), and is refused before it is loaded.
struct WordFormat final {
    rtl::OUString type;   // empty when refused
    rtl::OUString filter; // the type's import filter
    std::string refusal;  // why it is not a Word document
};

// Whether the office has Word's import filters: an office without its Writer module
// (Debian's libreoffice-writer) knows no Word format at all.
bool OfficeReadsWord(const css::uno::Reference<css::uno::XComponentContext>& context);

// Runs in the office: call it inside OfficeSession::Run. The handler answers the
// detection's questions and keeps what was asked.
WordFormat DetectWordFormat(const css::uno::Reference<css::uno::XComponentContext>& context, const rtl::OUString& url,
                            const css::uno::Reference<css::task::XInteractionHandler>& handler);

} // namespace paginox
