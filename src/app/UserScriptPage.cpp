/*
 * Keeps an editor for a user script beside a list of the .scr files in one folder and moves text
 * between the two. Picking, saving and deleting work on m_libraryFolder, so setLibraryFolder has
 * to come before them. m_settings.userScriptModified is the shared unsaved mark: typing sets it
 * through userScriptEdited, a replacing load, a save and a clear reset it, and a replacing load
 * asks before discarding marked text. Loads and clears made here block the editor's signals, so as
 * not to set the mark. Changes of the script name drive the read-only lock on Save and Delete.
 */
#include "app/UserScriptPage.h"

#include "app/PanelParts.h"
#include "base/Settings.h"
#include "batch/PathPieces.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "queue/QueueRefresh.h"
#include "scripts/ScriptLibrary.h"
#include "ui/Named.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace app {

// The buttons under the user script.
constexpr int kEditorButtonTwips = 855;
constexpr int kEditorOpenButtonTwips = 885;
// Room for a name such as "Purge Registered Applications".
constexpr int kScriptNameTwips = 2910;
// The library keeps its width at every size of the window, or more when its contents need it.
constexpr int kLibraryTwips = 4755;
constexpr int kLibraryButtonTwips = 855;

UserScriptPage::UserScriptPage(const base::Services& services, base::Settings& settings, QWidget* parent)
    : QWidget(parent), m_services(services), m_settings(settings) {
    setObjectName(QStringLiteral("userScriptPage"));
    auto* h = new QHBoxLayout(this);
    tight(h);

    auto* editor = new QVBoxLayout;
    m_ui.userScriptEdit = ui::named(new QPlainTextEdit, "userScriptEdit");
    m_ui.userScriptEdit->setToolTip(QStringLiteral("Enter AutoCAD Script (do not include OPEN and QSAVE commands)"));
    m_ui.userScriptEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is no script character; Tab moves on, as in the command boxes.
    m_ui.userScriptEdit->setTabChangesFocus(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    m_ui.userScriptEdit->setFont(mono);
    editor->addWidget(m_ui.userScriptEdit, 1);
    auto* editorButtons = new QHBoxLayout;
    m_ui.clearScriptButton = button("clearScriptButton", QStringLiteral("C&lear"));
    m_ui.undoScriptButton = button("undoScriptButton", QStringLiteral("&Undo"));
    m_ui.openScriptEditorButton = button("openScriptEditorButton", QStringLiteral("&Editor"));
    m_ui.appendPickedScriptCheckBox = checkBox("appendPickedScriptCheckBox", QStringLiteral("Append"));
    captionWidth(m_ui.clearScriptButton, kEditorButtonTwips);
    captionWidth(m_ui.undoScriptButton, kEditorButtonTwips);
    captionWidth(m_ui.openScriptEditorButton, kEditorOpenButtonTwips);
    editorButtons->addWidget(m_ui.clearScriptButton);
    editorButtons->addWidget(m_ui.undoScriptButton);
    editorButtons->addWidget(m_ui.openScriptEditorButton);
    editorButtons->addStretch(1);
    editorButtons->addWidget(m_ui.appendPickedScriptCheckBox);
    editor->addLayout(editorButtons);
    h->addLayout(editor, 1);
    // buildLibrary creates controls that the connects and event filters below use, so it has to
    // run before them.
    h->addWidget(buildLibrary(), 0);

    connect(m_ui.userScriptEdit, &QPlainTextEdit::textChanged, this, &UserScriptPage::userScriptEdited);
    connect(m_ui.clearScriptButton, &QPushButton::clicked, this, &UserScriptPage::clearUserScript);
    connect(m_ui.undoScriptButton, &QPushButton::clicked, m_ui.userScriptEdit, &QPlainTextEdit::undo);
    connect(m_ui.openScriptEditorButton, &QPushButton::clicked, this, &UserScriptPage::editorRequested);
    // Loading hangs on the click, not on the current row: arrow keys move through the list without
    // replacing the script in the editor.
    connect(m_ui.scriptLibraryList, &QListWidget::itemClicked, this, &UserScriptPage::loadLibraryScript);
    // The first click of the two has loaded the script already.
    connect(m_ui.scriptLibraryList, &QListWidget::itemDoubleClicked, this, &UserScriptPage::editorRequested);
    connect(m_ui.saveScriptButton, &QPushButton::clicked, this, &UserScriptPage::saveScriptToLibrary);
    connect(m_ui.deleteScriptButton, &QPushButton::clicked, this, &UserScriptPage::deleteLibraryScript);
    connect(m_ui.scriptNameEdit, &QLineEdit::textChanged, this, &UserScriptPage::scriptNameEdited);
    // clicked comes from the user, not from setChecked, so when scriptNameEdited shows a file's
    // attribute in this box, the attribute is not written back.
    connect(m_ui.scriptReadOnlyCheckBox, &QCheckBox::clicked, this, &UserScriptPage::setScriptReadOnly);
    connect(m_ui.scriptFilterEdit, &QLineEdit::textChanged, this, &UserScriptPage::scriptFilterChanged);
    connect(m_ui.drawingFolderScriptsCheckBox, &QCheckBox::clicked, this, &UserScriptPage::drawingFolderScriptsToggled);
    connect(m_ui.scriptFiltersButton, &QPushButton::clicked, this, &UserScriptPage::filtersRequested);
    connect(m_ui.browseScriptsButton, &QPushButton::clicked, this, &UserScriptPage::browseRequested);
    m_ui.scriptLibraryGroup->installEventFilter(this);
    m_ui.scriptFilterEdit->installEventFilter(this);
}

QWidget* UserScriptPage::buildLibrary() {
    m_ui.scriptLibraryGroup = ui::named(new QGroupBox(QStringLiteral("User-Script List")), "scriptLibraryGroup");
    m_ui.scriptLibraryGroup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* g = new QVBoxLayout(m_ui.scriptLibraryGroup);
    tight(g);
    auto* filterRow = new QHBoxLayout;
    m_ui.scriptFiltersButton = button("scriptFiltersButton", QStringLiteral("Filter"));
    m_ui.scriptFilterEdit = ui::named(new QLineEdit, "scriptFilterEdit");
    m_ui.scriptFilterEdit->setToolTip(QStringLiteral("Show only the scripts whose names contain this text"));
    filterRow->addWidget(m_ui.scriptFiltersButton);
    filterRow->addWidget(m_ui.scriptFilterEdit, 1);
    g->addLayout(filterRow);
    m_ui.scriptLibraryList = ui::named(new QListWidget, "scriptLibraryList");
    g->addWidget(m_ui.scriptLibraryList, 1);
    m_ui.drawingFolderScriptsCheckBox =
        checkBox("drawingFolderScriptsCheckBox", QStringLiteral("Display Scripts found in Drawing Directory"));
    g->addWidget(m_ui.drawingFolderScriptsCheckBox);
    auto* nameRow = new QHBoxLayout;
    m_ui.scriptNameLabel = ui::named(new QLabel(QStringLiteral("User Script Name:")), "scriptNameLabel");
    m_ui.scriptNameEdit = ui::named(new QLineEdit, "scriptNameEdit");
    m_ui.scriptNameEdit->setMinimumWidth(ui::twipsToPixels(kScriptNameTwips, this));
    nameRow->addWidget(m_ui.scriptNameLabel);
    nameRow->addWidget(m_ui.scriptNameEdit, 1);
    g->addLayout(nameRow);
    auto* buttonRow = new QHBoxLayout;
    m_ui.saveScriptButton = button("saveScriptButton", QStringLiteral("&Save"));
    m_ui.deleteScriptButton = button("deleteScriptButton", QStringLiteral("&Delete"));
    m_ui.scriptReadOnlyCheckBox = checkBox("scriptReadOnlyCheckBox", QStringLiteral("Read-Only"));
    m_ui.browseScriptsButton = button("browseScriptsButton", QStringLiteral("&Browse"));
    for (QPushButton* b : {m_ui.saveScriptButton, m_ui.deleteScriptButton, m_ui.browseScriptsButton})
        captionWidth(b, kLibraryButtonTwips);
    buttonRow->addWidget(m_ui.saveScriptButton);
    buttonRow->addWidget(m_ui.deleteScriptButton);
    buttonRow->addWidget(m_ui.scriptReadOnlyCheckBox);
    buttonRow->addWidget(m_ui.browseScriptsButton);
    g->addLayout(buttonRow);
    // Measured last, as the minimum size depends on the contents added above. 4755 twips are 317
    // pixels at 96 dpi: contents needing 300 leave the width at 317, contents needing 340 raise it
    // to 340.
    m_ui.scriptLibraryGroup->setFixedWidth(
        qMax(ui::twipsToPixels(kLibraryTwips, this), m_ui.scriptLibraryGroup->minimumSizeHint().width()));
    return m_ui.scriptLibraryGroup;
}

QString UserScriptPage::script() const {
    return ui::boxText(m_ui.userScriptEdit);
}

QString UserScriptPage::plainScript() const {
    return m_ui.userScriptEdit->toPlainText();
}

// Asked of the document: a copy of a long script on every keystroke would slow typing.
bool UserScriptPage::hasScript() const {
    return !m_ui.userScriptEdit->document()->isEmpty();
}

// Counts as an edit: textChanged marks the script unsaved and sends scriptEdited. A caller that
// does not want this holds the result of suspendEditTracking() around the call. The undo history
// is lost either way.
void UserScriptPage::setScript(const QString& text) {
    m_ui.userScriptEdit->setPlainText(text);
}

// The block lasts as long as the returned object, so the caller has to keep it in a variable; an
// unnamed result is destroyed at once and blocks nothing further. userScriptModified keeps its
// value while the user script box is blocked.
QSignalBlocker UserScriptPage::suspendEditTracking() const {
    return QSignalBlocker(m_ui.userScriptEdit);
}

QString UserScriptPage::scriptName() const {
    return m_ui.scriptNameEdit->text();
}

void UserScriptPage::setScriptName(const QString& name) {
    m_ui.scriptNameEdit->setText(name);
}

void UserScriptPage::clearScriptName() {
    m_ui.scriptNameEdit->clear();
}

void UserScriptPage::setLibraryFolder(const QString& folder) {
    m_libraryFolder = folder;
    refreshLibrary();
}

// The pattern wraps the stored filter: "Purge" gives "*Purge*.scr", an empty filter "**.scr". The
// filter comes from m_settings, not from the box, so scriptFilterChanged stores it there first.
// Clearing the list deletes its items, so the current row is lost and item pointers taken before
// must not be used again.
void UserScriptPage::refreshLibrary() {
    m_ui.scriptLibraryList->clear();
    m_ui.scriptLibraryList->addItems(
        platform::fs::listFiles(m_libraryFolder, QLatin1Char('*') + m_settings.scriptFilter + QLatin1String("*.scr")));
}

QString UserScriptPage::filterText() const {
    return m_ui.scriptFilterEdit->text();
}

void UserScriptPage::setFilterText(const QString& text) {
    m_ui.scriptFilterEdit->setText(text);
}

bool UserScriptPage::showsDrawingFolderScripts() const {
    return m_ui.drawingFolderScriptsCheckBox->isChecked();
}

bool UserScriptPage::appendsPickedScript() const {
    return m_ui.appendPickedScriptCheckBox->isChecked();
}

bool UserScriptPage::readOnlyChecked() const {
    return m_ui.scriptReadOnlyCheckBox->isChecked();
}

void UserScriptPage::applyRefresh(const queue::QueueRefresh& r) {
    queue::applyVerdict(m_ui.saveScriptButton, r.canSaveScript);
    queue::applyVerdict(m_ui.deleteScriptButton, r.canDeleteScript);
}

// Every edit of the user script marks it unsaved.
void UserScriptPage::userScriptEdited() {
    m_settings.userScriptModified = true;
    emit scriptEdited();
}

// Loads the script picked in the library list, or appends it when "Append" is ticked.
void UserScriptPage::loadLibraryScript() {
    QListWidgetItem* item = m_ui.scriptLibraryList->currentItem();
    if (!item)
        return;
    const QString file = item->text();
    const scripts::LoadedScript loaded = scripts::loadScriptFile(platform::path::join(m_libraryFolder, file));
    if (loaded.failure == scripts::LoadFailure::PathMissing) {
        scripts::reportPathMissing(*m_services.dialogs);
        return;
    }
    // Other failures end quietly: the editor, the name and the unsaved mark stay as they were, and
    // no signal goes out.
    if (loaded.failure != scripts::LoadFailure::None)
        return;

    const bool append = m_ui.appendPickedScriptCheckBox->isChecked();
    bool take = true;
    // Only a replacement can lose edits, so appending never asks. After a No the name box gets the
    // focus with its text selected, ready for a name to save the edits under.
    if (m_settings.userScriptModified && !append &&
        !scripts::confirmDiscard(*m_services.dialogs, m_ui.scriptNameEdit->text())) {
        take = false;
        m_ui.scriptNameEdit->setFocus();
        m_ui.scriptNameEdit->selectAll();
    }
    if (take) {
        // Without the block, setPlainText would run userScriptEdited and report the load as an
        // edit. The name box is not blocked: its change has to run scriptNameEdited, which sets
        // "Read-Only", Save and Delete for the new script.
        const QSignalBlocker block(m_ui.userScriptEdit);
        if (!append) {
            m_ui.userScriptEdit->setPlainText(loaded.text);
            m_ui.scriptNameEdit->setText(batch::fileBaseName(file));
        } else if (!m_ui.userScriptEdit->toPlainText().isEmpty()) {
            // The break starts the appended script on a new line: "A" and "B" become "A", a line
            // break, "B". The script name is left as it is, since the text is no longer that of
            // the picked file alone.
            m_ui.userScriptEdit->setPlainText(ui::boxText(m_ui.userScriptEdit) + QLatin1String("\r\n") + loaded.text);
            m_ui.userScriptEdit->moveCursor(QTextCursor::End);
        } else {
            m_ui.userScriptEdit->setPlainText(loaded.text);
        }
        m_settings.userScriptModified = false;
    }
    // Overrides the false set above: appended text counts as unsaved, even in an editor that was
    // empty. The tick serves one pick, so the next click replaces the script again.
    if (append) {
        m_settings.userScriptModified = true;
        m_ui.appendPickedScriptCheckBox->setChecked(false);
    }
    // Sent after a refused discard too, so a listener cannot take it to mean that the editor's
    // text changed.
    emit libraryScriptPicked();
}

void UserScriptPage::saveScriptToLibrary() {
    // Override cursors stack, so each one set needs its own restore on every way out. It is lifted
    // before each dialog, and set again after the second one to match the restore at the end.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = ui::boxText(m_ui.userScriptEdit);
    const QString name = m_ui.scriptNameEdit->text();
    if (!text.isEmpty() && !name.isEmpty()) {
        // A failed save returns before the unsaved mark is cleared, so the edits still count as
        // unsaved.
        if (scripts::saveScriptFile(m_libraryFolder, name, text) != platform::FileError::None) {
            QGuiApplication::restoreOverrideCursor();
            scripts::reportBadName(*m_services.dialogs);
            return;
        }
        const QString copy = scripts::personalCopyPath(m_settings.batchScriptPath, m_services.login);
        // The library file is already written here, so a failing copy does not stop the save. Only
        // a missing path is reported.
        if (scripts::savePersonalCopy(copy, text) == platform::FileError::PathNotFound) {
            QGuiApplication::restoreOverrideCursor();
            scripts::reportBadName(*m_services.dialogs);
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    refreshLibrary();
    m_settings.userScriptModified = false;
    QGuiApplication::restoreOverrideCursor();
}

void UserScriptPage::deleteLibraryScript() {
    QListWidgetItem* item = m_ui.scriptLibraryList->currentItem();
    // A row can be current without being selected; then no row is highlighted as the one to
    // delete, and nothing is deleted.
    if (!item || !item->isSelected())
        return;
    const QString file = item->text();
    if (!scripts::confirmDelete(*m_services.dialogs, file))
        return;
    platform::fs::removeFile(platform::path::join(m_libraryFolder, file));
    // The editor goes with the script it holds. A script under another name, reached by the arrow
    // keys or after a No to the discard question, is not what was deleted, and its edits stay.
    const bool holdsDeleted = m_ui.scriptNameEdit->text().compare(batch::fileBaseName(file), Qt::CaseInsensitive) == 0;
    // The match ignores case, so "purge" in the name box counts as holding "Purge.scr".
    if (holdsDeleted) {
        {
            const QSignalBlocker block(m_ui.userScriptEdit);
            m_ui.userScriptEdit->clear();
        }
        m_ui.scriptNameEdit->clear();
    }
    refreshLibrary();
    if (holdsDeleted)
        m_settings.userScriptModified = false;
}

// Asks nothing, and Undo cannot bring the text back, since clear() empties the undo history too.
// The block keeps scriptEdited from going out; scriptCleared tells listeners instead.
void UserScriptPage::clearUserScript() {
    {
        const QSignalBlocker block(m_ui.userScriptEdit);
        m_ui.userScriptEdit->clear();
    }
    m_ui.scriptNameEdit->clear();
    m_settings.userScriptModified = false;
    emit scriptCleared();
}

// "Read-Only" mirrors the attribute of the named script in the program's own SCRIPTS folder.
void UserScriptPage::scriptNameEdited() {
    // No answer counts as writable. The check runs at every keystroke: with "Purge.scr" the only
    // match and read-only, Save and Delete stay enabled at "Purg" and are disabled at "Purge".
    const std::optional<bool> ro = scripts::libraryReadOnly(m_services.dirs.scripts(), m_ui.scriptNameEdit->text());
    const bool locked = ro.value_or(false);
    {
        const QSignalBlocker block(m_ui.scriptReadOnlyCheckBox);
        m_ui.scriptReadOnlyCheckBox->setChecked(locked);
    }
    m_ui.saveScriptButton->setEnabled(!locked);
    m_ui.deleteScriptButton->setEnabled(!locked);
}

// The name "Purge" stands for Purge.scr in the SCRIPTS folder. With an empty name or no such file
// no attribute is set, yet readOnlyChanged is still sent.
void UserScriptPage::setScriptReadOnly() {
    const QString name = m_ui.scriptNameEdit->text();
    const QString path = platform::path::join(m_services.dirs.scripts(), name + QLatin1String(".scr"));
    if (!name.isEmpty() && platform::fs::fileExists(path))
        platform::fs::setReadOnly(path, m_ui.scriptReadOnlyCheckBox->isChecked());
    emit readOnlyChanged();
}

void UserScriptPage::scriptFilterChanged() {
    m_settings.scriptFilter = m_ui.scriptFilterEdit->text();
    refreshLibrary();
}

bool UserScriptPage::eventFilter(QObject* watched, QEvent* event) {
    // A click on the library's frame itself reads the folder again, for scripts saved since.
    if (watched == m_ui.scriptLibraryGroup && event->type() == QEvent::MouseButtonRelease)
        refreshLibrary();
    // A double click empties the script filter, which lists every script again.
    if (watched == m_ui.scriptFilterEdit && event->type() == QEvent::MouseButtonDblClick) {
        // The clearing reaches the list through textChanged; a box that is already empty sends
        // none, so the folder is not read again.
        m_ui.scriptFilterEdit->clear();
        // Stops the event here, so the box does not also act on the double click by selecting a
        // word.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace app
