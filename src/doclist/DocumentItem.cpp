/*
 * A list row that keeps its DocumentEntry beside the texts Qt shows, updates the caption on edits,
 * and sorts through the owning list's comparison.
 */
#include "doclist/DocumentItem.h"

#include "doclist/DocumentListView.h"
#include "platform/QtText.h"

namespace paginox {

DocumentItem::DocumentItem(const DocumentEntry& entry) : QTreeWidgetItem(UserType)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
             Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    setText(0, ToQt(entry.Caption));
    for (size_t i = 0; i < entry.SubItems.size(); ++i)
        setText(static_cast<int>(i) + 1, ToQt(entry.SubItems[i]));
    setCheckState(0, entry.Checked ? Qt::Checked : Qt::Unchecked);
    FEntry = entry; // after setText, so the caption keeps its own bytes
}

void DocumentItem::setData(int column, int role, const QVariant& value)
{
    // Caption edits reach FEntry here whether typed in place or set by setText, so Entry and
    // sorting see the new caption; other columns are not copied.
    if (column == 0 && (role == Qt::EditRole || role == Qt::DisplayRole))
        FEntry.Caption = FromQt(value.toString());
    QTreeWidgetItem::setData(column, role, value);
}

bool DocumentItem::operator<(const QTreeWidgetItem& other) const
{
    // The casts need this row to sit in a DocumentListView and the other row to be a DocumentItem.
    const auto* list = static_cast<const DocumentListView*>(treeWidget());
    return list->ListView1Compare(FEntry, AsDocument(&other)->FEntry) < 0;
}

DocumentEntry DocumentItem::Entry() const
{
    DocumentEntry entry = FEntry;
    entry.Checked = Checked();
    return entry;
}

} // namespace paginox
