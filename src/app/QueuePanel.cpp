/*
 * Shows the queue as a list whose string list model is the one place the entries are kept. Most
 * operations copy the entries out, let a function from the queue namespace work on the copy and
 * put the result back with setEntries, which resets the model and so drops selection and focus.
 * Buttons, popup entries, keys and drops all end either in such an operation or in a signal for
 * the owner. The owner answers refreshRequested by handing verdicts to applyRefresh, which sets
 * the buttons and the popup from the same data.
 */
#include "app/QueuePanel.h"

#include "app/BusyCursor.h"
#include "app/PanelParts.h"
#include "app/QueueContextMenu.h"
#include "app/RunOptionsGroup.h"
#include "platform/CommandLine.h"
#include "queue/FileLists.h"
#include "queue/QueueOps.h"
#include "queue/QueueRefresh.h"
#include "queue/QueueSort.h"
#include "queue/SkipFile.h"
#include "ui/Named.h"
#include "ui/Twips.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QStringListModel>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

// The button that adds a folder tree keeps its narrow width, with room for its frame.
constexpr int kAddFolderTreeTwips = 345;
constexpr int kAddFolderTreeFramePixels = 6;

// The order matters: the button column has to exist before its buttons are connected, the model
// has to be set before the selection model is used, and the popup has to be made before
// wireContextMenu reads its actions.
QueuePanel::QueuePanel(const base::Services& services, const QString& supportContact, base::Settings& settings,
                       QWidget* parent)
    : QWidget(parent), m_services(services), m_supportContact(supportContact), m_settings(settings) {
    setObjectName(QStringLiteral("queuePanel"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(buildButtonColumn());

    m_model = new QStringListModel(this);
    m_ui.queueView = ui::named(new QListView, "queueView");
    m_ui.queueView->setModel(m_model);
    // With extended selection the focused entry and the selected ones are separate things:
    // Ctrl+click can leave the focus on an entry that is not selected. That is why focusedRow and
    // selectedRows are asked separately.
    m_ui.queueView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ui.queueView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui.queueView->setUniformItemSizes(true);
    m_ui.queueView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ui.queueView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ui.queueView->setAcceptDrops(true);
    QFont queueFont(QStringLiteral("Courier New"));
    queueFont.setStyleHint(QFont::TypeWriter);
    queueFont.setPointSizeF(8.25);
    m_ui.queueView->setFont(queueFont);
    // The list itself gets the key presses, so this filter serves the shortcuts in eventFilter.
    m_ui.queueView->installEventFilter(this);
    // Drops land on the list's viewport, not on the list itself.
    m_ui.queueView->viewport()->installEventFilter(this);
    h->addWidget(m_ui.queueView, 1);
    m_ui.queueContextMenu = new QueueContextMenu(this);

    connect(m_ui.addSelectedButton, &QPushButton::clicked, this, &QueuePanel::addSelectedRequested);
    connect(m_ui.addAllButton, &QPushButton::clicked, this, &QueuePanel::addAllRequested);
    connect(m_ui.addFolderTreeButton, &QPushButton::clicked, this, &QueuePanel::addFolderTreeRequested);
    connect(m_ui.removeSelectedButton, &QPushButton::clicked, this, &QueuePanel::removeSelectedFromQueue);
    connect(m_ui.clearQueueButton, &QPushButton::clicked, this, &QueuePanel::clearQueue);
    connect(m_ui.fileListsButton, &QPushButton::clicked, this, &QueuePanel::fileListsRequested);
    connect(m_ui.previewButton, &QPushButton::clicked, this, &QueuePanel::previewToggleRequested);
    connect(m_ui.queueView, &QListView::customContextMenuRequested, this, &QueuePanel::showContextMenu);
    connect(m_ui.queueView, &QListView::doubleClicked, this, &QueuePanel::openRequested);
    connect(m_ui.queueView, &QListView::clicked, this, &QueuePanel::entryClicked);
    // setModel gives the view a new selection model, so this connection belongs to the one made
    // above. Setting another model later would need the connection made again.
    connect(m_ui.queueView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QueuePanel::refreshRequested);
    wireContextMenu();
}

// Creates the buttons and the run options and stores them in m_ui, leaving the connections to the
// constructor. The widgets get their parent when the finished layout is set on columnWidget.
QWidget* QueuePanel::buildButtonColumn() {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* addRow = new QHBoxLayout;
    m_ui.addAllButton = button("addAllButton", QStringLiteral("Add All"));
    m_ui.addFolderTreeButton = button("addFolderTreeButton", QStringLiteral("+"));
    m_ui.addFolderTreeButton->setToolTip(
        QStringLiteral("Add all files from sub-directories matching the filter to queue"));
    // A twip is 1/1440 inch, so at 96 dpi 345 twips come to 23 pixels, and the button is 29 wide
    // with its frame.
    m_ui.addFolderTreeButton->setFixedWidth(ui::twipsToPixels(kAddFolderTreeTwips, this) + kAddFolderTreeFramePixels);
    addRow->addWidget(m_ui.addAllButton, 1);
    addRow->addWidget(m_ui.addFolderTreeButton);
    column->addLayout(addRow);
    m_ui.addSelectedButton = button("addSelectedButton", QStringLiteral("Add -->"));
    m_ui.removeSelectedButton = button("removeSelectedButton", QStringLiteral("<-- Remove"));
    m_ui.clearQueueButton = button("clearQueueButton", QStringLiteral("Clear All"));
    m_ui.fileListsButton = button("fileListsButton", QStringLiteral("File&Lists"));
    column->addWidget(m_ui.addSelectedButton);
    column->addWidget(m_ui.removeSelectedButton);
    column->addWidget(m_ui.clearQueueButton);
    column->addSpacing(8);
    column->addWidget(m_ui.fileListsButton);
    m_ui.runOptionsGroup = new RunOptionsGroup;
    column->addWidget(m_ui.runOptionsGroup);
    m_ui.previewButton = button("previewButton", QStringLiteral("&Preview"));
    column->addWidget(m_ui.previewButton);
    column->addStretch(1);
    auto* columnWidget = new QWidget;
    columnWidget->setLayout(column);
    // Maximum makes the size hint the upper limit of the width, so extra width goes to the list,
    // which has the stretch in the constructor's layout.
    columnWidget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return columnWidget;
}

// Ties each popup action to a slot, a signal or a lambda with its fixed argument. Passing this as
// the context ends the lambdas' connections when the panel is destroyed.
void QueuePanel::wireContextMenu() {
    QueueContextMenu* m = m_ui.queueContextMenu;
    connect(m->actionOpenSelected, &QAction::triggered, this, &QueuePanel::openRequested);
    connect(m->actionSkipPastSelected, &QAction::triggered, this, &QueuePanel::skipPastSelected);
    connect(m->actionPopupSortAscending, &QAction::triggered, this, [this] { sort(base::SortKind::Ascending, true); });
    connect(m->actionPopupSortDescending, &QAction::triggered, this,
            [this] { sort(base::SortKind::Descending, true); });
    connect(m->actionPopupSmartSort, &QAction::triggered, this, [this] { sort(base::SortKind::Smart, true); });
    // The popup's Reverse leaves the status line alone.
    connect(m->actionPopupReverseOrder, &QAction::triggered, this, [this] { sort(base::SortKind::Reverse, false); });
    connect(m->actionQueueTextLarger, &QAction::triggered, this, [this] { changeTextSize(+1); });
    connect(m->actionQueueTextSmaller, &QAction::triggered, this, [this] { changeTextSize(-1); });
    connect(m->actionUpperCase, &QAction::triggered, this, [this] { changeCase(true); });
    connect(m->actionLowerCase, &QAction::triggered, this, [this] { changeCase(false); });
    connect(m->actionRemoveSelected, &QAction::triggered, this, &QueuePanel::removeSelectedFromQueue);
    connect(m->actionRemoveUnselected, &QAction::triggered, this, &QueuePanel::removeUnselectedFromQueue);
    connect(m->actionPopupReportDwgVersions, &QAction::triggered, this, &QueuePanel::reportDwgVersionsRequested);
    connect(m->actionGoToFolder, &QAction::triggered, this, &QueuePanel::goToFolderRequested);
    connect(m->actionExploreFolder, &QAction::triggered, this, &QueuePanel::exploreEntryFolder);
    connect(m->actionPopupRemoveDuplicates, &QAction::triggered, this, &QueuePanel::removeDuplicatesRequested);
    connect(m->actionPopupVerifyFiles, &QAction::triggered, this, &QueuePanel::verifyFilesRequested);

    // Pairs each copy action with the item it stands for, so that one loop can connect them all to
    // copyToClipboard. A new copy action needs a line here.
    const std::pair<QAction*, queue::CopyItem> copies[] = {
        {m->actionCopyAllPaths, queue::CopyItem::AllPaths},
        {m->actionCopyAllNames, queue::CopyItem::AllNamesWithExtension},
        {m->actionCopyAllBaseNames, queue::CopyItem::AllNamesWithoutExtension},
        {m->actionCopyAllCommaSeparated, queue::CopyItem::AllCommaSeparated},
        {m->actionCopySelectedPaths, queue::CopyItem::SelectedPaths},
        {m->actionCopySelectedNames, queue::CopyItem::SelectedNamesWithExtension},
        {m->actionCopySelectedBaseNames, queue::CopyItem::SelectedNamesWithoutExtension},
        {m->actionCopySelectedCommaSeparated, queue::CopyItem::SelectedCommaSeparated},
    };
    // The lambda keeps its own copy of the item, because the array is gone once this method
    // returns and the actions fire later.
    for (const auto& [action, which] : copies)
        connect(action, &QAction::triggered, this, [this, w = which] { copyToClipboard(w); });
}

QStringList QueuePanel::entries() const {
    return m_model->stringList();
}

// Replaces the whole list through a model reset. The selection model is then cleared without
// emitting selectionChanged, so a caller that needs the controls brought in step has to emit
// refreshRequested itself.
void QueuePanel::setEntries(const QStringList& entries) {
    m_model->setStringList(entries);
}

// Adds rows at the end without a model reset, so the present selection and focus stay, unlike with
// setEntries.
void QueuePanel::appendEntries(const QStringList& entries) {
    if (entries.isEmpty())
        return;
    const int at = m_model->rowCount();
    // The rows have to exist before setData can fill them. With 3 entries in the queue and 2 new
    // ones, at is 3 and the texts go into rows 3 and 4.
    m_model->insertRows(at, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        m_model->setData(m_model->index(at + i), entries[i]);
}

int QueuePanel::count() const {
    return m_model->rowCount();
}

QList<int> QueuePanel::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& i : m_ui.queueView->selectionModel()->selectedIndexes())
        rows.append(i.row());
    // The selection model gives its indexes in no promised order, while callers rely on queue
    // order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection with the given rows; an empty list clears it. The rows are gathered first
// and selected in one call, so that selectionChanged does not ask for a refresh row by row.
void QueuePanel::setSelectedRows(const QList<int>& rows) {
    QItemSelection sel;
    for (int r : rows)
        sel.select(m_model->index(r), m_model->index(r));
    m_ui.queueView->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

// The focus is the view's current index, whether or not that row is selected. Without one the
// result is -1, which callers have to check before using it as an index.
int QueuePanel::focusedRow() const {
    const QModelIndex i = m_ui.queueView->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString QueuePanel::focusedEntry() const {
    const int row = focusedRow();
    return row < 0 ? QString() : entries().at(row);
}

// Works on a copy and puts it back, so the selection is lost even when the files go to the end.
void QueuePanel::addFiles(const QString& folder, const QStringList& names) {
    QStringList q = entries();
    queue::addFiles(q, folder, names);
    setEntries(q);
}

void QueuePanel::applyRefresh(const queue::QueueRefresh& r) {
    queue::applyVerdict(m_ui.removeSelectedButton, r.canRemoveSelection);
    queue::applyVerdict(m_ui.clearQueueButton, r.canClearQueue);
    queue::applyVerdict(m_ui.addAllButton, r.canAddAll);
    queue::applyVerdict(m_ui.addSelectedButton, r.canAddSelected);
    m_ui.queueContextMenu->applyRefresh(r);
}

void QueuePanel::setAddAllEnabled(bool on) {
    m_ui.addAllButton->setEnabled(on);
}

void QueuePanel::setAddSelectedEnabled(bool on) {
    m_ui.addSelectedButton->setEnabled(on);
}

// Acts at once, without waiting for a refresh; the next applyRefresh sets the Remove button by its
// verdict again.
void QueuePanel::disableSelectionActions() {
    m_ui.removeSelectedButton->setEnabled(false);
    m_ui.queueContextMenu->actionCopySelectedPaths->setEnabled(false);
}

void QueuePanel::enableForLoadedList() {
    m_ui.clearQueueButton->setEnabled(true);
    for (QAction* a : {m_ui.queueContextMenu->actionPopupReverseOrder, m_ui.queueContextMenu->actionUpperCase,
                       m_ui.queueContextMenu->actionLowerCase})
        a->setEnabled(true);
}

void QueuePanel::markLoadedList(const QString& listFileName) {
    m_ui.fileListsButton->setText(queue::loadedListCaption());
    m_ui.queueView->setToolTip(queue::loadedListToolTip(listFileName));
}

void QueuePanel::clearLoadedListMark() {
    // The same caption as in buildButtonColumn; the two have to be changed together.
    m_ui.fileListsButton->setText(QStringLiteral("File&Lists"));
    m_ui.queueView->setToolTip(QString());
}

// The selection has to be read before setEntries, which clears it. The refresh is emitted by hand
// because the reset sends no selectionChanged, and the mark goes because the queue is no longer
// the list that was loaded.
void QueuePanel::removeSelectedFromQueue() {
    QStringList q = entries();
    queue::removeSelected(q, queue::selectionFromIndices(q.size(), selectedRows()));
    setEntries(q);
    emit refreshRequested();
    clearLoadedListMark();
}

// Follows the same order as removeSelectedFromQueue, with the selected entries being the ones to
// keep.
void QueuePanel::removeUnselectedFromQueue() {
    QStringList q = entries();
    queue::removeUnselected(q, queue::selectionFromIndices(q.size(), selectedRows()));
    setEntries(q);
    emit refreshRequested();
    clearLoadedListMark();
}

// A refused confirmation leaves the entries, the selection and the loaded list's mark untouched.
void QueuePanel::clearQueue() {
    if (!queue::confirmClearAll(*m_services.dialogs))
        return;
    setEntries({});
    emit refreshRequested();
    clearLoadedListMark();
}

void QueuePanel::changeCase(bool upper) {
    BusyCursor busy;
    setEntries(queue::changeCase(entries(), upper));
}

// Moves the focused entry one place, up for a negative delta and down otherwise. The queue
// function changes the copy q and returns the row where the entry now is; if that is the old row,
// nothing is put back and selection and focus survive.
void QueuePanel::moveFocused(int delta) {
    QStringList q = entries();
    const int focused = focusedRow();
    const int now = delta < 0 ? queue::moveFocusedUp(q, focused) : queue::moveFocusedDown(q, focused);
    // Beside an equal neighbour the text stays the same, but the entry still moves past it.
    if (now == focused)
        return;
    setEntries(q);
    // setEntries has just dropped focus and selection, so both are set on the new row. Without
    // this a second Ctrl+Up would find no focused entry to move.
    if (now >= 0) {
        m_ui.queueView->setCurrentIndex(m_model->index(now));
        setSelectedRows({now});
    }
}

// Whether to warn, and from how many drawings, is read from the settings at each call, so a
// changed setting counts from the next opening on.
void QueuePanel::openSelected(const QString& workingFolder) {
    BusyCursor busy;
    const QStringList q = entries();
    queue::openSelected(q, queue::selectionFromIndices(q.size(), selectedRows()), workingFolder,
                        m_settings.warnOpeningMany, m_settings.openManyLimit, *m_services.shell, *m_services.dialogs);
}

// The selection is passed along for the items that copy all entries too; which decides what goes
// into the text. The count for the message comes from the same result as the text.
void QueuePanel::copyToClipboard(queue::CopyItem which) {
    BusyCursor busy;
    const QStringList q = entries();
    const queue::ClipboardText t =
        queue::clipboardText(q, queue::selectionFromIndices(q.size(), selectedRows()), which);
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(t.text);
    queue::tellCopied(*m_services.dialogs, t.count);
}

void QueuePanel::sort(base::SortKind kind, bool showStatus) {
    // Passes progress on as a signal, or swallows it when showStatus is false, so that the cases
    // below need not ask.
    const auto status = [this, showStatus](const QString& text) {
        if (showStatus)
            emit statusMessage(text);
    };
    BusyCursor busy;
    const QStringList q = entries();
    // The ascending and descending sorts report through the callback they are given. The smart
    // sort and the reversal take none, so their messages are sent around the call. A kind without
    // a case here leaves the queue as it is.
    switch (kind) {
    case base::SortKind::Ascending:
        setEntries(queue::sortAscending(q, status));
        break;
    case base::SortKind::Descending:
        setEntries(queue::sortDescending(q, status));
        break;
    case base::SortKind::Smart:
        status(QStringLiteral("Sorting"));
        setEntries(queue::smartSort(q));
        status(QStringLiteral("Ready"));
        break;
    case base::SortKind::Reverse:
        status(QStringLiteral("Sorting"));
        setEntries(queue::reversed(q));
        status(QStringLiteral("Ready"));
        break;
    }
}

// Unlike sort, this has no silent form: whatever the sort reports goes to the status line.
void QueuePanel::autoSort(base::SortKind kind) {
    BusyCursor busy;
    const auto status = [this](const QString& text) { emit statusMessage(text); };
    setEntries(queue::autoSorted(entries(), kind, status));
}

void QueuePanel::changeTextSize(double delta) {
    QFont f = m_ui.queueView->font();
    const double size = f.pointSizeF();
    // The limits are tested before the step, so the last step may pass them. From 8.25 in steps of
    // 1 the text grows up to 12.25, because 11.25 is still below 12, and shrinks down to 3.25,
    // because 4.25 is still above 4.
    if ((delta > 0 && size < 12) || (delta < 0 && size > 4)) {
        f.setPointSizeF(size + delta);
        m_ui.queueView->setFont(f);
    }
}

// The position comes in the coordinates of the list's viewport, so the viewport has to map it to
// the screen.
void QueuePanel::showContextMenu(const QPoint& pos) {
    m_ui.queueContextMenu->popup(m_ui.queueView->viewport()->mapToGlobal(pos));
}

// The list of skipped entries is a data file named after the login. The queue is replaced if the
// queue function reports success; the refresh is asked for either way.
void QueuePanel::skipPastSelected() {
    QStringList q = entries();
    if (queue::skipPastSelected(q, selectedRows(), m_services.dirs.dataFile(queue::skippedListName(m_services.login)),
                                *m_services.dialogs)) {
        setEntries(q);
    }
    emit refreshRequested();
}

// Goes by the focused entry, not the selection, and does nothing when no entry has the focus.
void QueuePanel::exploreEntryFolder() {
    const int row = focusedRow();
    if (row < 0)
        return;
    platform::exploreFile(*m_services.shell, *m_services.dialogs, entries().at(row), m_supportContact);
}

// Watches two objects: keys come from the list, drops from its viewport. Returning true keeps the
// list from handling the event as well, for instance from moving its focus on Ctrl+Up; what is not
// handled here goes on to the list.
bool QueuePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.queueView && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & Qt::ControlModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            moveFocused(k->key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
        // Return is the key of the main keyboard, Enter the one of the number pad.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            emit openRequested();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            removeSelectedFromQueue();
            return true;
        }
    }
    if (watched == m_ui.queueView->viewport() && dropOnQueue(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The local files a drag carries, in the order the file manager gives them.
static QStringList droppedFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    // Web addresses and other links that are not local files are left out, so a drag with nothing
    // else counts as empty. On Windows C:/jobs/a.dwg becomes C:\jobs\a.dwg.
    for (const QUrl& u : data->urls()) {
        if (u.isLocalFile())
            paths.append(QDir::toNativeSeparators(u.toLocalFile()));
    }
    return paths;
}

// Returns true for the events it has dealt with, refused ones included, so that the list's own
// drop handling does not see them.
bool QueuePanel::dropOnQueue(QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves them.
        auto* e = static_cast<QDropEvent*>(event);
        if (droppedFiles(e->mimeData()).isEmpty() || !acceptDropAsCopy(e))
            e->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return false;
    auto* e = static_cast<QDropEvent*>(event);
    const QStringList paths = droppedFiles(e->mimeData());
    // The files are checked first, so acceptDropAsCopy is not asked about a drag that carries
    // none.
    if (paths.isEmpty() || !acceptDropAsCopy(e)) {
        e->ignore();
        return true;
    }
    // The queue is not changed here; whoever receives the signal decides what the paths add to it.
    emit filesDropped(paths);
    return true;
}

} // namespace app
