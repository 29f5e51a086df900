/*
 * Tests the document list, a Qt tree widget of checkable, editable document rows in five columns.
 * Rows come from files, folders, file dialogs and drops, and are removed, re-checked, sorted and
 * renamed through its methods, menu actions and header clicks. The fixture builds the list on
 * recorders for dialogs, the folder chooser and regional settings. Its status-clear callback
 * counts clears and notes how many dialogs had already opened, so tests can check that the status
 * is cleared first.
 */
#include "doclist/DocumentListView.h"

#include "support/DialogRecorder.h"
#include "support/FixedRegionalSettings.h"
#include "support/ShellRecorder.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace paginox {
namespace {

using test::DialogRecorder;
using test::ShellRecorder;
using test::FixedRegionalSettings;

class DocumentListViewTest : public ::testing::Test {
protected:
    // ListView1 is built on the three recorders; they are declared before it, so C++ member order
    // constructs them first.
    DocumentListViewTest() : ListView1(FDialogs, FShell, FRegional)
    {
        ListView1.SetClearStatus([this]() {
            ++FStatusClears;
            // Cleared before the dialog opens.
            FDialogsOpenWhenCleared = FDialogs.Records().size() + FShell.ChooserStarts().size();
        });
    }

    // SubItems hold the path column, the size and two empty time columns; the caption fills the
    // first column.
    void AddRow(const std::string& caption, const std::string& size = "0KB", bool checked = true)
    {
        DocumentEntry entry;
        entry.Checked = checked;
        entry.Caption = caption;
        entry.SubItems = {"/docs/" + caption, size, "", ""};
        ListView1.AppendEntry(entry);
    }
    // Captions in the view's current order, so a sort or a removal shows up here.
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (int position = 0; position < ListView1.Count(); ++position)
            captions.push_back(ListView1.Entry(position).Caption);
        return captions;
    }
    std::vector<bool> Checks() const
    {
        std::vector<bool> checks;
        for (const DocumentRow& row : ListView1.Rows())
            checks.push_back(row.checked);
        return checks;
    }

    DialogRecorder FDialogs;
    ShellRecorder FShell;
    FixedRegionalSettings FRegional;
    DocumentListView ListView1;
    int FStatusClears = 0;
    // Starts at 99, so an expected 0 proves the callback ran before any dialog had started.
    size_t FDialogsOpenWhenCleared = 99;
};

TEST_F(DocumentListViewTest, FiveColumnsWithCheckBoxesAndSeveralRowsSelected)
{
    const char* captions[] = {"Name", "Path", "Size", "Build Time", "ModifyTime"};
    const int widths[] = {100, 200, 100, 120, 220};
    ASSERT_EQ(ListView1.columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(ListView1.headerItem()->text(column), QString::fromUtf8(captions[column]));
        EXPECT_EQ(ListView1.columnWidth(column), widths[column]);
    }
    EXPECT_EQ(ListView1.selectionMode(), QAbstractItemView::ExtendedSelection);
    // Qt's own sorting and sort indicator stay off; header clicks still sort, always ascending, as
    // a later test shows.
    EXPECT_FALSE(ListView1.isSortingEnabled());
    EXPECT_FALSE(ListView1.header()->isSortIndicatorShown());
    EXPECT_EQ(ListView1.palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(ListView1.font().pixelSize(), 11);

    AddRow("a.doc");
    const QTreeWidgetItem* item = ListView1.topLevelItem(0);
    EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
    // Editable so the caption can be renamed in place; only the first cell opens, as the last test
    // checks.
    EXPECT_TRUE(item->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_EQ(item->text(1), QStringLiteral("/docs/a.doc"));
    EXPECT_EQ(item->text(2), QStringLiteral("0KB"));
}

TEST_F(DocumentListViewTest, TheHighlightShowsOnlyWhileTheListHasTheFocus)
{
    const auto highlight = [this]() { return ListView1.palette().color(QPalette::Active, QPalette::Highlight); };
    const auto send = [this](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(&ListView1, &event);
    };
    // Without the focus the active highlight is fully transparent, so selected rows do not show.
    EXPECT_EQ(highlight().alpha(), 0);
    send(QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(highlight().alpha(), 255);
    EXPECT_NE(highlight(), QColor(Qt::white));
    send(QEvent::FocusOut, Qt::PopupFocusReason); // the context menu keeps it
    EXPECT_EQ(highlight().alpha(), 255);
    // Losing the focus to a mouse click elsewhere hides it again.
    send(QEvent::FocusOut, Qt::MouseFocusReason);
    EXPECT_EQ(highlight().alpha(), 0);
    // The inactive highlight is transparent as well.
    EXPECT_EQ(ListView1.palette().color(QPalette::Inactive, QPalette::Highlight).alpha(), 0);
}

TEST_F(DocumentListViewTest, TheBackgroundPainterPaintsUnderTheRows)
{
    AddRow("a.doc");
    ListView1.resize(400, 200);
    ListView1.SetBackgroundPainter([](QPainter& canvas, const QRect& area) {
        canvas.fillRect(area, QColor(172, 212, 234));
    });
    ListView1.SetSelected(0, true); // without the focus its highlight is not drawn
    const QImage picture = ListView1.viewport()->grab().toImage();
    const QRect row = ListView1.visualItemRect(ListView1.topLevelItem(0));
    // The bottom-right corner lies below the only row, where nothing but the painter draws.
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(172, 212, 234));
    // At the same column, level with the row's middle, the selected but unfocused row leaves the
    // painted color visible.
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, row.center().y()), QColor(172, 212, 234));
}

TEST_F(DocumentListViewTest, AddDocumentFileAddsEveryExistingEntryAsItStands)
{
    const test::TempFolder folder;
    const std::string big = folder.File("big.docx", 5000000000u);
    ListView1.AddDocumentFile(big);
    // The same path twice gives two equal rows: duplicates are not merged.
    ListView1.AddDocumentFile(big);
    ListView1.AddDocumentFile(folder.Folder("notes.txt"));  // any entry counts, folders too
    // A missing path and a wildcard pattern add nothing, which leaves three rows.
    ListView1.AddDocumentFile(folder.Path() + "/missing.doc");
    ListView1.AddDocumentFile(folder.Path() + "/*.docx");

    ASSERT_EQ(ListView1.Count(), 3);
    EXPECT_EQ(ListView1.Entry(0), ListView1.Entry(1));
    const DocumentEntry entry = ListView1.Entry(0);
    EXPECT_TRUE(entry.Checked);
    EXPECT_EQ(entry.Caption, "big.docx");
    EXPECT_EQ(entry.SubItems[0], big);
    // 5000000000 bytes over 1024 is 4882812.5, shown as 4882812KB: the fraction is dropped, and a
    // size past 4 GB does not wrap.
    EXPECT_EQ(entry.SubItems[1], "4882812KB");
    EXPECT_FALSE(entry.SubItems[2].empty());
    EXPECT_EQ(ListView1.Entry(2).Caption, "notes.txt");
    // Added rows come unselected, and no dialog opens.
    EXPECT_FALSE(ListView1.IsSelected(0) || ListView1.IsSelected(2));
    EXPECT_TRUE(FDialogs.Records().empty());
}

TEST_F(DocumentListViewTest, AddFilesClearsTheStatusThenAddsTheChosenFilesInOrder)
{
    ListView1.AddFiles(); // cancelled
    EXPECT_EQ(FStatusClears, 1);
    // The status was cleared while no dialog or chooser had started.
    EXPECT_EQ(FDialogsOpenWhenCleared, 0u);
    EXPECT_EQ(ListView1.Count(), 0);
    ASSERT_EQ(FDialogs.Records().size(), 1u);
    // One open dialog, with four filters written as description|pattern pairs.
    EXPECT_EQ(FDialogs.Records()[0].text,
              "All Word Presentations|*.doc;*.docx;*.docm;*.dot;*.dotx;*.dotm|"
              "Microsoft Word(97-2003)(*.doc)|*.doc|"
              "Microsoft Word(2007-2010)(*.docx;*.docm)|*.docx;*.docm|"
              "Word Templates(*.dot;*.dotx;*.dotm)|*.dot;*.dotx;*.dotm");

    const test::TempFolder folder;
    // typed.doc is never created, so of the three chosen names only z.doc and a.dotx are added, in
    // the chosen order rather than sorted.
    FDialogs.QueueOpenFiles({folder.File("z.doc"), folder.Path() + "/typed.doc", folder.File("a.dotx")});
    ListView1.AddFiles();
    EXPECT_EQ(FStatusClears, 2);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"z.doc", "a.dotx"}));
}

TEST_F(DocumentListViewTest, AddFolderClearsTheStatusThenAddsTheFoldersDocuments)
{
    ListView1.AddFolder(); // cancelled
    EXPECT_EQ(FStatusClears, 1);
    EXPECT_EQ(FDialogsOpenWhenCleared, 0u);
    EXPECT_EQ(ListView1.Count(), 0);

    const test::TempFolder folder;
    folder.File("one.doc");
    folder.File("two.txt");
    folder.Folder("old.doc");
    FShell.QueueFolder(folder.Path() + "/");
    ListView1.AddFolder();
    // Both chooser starts, the cancelled one and the other, begin with an empty starting folder.
    EXPECT_EQ(FShell.ChooserStarts(), (std::vector<std::string>{"", ""}));
    std::vector<std::string> captions = Captions();
    std::sort(captions.begin(), captions.end());
    // old.doc is a folder but matches by name and is added, while two.txt is not; the sort keeps
    // the check from relying on listing order.
    EXPECT_EQ(captions, (std::vector<std::string>{"old.doc", "one.doc"}));
    for (const DocumentRow& row : ListView1.Rows())
        EXPECT_EQ(row.fullPath.rfind(folder.Path() + "/", 0), 0u) << row.fullPath;
}

TEST_F(DocumentListViewTest, DroppedFilesAndFoldersAreAddedAsAddAndAddFolderAddThem)
{
    const test::TempFolder folder;
    const std::string odd = folder.File("r\xe9sum\xe9 1.doc"); // Latin-1 bytes, not UTF-8
    folder.File("notes.txt");
    const std::string sub = folder.Folder("sub");
    folder.File("sub/inner.DOCX");
    folder.File("sub/inner.pdf");
    const QByteArray base = QUrl::fromLocalFile(QString::fromStdString(folder.Path())).toEncoded();
    // As a file manager writes it: one escaped address a line, CR LF.
    QMimeData fromFileManager;
    // The two expected rows show the rules: notes.txt is dropped for its extension, the sub folder
    // yields inner.DOCX whatever its case but not inner.pdf, and the missing file, the http
    // address and the other host are skipped.
    fromFileManager.setData(QStringLiteral("text/uri-list"),
                            base + "/r%E9sum%E9%201.doc\r\n" + base + "/notes.txt\r\n" + base +
                                "/sub/\r\n" + base + "/missing.doc\r\n"
                                "http://example.org/remote.doc\r\n"
                                "file://elsewhere" + base.mid(7) + "/r%E9sum%E9%201.doc\r\n");
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &fromFileManager, Qt::LeftButton, {});
    QApplication::sendEvent(ListView1.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Offered copy or move, the list asks for copy.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &fromFileManager, Qt::LeftButton, {});
    QApplication::sendEvent(ListView1.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the file manager must not delete them";

    // One status clear for the whole drop, not one for each address.
    EXPECT_EQ(FStatusClears, 1);
    ASSERT_EQ(ListView1.Count(), 2);
    // The %E9 escapes become raw Latin-1 bytes in the caption too.
    EXPECT_EQ(ListView1.Entry(0).Caption, "r\xe9sum\xe9 1.doc");
    EXPECT_EQ(ListView1.Rows()[0].fullPath, odd) << "the name's bytes, not its UTF-8 reading";
    EXPECT_EQ(ListView1.Entry(1).Caption, "inner.DOCX");
    EXPECT_EQ(ListView1.Rows()[1].fullPath, sub + "/inner.DOCX");

    QMimeData text;
    text.setText(QStringLiteral("just words"));
    QDragEnterEvent words(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(ListView1.viewport(), &words);
    // Plain text with no addresses is refused at drag enter.
    EXPECT_FALSE(words.isAccepted());
}

TEST_F(DocumentListViewTest, RemoveSelectedLeavesUnselectedRowsWhateverTheirChecks)
{
    for (const char* caption : {"a", "b", "c", "d", "e"})
        AddRow(caption);
    ListView1.SetChecked(1, false);
    // With no row selected nothing is removed, unchecked row b included.
    ListView1.RemoveSelected();
    EXPECT_EQ(ListView1.Count(), 5);

    ListView1.SetSelected(1, true);
    ListView1.SetSelected(3, true);
    // NoUpdate makes e current without selecting it, so being current alone does not mark a row
    // for removal.
    ListView1.setCurrentItem(ListView1.topLevelItem(4), 0, QItemSelectionModel::NoUpdate);
    ListView1.RemoveSelected();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "c", "e"}));
    // The unchecked b was among the removed rows, so every remaining check is on.
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));

    ListView1.SetSelected(2, true);
    // Remove1 removes the selected row c; RemoveAll1 empties the list.
    ListView1.Remove1->trigger();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "c"}));
    ListView1.RemoveAll1->trigger();
    EXPECT_EQ(ListView1.Count(), 0);
}

TEST_F(DocumentListViewTest, RemoveSelectedKeepsTheFocusedRowAndTheScrollPosition)
{
    for (int i = 0; i < 100; ++i)
        AddRow("row " + std::to_string(i));
    ListView1.resize(400, 150);
    ListView1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ListView1));
    // Row 60 is current but not selected; rows 0 and 99 make up the selection.
    ListView1.setCurrentItem(ListView1.topLevelItem(60), 0, QItemSelectionModel::NoUpdate);
    QScrollBar* scroll = ListView1.verticalScrollBar();
    scroll->setValue(40); // the focused row out of view
    ListView1.SetSelected(0, true);
    ListView1.SetSelected(99, true);
    ListView1.RemoveSelected();
    QTest::qWait(20); // the view lays itself out again
    EXPECT_EQ(ListView1.Count(), 98);
    // Removing row 0 shifts row 60 to position 59, and it stays current.
    EXPECT_EQ(ListView1.currentItem(), ListView1.topLevelItem(59));
    EXPECT_EQ(ListView1.Entry(59).Caption, "row 60");
    // The scroll value stays at 40 instead of jumping to the current row.
    EXPECT_EQ(scroll->value(), 40);
    // The removed rows take the selection with them.
    EXPECT_TRUE(ListView1.selectedItems().isEmpty());
}

TEST_F(DocumentListViewTest, InvertTurnsEveryCheckMarkAndKeepsTheSelection)
{
    ListView1.InvertChecks(); // empty: nothing
    AddRow("a", "0KB", true);
    AddRow("b", "0KB", false);
    AddRow("c", "0KB", true);
    ListView1.SetSelected(1, true);
    ListView1.InvertChecks();
    // a, b, c were on, off, on and flip to off, on, off.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(ListView1.IsSelected(1));
    EXPECT_FALSE(ListView1.IsSelected(0));
    // The Check All action inverts like InvertChecks, which turns the marks back to on, off, on.
    ListView1.CheckAll1->trigger();
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, true}));
}

TEST_F(DocumentListViewTest, PopupMenuOffersRemoveRemoveAllCheckAll)
{
    const QList<QAction*> actions = ListView1.PopupMenu1->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Remove"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Remove All"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Check All"));
    // With CustomContextMenu, Qt emits customContextMenuRequested instead of running a default
    // menu.
    EXPECT_EQ(ListView1.contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(DocumentListViewTest, AHeaderClickSortsAscendingByThatColumnEveryTime)
{
    AddRow("z.doc", "3KB");
    AddRow("_a.doc", "100KB");
    AddRow("apple.doc", "20KB", false);
    ListView1.SetSelected(0, true);
    ListView1.resize(760, 200);
    ListView1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ListView1));
    // Clicks 20 pixels into the column's header section, halfway down.
    const auto clickHeader = [this](int column) {
        QHeaderView* header = ListView1.header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 20, header->height() / 2));
    };

    clickHeader(0);
    EXPECT_EQ(ListView1.SortColumn(), 0);
    // _a.doc sorts after z.doc although '_' comes before the letters in ASCII, so the caption
    // order is not byte order.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"apple.doc", "z.doc", "_a.doc"}));
    // Check marks travel with their rows: apple.doc, added unchecked, is now first.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(ListView1.IsSelected(1)) << "the selection moves with its row";

    clickHeader(2);
    EXPECT_EQ(ListView1.SortColumn(), 2);
    // Sizes compare as text: 100KB, 20KB and 3KB ascend by their first digit, not by number.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"_a.doc", "apple.doc", "z.doc"}));
    clickHeader(2);
    // A second click on the same header keeps the ascending order instead of reversing it.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"_a.doc", "apple.doc", "z.doc"}));

    AddRow("b.doc", "1KB");
    EXPECT_EQ(Captions().back(), "b.doc") << "rows added after a sort go to the end";
    EXPECT_EQ(ListView1.Rows().back().fullPath, "/docs/b.doc");
}

TEST_F(DocumentListViewTest, CompareUsesTheCaptionOrTheSubItemOfTheSortColumn)
{
    DocumentEntry upper{true, "APPLE.doc", {"/b/APPLE.doc", "1KB", "", ""}};
    DocumentEntry lower{true, "apple.doc", {"/a/apple.doc", "1KB", "", ""}};
    // On the caption column the names differ only in case and compare equal.
    EXPECT_EQ(ListView1.ListView1Compare(upper, lower), 0);
    ListView1.ListView1ColumnClick(1);
    // On column 1 the paths compare, and /b/ sorts after /a/.
    EXPECT_GT(ListView1.ListView1Compare(upper, lower), 0);
    EXPECT_LT(ListView1.ListView1Compare(lower, upper), 0);
    ListView1.ListView1ColumnClick(5); // no such column: nothing changes
    // Column 5 lies past the last of the five columns, which run from 0 to 4.
    EXPECT_EQ(ListView1.SortColumn(), 1);
}

TEST_F(DocumentListViewTest, RenamingChangesTheCaptionOnly)
{
    AddRow("old.doc");
    // Setting the edit role is how Qt's inline editor commits a rename.
    ListView1.topLevelItem(0)->setData(0, Qt::EditRole, QStringLiteral("new name"));
    const DocumentEntry entry = ListView1.Entry(0);
    EXPECT_EQ(entry.Caption, "new name");
    ListView1.ListView1ColumnClick(0);
    EXPECT_EQ(ListView1.Entry(0).Caption, "new name") << "sorting sees the new name";
    EXPECT_EQ(entry.SubItems[0], "/docs/old.doc");
    // The path in SubItems and in Rows keeps the old name.
    EXPECT_EQ(ListView1.Rows()[0].fullPath, "/docs/old.doc");
}

TEST_F(DocumentListViewTest, OnlyTheFirstCellOpensForRenaming)
{
    AddRow("a.doc");
    ListView1.resize(760, 200);
    ListView1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ListView1));
    // The current cell is in the third column, yet F2 edits the first.
    ListView1.setCurrentIndex(ListView1.model()->index(0, 2));
    QTest::keyClick(ListView1.viewport(), Qt::Key_F2);
    const auto* editor = ListView1.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("a.doc"));
    // The editor's left edge falls inside the first column.
    EXPECT_LT(editor->geometry().left(), ListView1.columnWidth(0));
}

} // namespace
} // namespace paginox
