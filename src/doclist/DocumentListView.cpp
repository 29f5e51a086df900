/*
 * Builds the document list widget: five fixed-width columns, rows selected together, a context
 * menu wired to the remove and check commands, and header clicks sent to ListView1ColumnClick.
 * Selected rows show the saved highlight colours only while the list has the focus; otherwise the
 * highlight is transparent and the text stays green. A drop is taken only when DroppedFileNames
 * finds names in it, and those names go to AddDropped. Only the name column is edited, and an
 * optional painter draws under the rows before the tree paints them.
 */
#include "doclist/DocumentListView.h"

#include "skin/Fonts.h"

#include "doclist/DroppedFiles.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

namespace paginox {

namespace {

// The text colour of every row, and of selected rows too whenever the highlight is hidden.
const QColor Green(0, 128, 0);

} // namespace

// Description and pattern list alternate, joined by '|', with patterns separated by ';'; the first
// pair covers all six extensions at once.
const char* const DocumentListView::OpenFilter =
    "All Word Presentations|*.doc;*.docx;*.docm;*.dot;*.dotx;*.dotm|"
    "Microsoft Word(97-2003)(*.doc)|*.doc|"
    "Microsoft Word(2007-2010)(*.docx;*.docm)|*.docx;*.docm|"
    "Word Templates(*.dot;*.dotx;*.dotm)|*.dot;*.dotx;*.dotm";

DocumentListView::DocumentListView(Dialogs& dialogs, Shell& shell, const RegionalSettings& regional,
                                   QWidget* parent)
    : QTreeWidget(parent), FDialogs(dialogs), FShell(shell), FRegional(regional)
{
    setColumnCount(5);
    setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Path"), QStringLiteral("Size"),
                     QStringLiteral("Build Time"), QStringLiteral("ModifyTime")});
    // Indexed like the header labels above, so Name gets 100 and ModifyTime 220, 740 in all.
    const int widths[] = {100, 200, 100, 120, 220};
    for (int column = 0; column < 5; ++column)
        setColumnWidth(column, widths[column]);
    // The columns keep the widths above instead of the last one filling the rest of the view.
    header()->setStretchLastSection(false);
    // The view sorts only when told to: turning its own sorting off also makes the
    // sections unclickable, so they are made clickable after it.
    setSortingEnabled(false);
    header()->setSortIndicatorShown(false);
    header()->setSectionsClickable(true);
    // Columns stay where they are; a movable header also never paints a pressed section.
    header()->setSectionsMovable(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click on a row already selected, or the edit key, starts an edit; edit() below narrows it
    // to the name column.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    setFont(DefaultFont());

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Green);
    // Saved before ShowHighlight overwrites them, so that focusInEvent can put them back.
    FHighlight = colours.color(QPalette::Active, QPalette::Highlight);
    FHighlightedText = colours.color(QPalette::Active, QPalette::HighlightedText);
    setPalette(colours);
    // Starts hidden, since the list does not have the focus yet.
    ShowHighlight(false);

    PopupMenu1 = new QMenu(this);
    Remove1 = PopupMenu1->addAction(QStringLiteral("Remove"));
    RemoveAll1 = PopupMenu1->addAction(QStringLiteral("Remove All"));
    CheckAll1 = PopupMenu1->addAction(QStringLiteral("Check All"));
    connect(Remove1, &QAction::triggered, this, &DocumentListView::RemoveSelected);
    connect(RemoveAll1, &QAction::triggered, this, &DocumentListView::RemoveAll);
    connect(CheckAll1, &QAction::triggered, this, &DocumentListView::InvertChecks);
    // The request carries viewport coordinates, which the lambda maps to the screen for popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(viewport()->mapToGlobal(at)); });
    connect(header(), &QHeaderView::sectionClicked, this, &DocumentListView::ListView1ColumnClick);
}

void DocumentListView::SetBackgroundPainter(std::function<void(QPainter&, const QRect&)> painter)
{
    FBackgroundPainter = std::move(painter);
    // The whole viewport is repainted, so the new background shows at once.
    viewport()->update();
}

// The highlight shows only while the list has the focus; a popup menu does not take it.
void DocumentListView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    ShowHighlight(true);
}

void DocumentListView::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    // A menu such as PopupMenu1 takes the focus with PopupFocusReason, so the selection stays
    // visible under it.
    if (event->reason() != Qt::PopupFocusReason)
        ShowHighlight(false);
}

void DocumentListView::ShowHighlight(bool shown)
{
    QPalette colours = palette();
    // With the highlight hidden, a transparent highlight and green selected text make selected
    // rows look like the others.
    colours.setColor(QPalette::Active, QPalette::Highlight, shown ? FHighlight : QColor(Qt::transparent));
    colours.setColor(QPalette::Active, QPalette::HighlightedText, shown ? FHighlightedText : Green);
    // The inactive group always hides the selection, so a window in the background never shows it.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Green);
    setPalette(colours);
}

// Only drops of local files and folders are taken, and they are copied, never moved.
void DocumentListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Checked on entry only: Qt sends no move or drop events to a widget that ignored the entry.
    if (DroppedFileNames(*event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DocumentListView::dragMoveEvent(QDragMoveEvent* event)
{
    // Reached only after dragEnterEvent accepted, so the names are not checked again here.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DocumentListView::dropEvent(QDropEvent* event)
{
    // Read again from the drop's data; when it yields no names, the drop is refused.
    const std::vector<std::string> names = DroppedFileNames(*event->mimeData());
    if (names.empty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The drop is accepted before rows are added, so the source sees a copy even when AddDropped
    // skips every name.
    AddDropped(names);
}

bool DocumentListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only the name can be renamed; F2 on another cell renames the row's name.
    if (index.column() != 0) {
        // A click on another column starts no edit and returns false, so the click only selects.
        if (trigger != EditKeyPressed)
            return false;
        // siblingAtColumn keeps the row: F2 on row 3's Size cell opens the editor on row 3's Name.
        return QTreeWidget::edit(index.siblingAtColumn(0), trigger, event);
    }
    return QTreeWidget::edit(index, trigger, event);
}

void DocumentListView::paintEvent(QPaintEvent* event)
{
    if (FBackgroundPainter) {
        // This painter ends with the block, before QTreeWidget::paintEvent opens its own on the
        // same viewport.
        QPainter painter(viewport());
        // event->rect() is the area being repainted, in viewport coordinates.
        FBackgroundPainter(painter, event->rect());
    }
    QTreeWidget::paintEvent(event);
}

} // namespace paginox
