/*
 * Tests the Qt dialogs and the desktop shell against real modal windows. Each test arms
 * WhenModalOpens before it makes the blocking call. Once the call's own event loop shows the
 * dialog, a polling timer finds it, copies what it shows into shared pointers and closes it, and
 * the call then returns. The copied values are checked only after that return. A TemporaryFolder
 * fixture holds the files the open dialog picks and the fake xdg-open script that is found through
 * PATH.
 */
#include "platform/dialogs/QtDialogs.h"
#include "platform/files/FileSystemName.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/shell/DesktopShell.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace paginox {
namespace {

namespace fs = std::filesystem;

// Hands the modal window to inspect once it is open; inspect must close it.
void WhenModalOpens(std::function<void(QWidget*)> inspect)
{
    // The timer has no parent and lives on the heap because it must outlive this function and fire
    // inside the modal's nested event loop. It frees itself with deleteLater once it has found a
    // modal.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The timer is also the connection's context object, so the connection goes away with it.
    // Ticks that come before any modal exists do nothing, so polling every 10 ms covers however
    // long the dialog takes to appear.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The timer is stopped before inspect runs, so a later tick cannot call inspect a
            // second time while the dialog is closing.
            timer->stop();
            timer->deleteLater();
            inspect(modal);
        }
    });
    timer->start();
}

class QtDialogsTest : public ::testing::Test {
protected:
    TemporaryFolder FTemp{"paginox-dialogs-"};
    const std::string FFolder = FTemp.Path();
};

// Holds what a message box showed. It is filled inside the modal callback and read after the
// blocking call returns.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

TEST_F(QtDialogsTest, MessageBoxesHaveTheirTitleAnOkButtonAndTheRightIcon)
{
    QtDialogs dialogs;
    // The lambda is copied into the timer's slot, so a shared_ptr lets that copy and the test body
    // see the same record.
    auto seen = std::make_shared<BoxSeen>();
    const auto inspect = [seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        *seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    };

    WhenModalOpens(inspect);
    dialogs.ShowMessage("Please Set quality between 30 to 100.", NoticeTitle);
    EXPECT_EQ(seen->title, QStringLiteral("Notice"));
    EXPECT_EQ(seen->text, QStringLiteral("Please Set quality between 30 to 100."));
    // A plain message has no icon, while ShowError below must show Critical.
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons, QMessageBox::Ok);

    WhenModalOpens(inspect);
    dialogs.ShowError("'abc' is not a valid floating point value");
    // The error box is expected to carry "platform_gui_tests" as its title, and its text gains a
    // closing full stop that the argument lacks.
    EXPECT_EQ(seen->title, QStringLiteral("platform_gui_tests"));
    EXPECT_EQ(seen->text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->buttons, QMessageBox::Ok);
}

TEST_F(QtDialogsTest, TheOpenDialogTakesSeveralFilesWithTheFilterNamesAlone)
{
    // ExistingFiles mode accepts only files that exist, so a real file is written for selectFile
    // to pick.
    std::ofstream(FFolder + "/a.doc") << "x";
    QtDialogs dialogs;
    auto filters = std::make_shared<QStringList>();
    auto selected = std::make_shared<QString>();
    // details starts true, so if the callback never runs, EXPECT_FALSE(*details) below fails.
    auto details = std::make_shared<bool>(true);
    auto mode = std::make_shared<QFileDialog::FileMode>();
    WhenModalOpens([=, this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        *filters = dialog->nameFilters();
        *selected = dialog->selectedNameFilter();
        *details = !dialog->testOption(QFileDialog::HideNameFilterDetails);
        *mode = dialog->fileMode();
        // The dialog is pointed at the temporary folder, because the folder it starts in is not
        // what this test checks.
        dialog->setDirectory(QString::fromStdString(FFolder));
        dialog->selectFile(QStringLiteral("a.doc"));
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as its button does
    });
    // Filters come as name|patterns pairs with ';' between patterns. For example, "All
    // Word|*.doc;*.docx" must become Qt's "All Word (*.doc *.docx)".
    const auto files = dialogs.ChooseOpenFiles("All Word|*.doc;*.docx|Word 97|*.doc");
    EXPECT_EQ(files, std::vector<std::string>{FFolder + "/a.doc"});
    EXPECT_EQ(*filters, (QStringList{QStringLiteral("All Word (*.doc *.docx)"), QStringLiteral("Word 97 (*.doc)")}));
    EXPECT_EQ(*selected, QStringLiteral("All Word")) << "the first entry, shown by its name alone";
    EXPECT_FALSE(*details);
    EXPECT_EQ(*mode, QFileDialog::ExistingFiles);

    // A rejected dialog yields an empty vector.
    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_TRUE(dialogs.ChooseOpenFiles("All Word|*.doc").empty());
}

// A name that is not valid UTF-8 shows with U+FFFD in the dialog; the file chosen is
// still that file, not "report" beside it nor a name that does not exist.
TEST_F(QtDialogsTest, TheOpenDialogGivesTheBytesOfANameThatIsNotText)
{
    // The decoy "report" would be picked if the name lost its bytes from the one outside UTF-8
    // onwards.
    const std::string name = "report\xE9.docx";
    std::ofstream(FFolder + "/" + name) << "x";
    std::ofstream(FFolder + "/report") << "y";
    QtDialogs dialogs;
    WhenModalOpens([=, this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(FFolder));
        // decodeName gives the text the dialog shows. The result must match the original bytes, so
        // the return trip cannot simply re-encode that text.
        dialog->selectFile(QFile::decodeName(name.c_str()));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.ChooseOpenFiles("All Word|*.docx"), std::vector<std::string>{FFolder + "/" + name});
}

// Every part of the path is found by its bytes; where two names read alike, which
// one was meant is unknown, and neither is named.
TEST_F(QtDialogsTest, ANameThatReadsLikeTwoFilesNamesNeither)
{
    // Both the folder and the files carry a byte outside UTF-8, so every component needs the
    // byte-level lookup. The two files differ only in that byte.
    const std::string folder = FFolder + "/d\xE9", one = folder + "/a\xE9.doc", other = folder + "/a\xE8.doc";
    fs::create_directory(folder);
    std::ofstream(one) << "x";
    // While only one file exists, the decoded text maps back to exactly its bytes.
    EXPECT_EQ(FileSystemName(QFile::decodeName(one.c_str())), one);
    std::ofstream(other) << "y";
    // Once the second file exists, the same text matches two entries. The returned path must name
    // neither file, so nothing opens the wrong one.
    const std::string chosen = FileSystemName(QFile::decodeName(one.c_str()));
    EXPECT_FALSE(fs::exists(chosen)) << chosen;
}

TEST_F(QtDialogsTest, TheFolderChooserIsTitledAndStartsAtTheInitialFolder)
{
    DesktopShell shell;
    auto title = std::make_shared<QString>();
    WhenModalOpens([title](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        *title = dialog->windowTitle();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as its button does
    });
    // Accepting without navigating returns the folder the chooser started in, which shows it
    // started at FFolder.
    EXPECT_EQ(shell.ChooseFolder(FFolder), FFolder);
    EXPECT_EQ(*title, QStringLiteral("Please Choose a Folder"));

    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // A cancelled chooser gives an empty string.
    EXPECT_EQ(shell.ChooseFolder(FFolder), "");
}

TEST_F(QtDialogsTest, OpenHandsTheTargetToXdgOpenAsOneArgument)
{
    // The script writes its argument count and first argument to a .part file and then renames it.
    // The record therefore appears only when it is complete, so the polling loop never reads half
    // of it.
    const std::string script = FFolder + "/xdg-open";
    const std::string record = FFolder + "/opened.txt";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record << ".part\"\nmv \""
                          << record << ".part\" \"" << record << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    // PATH gains FFolder in front so this script shadows the system xdg-open. PATH is put back as
    // soon as Open returns, so Open must look up the program during the call.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (FFolder + ":" + path).c_str(), 1);

    // A shell split would turn this path, which has two spaces, into three arguments; the expected
    // count "1" shows it arrives whole.
    DesktopShell().Open("/srv/page images/report 1.png");
    ::setenv("PATH", path.c_str(), 1);

    // The launch may finish after Open returns, so the test waits up to 500 × 10 ms = 5 s for the
    // record.
    for (int i = 0; i < 500 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n/srv/page images/report 1.png\n");
}

} // namespace
} // namespace paginox
