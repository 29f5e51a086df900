/*
 * Asks the office which type a file is, by its content, and admits it only if that type is one of
 * Word's listed types, returning the type and its preferred import filter; otherwise it returns a
 * refusal that names how the office would read the file. OfficeReadsWord checks the office's
 * filter factory for two Word filters. Type details such as extensions and the preferred filter
 * are read from the detection service itself, used as a map from type name to a property list.
 */
#include "office/WordFormat.h"

#include "office/UnoProperties.h"
#include "office/UnoText.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/XTypeDetection.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>

#include <array>

namespace paginox {

namespace {

using css::uno::Reference;

// Word's binary formats (Word 97 to 2003, 95, 6.0 and earlier, and their templates) and
// its XML formats (.docx, .docm, .dotx, .dotm, and the strict variants).
constexpr std::array<const char*, 11> WordTypes = {
    "writer_MS_Word_97",    "writer_MS_Word_97_Vorlage",   "writer_MS_Word_95",
    "writer_MS_Word_95_Vorlage", "writer_MS_WinWord_60",   "writer_MS_WinWord_5",
    "writer_MS_Word_2007",  "writer_MS_Word_2007_Template", "writer_MS_Word_2007_VBA",
    "writer_OOXML",         "writer_OOXML_Text_Template"};

bool IsWordType(const OUString& type)
{
    // An exact, case-sensitive match against the list; any other type is refused.
    for (const char* name : WordTypes)
        if (type.equalsAscii(name))
            return true;
    return false;
}

css::uno::Any TypeProperty(const Reference<css::container::XNameAccess>& types, const OUString& type, const char* name)
{
    css::uno::Sequence<css::beans::PropertyValue> properties;
    // A value that is not a property list leaves properties empty, and an empty Any comes back.
    types->getByName(type) >>= properties;
    for (const auto& property : properties)
        if (property.Name.equalsAscii(name))
            return property.Value;
    return {};
}

// How a user knows the format: by its usual extension (".odt", ".rtf", ".html").
std::string KnownAs(const Reference<css::container::XNameAccess>& types, const OUString& type)
{
    css::uno::Sequence<OUString> extensions;
    // A list whose first extension is "*" names no usual extension, so the type's own name is
    // shown instead; extensions {"rtf"} give "a .rtf file".
    if ((TypeProperty(types, type, "Extensions") >>= extensions) && extensions.hasElements() &&
        extensions[0] != "*")
        return "a ." + ToUtf8(extensions[0]) + " file";
    return ToUtf8(type);
}

} // namespace

bool OfficeReadsWord(const Reference<css::uno::XComponentContext>& context)
{
    const Reference<css::container::XNameAccess> filters(
        context->getServiceManager()->createInstanceWithContext("com.sun.star.document.FilterFactory", context),
        css::uno::UNO_QUERY_THROW);
    // Both the binary and the XML import must be present; one without the other counts as no Word
    // support.
    return filters->hasByName("MS Word 97") && filters->hasByName("MS Word 2007 XML");
}

WordFormat DetectWordFormat(const Reference<css::uno::XComponentContext>& context, const OUString& url,
                            const Reference<css::task::XInteractionHandler>& handler)
{
    const Reference<css::document::XTypeDetection> detection(
        context->getServiceManager()->createInstanceWithContext("com.sun.star.document.TypeDetection", context),
        css::uno::UNO_QUERY_THROW);
    const Reference<css::container::XNameAccess> types(detection, css::uno::UNO_QUERY_THROW);
    // The handler lets an encrypted Word file be detected as Word (its password then
    // fails the load) instead of as plain text.
    css::uno::Sequence<css::beans::PropertyValue> descriptor =
        Props({Prop("URL", css::uno::Any(url)), Prop("InteractionHandler", css::uno::Any(handler))});
    // The true argument allows deep detection, which reads the file's content instead of relying
    // on its name.
    const OUString type = detection->queryTypeByDescriptor(descriptor, true);
    if (type.isEmpty())
        return {{}, {}, "the office does not know its format"};
    // Checked before the list test, so text gets its own message.
    if (type == "generic_Text")
        return {{}, {}, "the office reads it only as plain text"};
    if (!IsWordType(type))
        return {{}, {}, "the office reads it as " + KnownAs(types, type)};
    OUString filter;
    // If the type names no preferred filter, filter stays empty while the type is still returned
    // as admitted.
    TypeProperty(types, type, "PreferredFilter") >>= filter;
    return {type, filter, {}};
}

} // namespace paginox
