/*
 * Builds the panel in which drawings are found and keeps its lists in step: a drive leads to a
 * folder, and a folder to the files that match the filter. Each change runs down that chain
 * through signals, and the panel then tells its owner with signals of its own. Folders can also be
 * dropped on the folder list, which takes the same path as setFolder(). Favorites, stored filters,
 * the wide browser and QuickPick are only requested here; the owner carries them out.
 */
#include "app/FileSelectorPanel.h"

#include "app/PanelParts.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "queue/FileSelector.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/Named.h"
#include "ui/SplitterBar.h"
#include "ui/Twips.h"

#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

// The column is as wide as it has always been, or as today's fonts need for the buttons across
// its top.
constexpr int kSelectorWidthTwips = 2747;
constexpr int kSelectorLeastPixels = 228;

FileSelectorPanel::FileSelectorPanel(const base::Services& services, const QString& supportContact, QWidget* parent)
    : QGroupBox(QStringLiteral("Drawing File Selector"), parent), m_services(services),
      m_supportContact(supportContact) {
    setObjectName(QStringLiteral("fileSelectorGroup"));
    // A twip is 1/1440 inch, so 2747 twips are about 183 pixels at 96 dots per inch, and the least
    // width of 228 wins. At 144 dots per inch they come to about 275, and the twips win.
    setFixedWidth(qMax(ui::twipsToPixels(kSelectorWidthTwips, this), kSelectorLeastPixels));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);

    auto* top = new QHBoxLayout;
    m_ui.wideBrowserButton = button("wideBrowserButton", QStringLiteral("&W"));
    m_ui.favoritesButton = button("favoritesButton", QStringLiteral("&Favorites"));
    m_ui.addFavoriteButton = button("addFavoriteButton", QStringLiteral("&Add"));
    m_ui.wideBrowserButton->setToolTip(QStringLiteral("Wide Directory Browser"));
    m_ui.addFavoriteButton->setToolTip(QStringLiteral("Add the current directory to your Favorites"));
    // The short captions give way, so that "Favorites" keeps a button of the usual width.
    for (QPushButton* b : {m_ui.wideBrowserButton, m_ui.addFavoriteButton})
        captionWidth(b, 0);
    top->addWidget(m_ui.wideBrowserButton);
    top->addWidget(m_ui.favoritesButton, 1);
    top->addWidget(m_ui.addFavoriteButton);
    v->addLayout(top);

    m_ui.driveList = ui::named(new ui::DriveList, "driveList");
    m_ui.driveList->setToolTip(QStringLiteral("Select drive"));
    v->addWidget(m_ui.driveList);

    m_ui.folderFilesSplitter = ui::named(new ui::SplitterBar(Qt::Vertical), "folderFilesSplitter");
    // Neither half can be dragged shut, so the folders and the files both stay in view.
    m_ui.folderFilesSplitter->setChildrenCollapsible(false);
    m_ui.folderFilesSplitter->setHandleWidth(6);
    m_ui.folderList = ui::named(new ui::FolderList, "folderList");
    m_ui.folderList->setToolTip(
        QStringLiteral("Manually Select directory or DRAG and DROP Directory from Windows EXPLORER"));
    m_ui.folderList->setAcceptDrops(true);
    m_ui.folderFilesSplitter->addWidget(m_ui.folderList);

    auto* lower = new QWidget;
    auto* lv = new QVBoxLayout(lower);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = new QHBoxLayout;
    m_ui.drawingFiltersButton = button("drawingFiltersButton", QStringLiteral("Filter"));
    m_ui.drawingFiltersButton->setToolTip(QStringLiteral("Store your filters"));
    m_ui.drawingFilterEdit = ui::named(new QLineEdit, "drawingFilterEdit");
    filterRow->addWidget(m_ui.drawingFiltersButton);
    filterRow->addWidget(m_ui.drawingFilterEdit, 1);
    lv->addLayout(filterRow);
    m_ui.drawingFileList = ui::named(new ui::FileList, "drawingFileList");
    m_ui.drawingFileList->setToolTip(QStringLiteral("Select files using Drag, SHIFT and CTRL"));
    lv->addWidget(m_ui.drawingFileList, 1);
    m_ui.folderFilesSplitter->addWidget(lower);
    // Added height goes to the lower half with the files, while the folder list keeps its own.
    m_ui.folderFilesSplitter->setStretchFactor(0, 0);
    m_ui.folderFilesSplitter->setStretchFactor(1, 1);
    v->addWidget(m_ui.folderFilesSplitter, 1);

    auto* bottom = new QHBoxLayout;
    m_ui.quickPickButton = button("quickPickButton", QStringLiteral("&QuickPick"));
    m_ui.exploreFolderButton = button("exploreFolderButton", QStringLiteral("E&xplore"));
    bottom->addWidget(m_ui.quickPickButton);
    bottom->addWidget(m_ui.exploreFolderButton);
    v->addLayout(bottom);

    connect(m_ui.driveList, &ui::DriveList::driveChanged, this, &FileSelectorPanel::driveChanged);
    connect(m_ui.folderList, &ui::FolderList::pathChanged, this, &FileSelectorPanel::listFolderFiles);
    // Clicking a folder reads its files afresh, straight from list to list, without folderChanged
    // being sent by this connection.
    connect(m_ui.folderList, &ui::FolderList::folderClicked, m_ui.drawingFileList, &ui::FileList::refresh);
    // Drops land on the list's viewport, not on the list itself.
    m_ui.folderList->viewport()->installEventFilter(this);
    // This signal also comes when the program sets the text, so setFilterText() has the same
    // effect as typing, and the files are filtered anew at each change.
    connect(m_ui.drawingFilterEdit, &QLineEdit::textChanged, this, &FileSelectorPanel::drawingFilterChanged);
    connect(m_ui.drawingFileList, &ui::FileList::picked, this, &FileSelectorPanel::filePicked);
    connect(m_ui.drawingFileList, &ui::FileList::fileActivated, this, &FileSelectorPanel::openDrawingFile);
    connect(m_ui.drawingFileList, &ui::FileList::insertPressed, this, &FileSelectorPanel::insertPressed);
    connect(m_ui.exploreFolderButton, &QPushButton::clicked, this, &FileSelectorPanel::exploreSelectorFolder);
    connect(m_ui.favoritesButton, &QPushButton::clicked, this, &FileSelectorPanel::favoritesRequested);
    connect(m_ui.addFavoriteButton, &QPushButton::clicked, this, &FileSelectorPanel::addFavoriteRequested);
    connect(m_ui.wideBrowserButton, &QPushButton::clicked, this, &FileSelectorPanel::wideBrowserRequested);
    connect(m_ui.drawingFiltersButton, &QPushButton::clicked, this, &FileSelectorPanel::drawingFiltersRequested);
    connect(m_ui.quickPickButton, &QPushButton::clicked, this, &FileSelectorPanel::quickPickRequested);
}

// The folder chosen in the folder list. listedFolder() asks the file list instead, whose folder is
// set from this one in listFolderFiles().
QString FileSelectorPanel::folder() const {
    return m_ui.folderList->path();
}

QString FileSelectorPanel::drive() const {
    return m_ui.driveList->drive();
}

// The drive goes first: if that sets off driveChanged(), the folder list is put at the top of the
// drive, and the folder set afterwards is the one that stays. The other way round, D:\JOBS\TOWER
// could end up as D:\.
void FileSelectorPanel::setFolder(const QString& folder) {
    m_ui.driveList->setDrive(platform::path::root(folder));
    m_ui.folderList->setPath(folder);
}

QString FileSelectorPanel::filterText() const {
    return m_ui.drawingFilterEdit->text();
}

void FileSelectorPanel::setFilterText(const QString& text) {
    m_ui.drawingFilterEdit->setText(text);
}

QString FileSelectorPanel::filePattern() const {
    return m_ui.drawingFileList->pattern();
}

// Goes to the file list alone. The filter box keeps its text and filterChanged isn't sent, so
// filePattern() and filterText() can differ afterwards.
void FileSelectorPanel::setFilePattern(const QString& pattern) {
    m_ui.drawingFileList->setPattern(pattern);
}

QString FileSelectorPanel::listedFolder() const {
    return m_ui.drawingFileList->path();
}

int FileSelectorPanel::fileCount() const {
    return m_ui.drawingFileList->count();
}

// Bare names in the order of the list; listedFolder() gives the folder they belong to.
QStringList FileSelectorPanel::fileNames() const {
    QStringList all;
    for (int i = 0; i < m_ui.drawingFileList->count(); ++i)
        all.append(m_ui.drawingFileList->fileName(i));
    return all;
}

QStringList FileSelectorPanel::selectedFileNames() const {
    return m_ui.drawingFileList->selectedFileNames();
}

QString FileSelectorPanel::focusedFilePath() const {
    const QString name = m_ui.drawingFileList->focusedFileName();
    // Empty when no file has the focus. The path is built on the file list's own folder, since
    // that is where the name was read.
    return name.isEmpty() ? QString() : queue::selectorFilePath(m_ui.drawingFileList->path(), name);
}

void FileSelectorPanel::refreshFiles() {
    m_ui.drawingFileList->refresh();
}

void FileSelectorPanel::driveChanged() {
    const QString drive = m_ui.driveList->drive();
    // The check comes before the folder list is pointed at the drive, so that a drive that doesn't
    // respond is never opened there.
    if (!queue::driveResponds(drive, *m_services.dialogs)) {
        // The folder list goes along, so that the two lists show the same drive.
        setFolder(platform::path::systemDrive());
        return;
    }
    m_ui.folderList->setPath(drive);
}

void FileSelectorPanel::listFolderFiles() {
    // The files are listed before the signal goes out, so a receiver called directly finds
    // fileNames() and listedFolder() already at the new folder.
    m_ui.drawingFileList->setPath(m_ui.folderList->path());
    emit folderChanged(m_ui.folderList->path());
}

// A mouse button released on the panel itself, such as on its margin, reads the files again.
// Override cursors are stacked, so each one set needs its own restore.
void FileSelectorPanel::mouseReleaseEvent(QMouseEvent* event) {
    QGroupBox::mouseReleaseEvent(event);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_ui.drawingFileList->refresh();
    QGuiApplication::restoreOverrideCursor();
}

void FileSelectorPanel::drawingFilterChanged() {
    // The list takes the pattern first, so that receivers of the signal see files that already
    // match it.
    m_ui.drawingFileList->setPattern(m_ui.drawingFilterEdit->text());
    emit filterChanged(m_ui.drawingFilterEdit->text());
}

void FileSelectorPanel::openDrawingFile() {
    const QString name = m_ui.drawingFileList->focusedFileName();
    // The list may be empty or have no focused file, and then there is nothing to open.
    if (name.isEmpty())
        return;
    queue::openSelectorFile(*m_services.shell, *m_services.dialogs, m_ui.drawingFileList->path(), name,
                            m_supportContact);
}

void FileSelectorPanel::exploreSelectorFolder() {
    platform::exploreFolder(*m_services.shell, *m_services.dialogs, m_ui.folderList->path(), m_supportContact);
}

bool FileSelectorPanel::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the event from the list. Only drags and drops that dropFolder() deals
    // with end here; painting, clicks and the rest go on as usual.
    if (watched == m_ui.folderList->viewport() && dropFolder(event))
        return true;
    return QGroupBox::eventFilter(watched, event);
}

// Folders dragged from the file manager onto the folder list.
bool FileSelectorPanel::dropFolder(QEvent* event) {
    // Both drag events derive from QDropEvent, so one cast serves for the two. The answer is true
    // even for a refused drag, which keeps the folder list from applying its own rules to it.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        // A drag without URLs, such as plain text, is turned down before acceptDropAsCopy() is
        // asked.
        if (!e->mimeData()->hasUrls() || !acceptDropAsCopy(e))
            e->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        if (!acceptDropAsCopy(e)) {
            e->ignore();
            return true;
        }
        QStringList paths;
        for (const QUrl& u : e->mimeData()->urls()) {
            // Web addresses are passed over. Qt gives local paths with forward slashes, so on
            // Windows C:/Jobs becomes C:\Jobs here.
            if (u.isLocalFile())
                paths.append(QDir::toNativeSeparators(u.toLocalFile()));
        }
        const QString folder = queue::droppedFolder(paths);
        // When the dropped items yield no folder, the panel stays where it is.
        if (!folder.isEmpty()) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            setFolder(folder);
            QGuiApplication::restoreOverrideCursor();
        }
        // Sent after each accepted drop, even one that yielded no folder. When there was one, it
        // is already set, so the receiver can read it with folder().
        emit folderDropped();
        return true;
    }
    return false;
}

} // namespace app
