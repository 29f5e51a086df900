#include "platform/Exception.h"
#include "platform/dialogs/QtDialogs.h"
#include "support/DialogRecorder.h"
#include "support/ShellRecorder.h"

#include <gtest/gtest.h>

namespace paginox {
namespace {

using test::DialogRecorder;
using test::ShellRecorder;

TEST(ErrorBoxTextTest, AppendsAFullStopAfterBytesAboveTheFullStop)
{
    // The test is by byte value against '.' (0x2E): '!' and '-' are below it and keep the text,
    // '/' is above it and gets a stop. The last byte of a UTF-8 é (0xA9) is above it too. Text
    // already ending in '.' and empty text are left unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},          // '!' sorts below '.'
        {"range 30-", "range 30-"},  // so does '-'
        {"C:/", "C:/."},             // '/' sorts above '.'
        {"caf\xC3\xA9", "caf\xC3\xA9."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

TEST(ErrorBoxTextTest, TheTitleIsTheExecutableNameWithoutExtension)
{
    // Depends on the name of the test executable itself.
    EXPECT_EQ(ApplicationTitle(), "platform_gui_tests");
}

TEST(RunGuardedTest, AnErrorLeavingAHandlerGoesToTheErrorBox)
{
    DialogRecorder dialogs;
    bool ran = false;
    RunGuarded(dialogs, [&]() { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.Records().empty());

    // The thrown message reaches the box through ErrorBoxText, hence the added stop.
    RunGuarded(dialogs, []() { throw EConvertError("'abc' is not a valid floating point value"); });
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].kind, DialogRecorder::Kind::Error);
    EXPECT_EQ(dialogs.Records()[0].text, "'abc' is not a valid floating point value.");
}

TEST(RecorderTest, AnswersFromTheQueueAndCancelsWhenEmpty)
{
    DialogRecorder dialogs;
    dialogs.QueueOpenFiles({"/a.doc", "/b.doc"});
    // Each queued answer is used once; with the queue empty the next call returns nothing, as for
    // a cancel, and both calls are recorded.
    EXPECT_EQ(dialogs.ChooseOpenFiles("F|*.doc"), (std::vector<std::string>{"/a.doc", "/b.doc"}));
    EXPECT_TRUE(dialogs.ChooseOpenFiles("F|*.doc").empty());
    EXPECT_EQ(dialogs.Records().size(), 2u);

    ShellRecorder shell;
    shell.QueueFolder("/srv");
    EXPECT_EQ(shell.ChooseFolder("/start"), "/srv");
    EXPECT_EQ(shell.ChooseFolder(""), "");
    EXPECT_EQ(shell.ChooserStarts(), (std::vector<std::string>{"/start", ""}));
    shell.Open("/out");
    EXPECT_EQ(shell.Opened(), std::vector<std::string>{"/out"});
}

TEST(QtNameFiltersTest, EachEntryBecomesANameWithItsPatterns)
{
    // Entries come in name|patterns pairs; semicolons between patterns become spaces inside the
    // added parentheses, even when the name already holds some.
    const QStringList filters = QtNameFilters(
        "All Word Presentations|*.doc;*.docx|Microsoft Word(97-2003)(*.doc)|*.doc");
    EXPECT_EQ(filters, (QStringList{QStringLiteral("All Word Presentations (*.doc *.docx)"),
                                    QStringLiteral("Microsoft Word(97-2003)(*.doc) (*.doc)")}));
}

} // namespace
} // namespace paginox
