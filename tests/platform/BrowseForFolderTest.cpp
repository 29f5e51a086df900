/*
 * Tests how BrowseForFolder turns the folder a shell chooser returns into its result. A
 * ShellRecorder supplies the chosen path and records where the chooser was started.
 */
#include "platform/shell/BrowseForFolder.h"

#include "support/ShellRecorder.h"

#include <gtest/gtest.h>

namespace paginox {
namespace {

using test::ShellRecorder;

TEST(BrowseForFolderTest, ARootKeepsItsDelimiterOtherFoldersLoseIt)
{
    // A root of one or two slashes becomes "/", a trailing slash is dropped elsewhere, and an
    // empty choice stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"/", "/"}, {"//", "/"}, {"/home/user", "/home/user"}, {"/home/user/", "/home/user"}, {"", ""},
    };
    for (const auto& [chosen, result] : cases) {
        // A fresh recorder for each case keeps ChooserStarts to this call's single start folder.
        ShellRecorder shell;
        shell.QueueFolder(chosen);
        EXPECT_EQ(BrowseForFolder(shell, "/start"), result) << chosen;
        EXPECT_EQ(shell.ChooserStarts(), std::vector<std::string>{"/start"});
    }
}

} // namespace
} // namespace paginox
