/*
 * Checks WithUtf8CharacterType against sample environments. Each case's result and its expected
 * list are sorted before they are compared, so only which entries are present matters, not their
 * order.
 */
#include "office/OfficeLocale.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace paginox;
using Strings = std::vector<std::string>;

namespace {

// Takes its argument by value, so the caller's list is left unsorted.
Strings Sorted(Strings entries)
{
    std::sort(entries.begin(), entries.end());
    return entries;
}

struct LocaleCase {
    const char* name;
    Strings environment, expected;
};

// The office's character type is UTF-8 whatever ours is; the other categories keep
// what the user set, LC_ALL included.
TEST(OfficeLocale, TheCharacterTypeIsUtf8AndTheRestStays)
{
    const Strings categories = {"LC_ADDRESS=C", "LC_COLLATE=C", "LC_IDENTIFICATION=C", "LC_MEASUREMENT=C",
                                "LC_MESSAGES=C", "LC_MONETARY=C", "LC_NAME=C", "LC_NUMERIC=C", "LC_PAPER=C",
                                "LC_TELEPHONE=C", "LC_TIME=C"};
    // This is what LC_ALL=C is expected to become. LC_ALL itself is gone, and each of the eleven
    // other categories is set to C on its own. That includes LC_TIME, whose de_DE.UTF-8 in the
    // input had been overridden by LC_ALL. LC_CTYPE becomes C.UTF-8, and HOME and LANG pass
    // through unchanged.
    Strings underAll = categories;
    underAll.insert(underAll.end(), {"HOME=/h", "LANG=de_DE.UTF-8", "LC_CTYPE=C.UTF-8"});
    const LocaleCase cases[] = {
        {"UTF-8 already", {"LANG=de_DE.UTF-8", "HOME=/h"}, {"LANG=de_DE.UTF-8", "HOME=/h"}},
        {"utf8 spelled so", {"LC_ALL=C.utf8"}, {"LC_ALL=C.utf8"}},
        {"LANG=C", {"LANG=C", "LC_NUMERIC=de_DE.UTF-8"}, {"LANG=C", "LC_NUMERIC=de_DE.UTF-8", "LC_CTYPE=C.UTF-8"}},
        {"no locale", {"HOME=/h"}, {"HOME=/h", "LC_CTYPE=C.UTF-8"}},
        {"LC_CTYPE=POSIX", {"LC_CTYPE=POSIX", "LANG=en_US.UTF-8"}, {"LANG=en_US.UTF-8", "LC_CTYPE=C.UTF-8"}},
        {"LC_ALL=C", {"LC_ALL=C", "LANG=de_DE.UTF-8", "HOME=/h", "LC_TIME=de_DE.UTF-8"}, underAll},
    };
    // The case name is streamed into the failure message so a mismatch shows which environment
    // failed.
    for (const LocaleCase& c : cases)
        EXPECT_EQ(Sorted(WithUtf8CharacterType(c.environment)), Sorted(c.expected)) << c.name;
}

} // namespace
