#include "platform/paths/DisplayText.h"
#include "platform/paths/Paths.h"

#include <gtest/gtest.h>

using namespace paginox;

TEST(Paths, NamesAndExtensions)
{
    EXPECT_EQ(ExtractFileName("/home/u/a.b.docx"), "a.b.docx");
    EXPECT_EQ(ExtractFileName("notes"), "notes");
    EXPECT_EQ(ExtractFileName("/home/u/"), "");
    EXPECT_EQ(ExtractFileExt("/home/u/a.b.docx"), ".docx");
    EXPECT_EQ(ExtractFileExt("/home/u.v/notes"), "");
    EXPECT_EQ(ChangeFileExt("/out/a.b.docx", ""), "/out/a.b");
    EXPECT_EQ(ChangeFileExt("/out.d/notes", ".png"), "/out.d/notes.png");
    EXPECT_EQ(ChangeFileExt("/out/c:d.doc", ""), "/out/c:d"); // ":" is an ordinary character here
    EXPECT_EQ(IncludeTrailingPathDelimiter("/out"), "/out/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/out/"), "/out/");
}

// Names are shown readably whatever their bytes: what is not valid UTF-8, and what a
// terminal would take as a command, becomes U+FFFD; the rest stays as it is.
TEST(DisplayText, KeepsValidTextAndReplacesTheRest)
{
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"report.docx", "report.docx"},
        {"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x93\x84.doc", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x93\x84.doc"},
        {"report\xE9.docx", "report" + r + ".docx"},            // Latin-1, not UTF-8
        {"a\xC3", "a" + r},                                     // cut short at the end
        {"\xC0\xAF\xE0\x80\xAF", r + r + r + r + r},            // overlong forms of '/'
        {"\xED\xA0\x80", r + r + r},                            // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                    // above U+10FFFF
        {"evil\x1B[2J\r\x7F\xC2\x9B.doc", "evil" + r + "[2J" + r + r + r + ".doc"}, // controls
        {"line\n\tnext", "line\n\tnext"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(DisplayText(bytes), shown) << bytes;
}

// A name in a line of progress cannot pass for a line of its own.
TEST(DisplayName, IsOneLine)
{
    const std::string r = "\xEF\xBF\xBD";
    EXPECT_EQ(DisplayName("pic\ntures\t.doc"), "pic" + r + "tures" + r + ".doc");
    EXPECT_EQ(DisplayName("evil\x1B[2J.doc"), "evil" + r + "[2J.doc");
    EXPECT_EQ(DisplayName("caf\xC3\xA9.doc"), "caf\xC3\xA9.doc");
}
