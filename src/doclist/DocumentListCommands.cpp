// The commands of the list: adding (also by a drop), removing, inverting check marks,
// sorting; and what the run reads.
#include "doclist/DocumentListView.h"

#include "doclist/CompareText.h"
#include "doclist/DocumentItem.h"
#include "doclist/EntryTexts.h"
#include "doclist/FolderScan.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/DirectoryEntry.h"
#include "platform/paths/Paths.h"
#include "platform/shell/BrowseForFolder.h"

#include <unordered_set>


namespace paginox {

void DocumentListView::ClearStatus()
{
    // The status callback may be unset; then nothing is cleared.
    if (FClearStatus)
        FClearStatus();
}

void DocumentListView::AddFiles()
{
    ClearStatus();
    // A chosen file that FindEntry cannot find is passed over by AddDocumentFile.
    for (const std::string& file : FDialogs.ChooseOpenFiles(OpenFilter))
        AddDocumentFile(file);
}

void DocumentListView::AddFolder()
{
    ClearStatus();
    const std::string folder = BrowseForFolder(FShell, "");
    // An empty folder name adds nothing.
    if (!folder.empty())
        AddFolderDocuments(folder);
}

void DocumentListView::AddFolderDocuments(const std::string& folder)
{
    // Rows are appended in the order ScanFolder returns them, whether or not the list already
    // holds them.
    for (const DocumentEntry& entry : ScanFolder(folder, FRegional))
        AppendEntry(entry);
}

void DocumentListView::AddDropped(const std::vector<std::string>& paths)
{
    ClearStatus();
    // Paths FindEntry cannot find are skipped; folders are scanned as AddFolder does, and files
    // become rows only when IsDocumentName accepts their name, so other dropped files are ignored.
    for (const std::string& path : paths) {
        const auto entry = FindEntry(path);
        if (!entry)
            continue;
        if (entry->IsDirectory)
            AddFolderDocuments(path);
        else if (IsDocumentName(ExtractFileName(path)))
            AppendEntry(MakeDocumentEntry(ExtractFileName(path), path, *entry, FRegional));
    }
}

void DocumentListView::AddDocumentFile(const std::string& path)
{
    // Unlike a drop, no IsDocumentName check is made here.
    if (const auto entry = FindEntry(path))
        AppendEntry(MakeDocumentEntry(ExtractFileName(path), path, *entry, FRegional));
}

void DocumentListView::AppendEntry(const DocumentEntry& entry)
{
    // The tree takes ownership of the new item.
    addTopLevelItem(new DocumentItem(entry));
}

void DocumentListView::RemoveSelected()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // A set makes each membership test below constant time however many rows are selected.
    const std::unordered_set<QTreeWidgetItem*> doomed(selected.begin(), selected.end());
    QTreeWidgetItem* current = currentItem();
    // All rows out and the others back in one step each: removing rows one by one
    // costs time in proportion to the rows behind them.
    QList<QTreeWidgetItem*> kept;
    kept.reserve(topLevelItemCount());
    // takeChildren empties the root and hands every row back, so the selected rows are deleted and
    // the rest are put back in their old order.
    for (QTreeWidgetItem* item : invisibleRootItem()->takeChildren()) {
        if (doomed.contains(item))
            delete item;
        else
            kept.push_back(item);
    }
    invisibleRootItem()->addChildren(kept);
    // The row with the focus keeps it when it was not selected, without the view
    // scrolling to it.
    if (current && !doomed.contains(current)) {
        const bool scrollsToCurrent = hasAutoScroll();
        setAutoScroll(false);
        // NoUpdate makes the row current without touching the selection; auto-scroll is restored
        // to its earlier setting afterwards.
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        setAutoScroll(scrollsToCurrent);
    }
}

void DocumentListView::RemoveAll()
{
    // clear deletes every row.
    clear();
}

void DocumentListView::InvertChecks()
{
    for (int position = 0; position < topLevelItemCount(); ++position) {
        QTreeWidgetItem* item = topLevelItem(position);
        // Any state other than Checked, a partial one included, becomes Checked.
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void DocumentListView::ListView1ColumnClick(int column)
{
    // A column outside the header, such as -1, leaves the order and the sort column as they were.
    if (column < 0 || column >= columnCount())
        return;
    // Stored before sorting because ListView1Compare reads it during sortItems.
    FSortColumn = column;
    // The rows compare through ListView1Compare (DocumentItem's operator<), always
    // ascending; selection, focus and scrolling stay with their rows.
    sortItems(column, Qt::AscendingOrder);
}

int DocumentListView::ListView1Compare(const DocumentEntry& item1, const DocumentEntry& item2) const
{
    // Negative when item1 sorts first; each entry gives its text of the sort column through
    // ColumnText.
    return CompareText(ColumnText(item1, FSortColumn), ColumnText(item2, FSortColumn));
}

DocumentEntry DocumentListView::Entry(int position) const
{
    // position must be from 0 to topLevelItemCount() - 1, as the item found there is dereferenced.
    return AsDocument(topLevelItem(position))->Entry();
}

bool DocumentListView::IsSelected(int position) const
{
    return topLevelItem(position)->isSelected();
}

void DocumentListView::SetSelected(int position, bool selected)
{
    topLevelItem(position)->setSelected(selected);
}

void DocumentListView::SetChecked(int position, bool checked)
{
    topLevelItem(position)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<DocumentRow> DocumentListView::Rows() const
{
    std::vector<DocumentRow> rows;
    rows.reserve(static_cast<size_t>(topLevelItemCount()));
    for (int position = 0; position < topLevelItemCount(); ++position) {
        const auto* item = AsDocument(topLevelItem(position));
        // Every row is listed, unchecked ones included, with its check mark so the reader can
        // choose the checked ones.
        rows.push_back({item->Checked(), item->Texts().SubItems[PathSubItem]});
    }
    return rows;
}

} // namespace paginox
