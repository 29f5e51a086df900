/*
 * Returns a copy of a NAME=value environment whose character type is a UTF-8 locale. The character
 * type is looked up in the POSIX order LC_ALL, LC_CTYPE, LANG; if it already names UTF-8, the
 * environment comes back unchanged.
 */
#include "office/OfficeLocale.h"

#include "platform/AsciiText.h"

#include <string_view>

namespace paginox {

namespace {

constexpr const char* Categories[] = {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME",
                                      "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT",
                                      "LC_IDENTIFICATION"};

// Everything before the first '=', or the whole entry when it has none.
std::string_view NameOf(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

// Gives the first matching entry's value; it is empty both when the name is absent and when the
// value is empty, so an empty LC_ALL counts as unset.
std::string ValueOf(const std::vector<std::string>& environment, std::string_view name)
{
    for (const std::string& entry : environment)
        if (NameOf(entry) == name)
            return entry.substr(name.size() + 1);
    return {};
}

// Case-insensitive, so "en_US.UTF-8" and "C.utf8" both pass.
bool IsUtf8(const std::string& locale)
{
    const std::string lower = AsciiLower(locale);
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

// Removes every entry of that name, duplicates included, before appending one, so the result holds
// it exactly once.
void Set(std::vector<std::string>& environment, std::string_view name, const std::string& value)
{
    std::erase_if(environment, [&](const std::string& entry) { return NameOf(entry) == name; });
    environment.push_back(std::string(name) + "=" + value);
}

} // namespace

std::vector<std::string> WithUtf8CharacterType(std::vector<std::string> environment)
{
    const std::string all = ValueOf(environment, "LC_ALL");
    std::string characterType = all;
    if (characterType.empty())
        characterType = ValueOf(environment, "LC_CTYPE");
    if (characterType.empty())
        characterType = ValueOf(environment, "LANG");
    if (IsUtf8(characterType))
        return environment;
    // LC_ALL would override the character type: it becomes every other category.
    if (!all.empty()) {
        // Example: LC_ALL=de_DE.ISO-8859-1 is dropped, each of the eleven listed categories gets
        // that value, and then LC_CTYPE becomes C.UTF-8.
        std::erase_if(environment, [](const std::string& entry) { return NameOf(entry) == "LC_ALL"; });
        for (const char* category : Categories)
            Set(environment, category, all);
    }
    Set(environment, "LC_CTYPE", "C.UTF-8");
    return environment;
}

} // namespace paginox
