/*
 * Five command-line arguments go in: a name with a Latin-1 byte, a relative name, a missing file,
 * an option-like word and an empty string. Only the two existing files are expected as rows, with
 * the full paths and the columns that adding a file fills in. The fixture supplies the main window
 * and its list.
 */
#include "MainWindowFixture.h"

#include "app/CommandLineDocuments.h"
#include "doclist/DocumentListView.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace paginox::test {
namespace {

using CommandLineDocuments = MainWindowFixture;

TEST_F(CommandLineDocuments, FilesGivenBecomeRowsAsAddMakesThemAndNothingElseIsRead)
{
    TempFolder folder;
    const std::string latin = folder.File("report\xe9.docx", 5);
    const std::string plain = folder.File("notes.doc", 7);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder is changed so that "./notes.doc" resolves inside the temporary folder,
    // and it is put back before any assertion can end the test.
    std::filesystem::current_path(folder.Path());
    AddCommandLineDocuments(*Form1.ListView1, {latin, "./notes.doc", "missing.docx", "--help", ""});
    std::filesystem::current_path(previous);

    DocumentListView& list = *Form1.ListView1;
    // The missing file, "--help" and the empty string add no row.
    ASSERT_EQ(list.Count(), 2);
    // Names are bytes; a relative name becomes the full path the run needs.
    EXPECT_EQ(list.Entry(0).Caption, "report\xe9.docx");
    EXPECT_EQ(list.Entry(0).SubItems[PathSubItem], latin);
    EXPECT_EQ(list.Entry(1).SubItems[PathSubItem], plain);
    EXPECT_TRUE(list.Entry(1).Checked);
    EXPECT_EQ(list.Entry(1).SubItems[1], "0KB");
}

} // namespace
} // namespace paginox::test
