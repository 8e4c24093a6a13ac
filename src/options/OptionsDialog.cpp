/*
 * Edits the program's settings in a modal window: loadFromSettings copies the host's settings into
 * the controls, and acceptOptions copies them back and writes them to the store. In between, the
 * controls are only a draft, which the pickers also write into. Small slots keep dependent
 * controls in step, and an event filter checks the switches box when it loses the focus. The reset
 * slots bypass the draft and act at once on the store or the host. The caller has to run
 * loadFromSettings before showModal, which does not fill the controls itself.
 */
#include "options/OptionsDialog.h"

#include "base/Links.h"
#include "base/Services.h"
#include "base/Settings.h"
#include "base/SettingsKeys.h"
#include "base/SettingsSave.h"
#include "base/Version.h"
#include "options/AutoCadProgramPicker.h"
#include "options/BatchScriptFolderPicker.h"
#include "options/OptionsHost.h"
#include "options/ScriptLibraryFolderPicker.h"
#include "options/TextEditorProgramPicker.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "ui/Placement.h"
#include "ui/TextBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace options {

OptionsDialog::OptionsDialog(OptionsHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral(" Brixondel Options"));
    // A fixed dialog with a title but no minimize, maximize or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Has to come first: the connections and event filters below use the widgets right away.
    buildPages(this);

    connect(okButton, &QPushButton::clicked, this, &OptionsDialog::acceptOptions);
    // The design captions stay until the box first changes.
    connect(autoCadLtCheckBox, &QCheckBox::toggled, this, &OptionsDialog::updateOpenMethodCaptions);
    connect(metaCommandsCheckBox, &QCheckBox::toggled, this, &OptionsDialog::updateLiveMetaCheckBox);
    connect(autoSortCheckBox, &QCheckBox::toggled, this, &OptionsDialog::updateAutoSortRadios);
    connect(browseAutoCadButton, &QPushButton::clicked, this, &OptionsDialog::browseAutoCadProgram);
    connect(browseScriptLibraryButton, &QPushButton::clicked, this, &OptionsDialog::browseScriptLibraryFolder);
    connect(browseBatchScriptFolderButton, &QPushButton::clicked, this, &OptionsDialog::browseBatchScriptFolder);
    connect(browseTextEditorButton, &QPushButton::clicked, this, &OptionsDialog::browseTextEditorProgram);
    connect(tesselInfoLabel, &QLabel::linkActivated, this, &OptionsDialog::showTesselInfo);
    connect(resetSettingsButton, &QPushButton::clicked, this, &OptionsDialog::resetAllSettings);
    connect(resetQuickPicksButton, &QPushButton::clicked, this, &OptionsDialog::resetQuickPickPositions);
    connect(resetScriptEditorButton, &QPushButton::clicked, this, &OptionsDialog::resetScriptEditorPosition);
    connect(resetMainWindowButton, &QPushButton::clicked, this, &OptionsDialog::resetMainWindowPosition);
    connect(resetPreviewButton, &QPushButton::clicked, this, &OptionsDialog::resetPreviewPosition);
    // Both widgets are watched through eventFilter, which spares a subclass for each.
    switchesEdit->installEventFilter(this);
    warnOpeningManyCheckBox->installEventFilter(this);
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::loadFromSettings() {
    const base::Settings& m = m_host.settings();

    (m.useDefaultScriptPath ? defaultBatchScriptRadio : otherBatchScriptRadio)->setChecked(true);
    // If this changes the box, toggled fires and updateOpenMethodCaptions sets the captions to
    // match.
    autoCadLtCheckBox->setChecked(m.autoCadLt);

    autoCadProgramEdit->setText(m.autoCadProgram);
    switchesEdit->setText(m.autoCadSwitches);
    scriptLibraryFolderEdit->setText(m.scriptLibraryFolder);
    defaultBatchScriptEdit->setText(m.defaultBatchScriptPath);
    otherBatchScriptEdit->setText(m.otherBatchScriptPath);
    textEditorEdit->setText(m.textEditorProgram);

    // The stored number is used as an array index, so it is held to 0 to 3: a stored 7 selects
    // radio 3, a negative one radio 0.
    openMethodRadios[qBound(0, int(m.openMethod), 3)]->setChecked(true);
    otherOpenCommandEdit->setText(m.otherOpenCommand);
    warnDoubleSpaceCheckBox->setChecked(m.warnDoubleSpace);
    warnBlankLineCheckBox->setChecked(m.warnBlankLine);
    warnSpaceInBlankCheckBox->setChecked(m.warnSpaceInBlank);
    warnTrailingSpaceCheckBox->setChecked(m.warnTrailingSpace);
    warnMissingFoldersCheckBox->setChecked(m.warnMissingFolders);
    verifyFilesCheckBox->setChecked(m.verifyFilesBeforeRun);
    warnUnreplacedTagsCheckBox->setChecked(m.checkUnreplacedProjectTags);
    warnOpeningManyCheckBox->setChecked(m.warnOpeningMany);
    openManyLimitEdit->setText(QString::number(m.openManyLimit));
    warnLispOnLtCheckBox->setChecked(m.warnLispOnLt);
    delayEdit->setText(m.delayMs);
    addToFavoritesCheckBox->setChecked(m.addFolderToFavoritesOnCreate);

    previewAtStartCheckBox->setChecked(m.previewAtStart);
    autoSortCheckBox->setChecked(m.autoSort);
    autoSortRadios[qBound(0, int(m.autoSortKind), 3)]->setChecked(true);
    metaCommandsCheckBox->setChecked(m.metaCommandsEnabled);
    liveMetaCheckBox->setChecked(m.metaCommandsLive);
    minimizeAfterCreateCheckBox->setChecked(m.minimizeAfterCreate);
    openScriptAfterCreateCheckBox->setChecked(m.openScriptAfterCreate);
    runLogCheckBox->setChecked(m.writeRunLog);

    // Called outright, because toggled fires only when a box really changes. It also has to follow
    // the loading of both boxes: a stored live option is unticked here if meta commands are off.
    updateLiveMetaCheckBox();
    updateLispMenus();
    // The bool serves as the index: false ticks radio 0, the default folder, and true ticks radio
    // 1, the user's own folder.
    scriptFolderRadios[m.useOwnScriptLibraryFolder]->setChecked(true);
    delayEdit->setReadOnly(!m.delayEditable);
    // Needed even though toggled is connected: if the box already had the stored state, no signal
    // came and the radios would keep their old enabled state.
    updateAutoSortRadios();
}

void OptionsDialog::showModal() {
    // Centred the first time; afterwards it comes back where the user left it.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
    }
    // Blocks until the window is hidden or done() is called.
    exec();
}

// QDialog calls this for Esc; doing nothing keeps the window open, so that a stray key does not
// throw away the edits.
void OptionsDialog::reject() {}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    // Closing by the window system, such as Alt+F4, is refused. A close() from the program hides
    // the window, which ends exec() without taking any value from the controls.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    hide();
    event->accept();
}

// Reads the stored setting and not the check box, so a tick that has not been accepted leaves the
// menus alone. After a change it must run once m.autoCadLt is set, as acceptOptions does.
void OptionsDialog::updateLispMenus() {
    m_host.setLispMenusEnabled(!m_host.settings().autoCadLt);
}

void OptionsDialog::updateLiveMetaCheckBox() {
    const bool enabled = metaCommandsCheckBox->isChecked();
    // The live option depends on meta commands, so switching those off also unticks it; switching
    // them on again enables the box but does not bring the tick back.
    if (!enabled)
        liveMetaCheckBox->setChecked(false);
    liveMetaCheckBox->setEnabled(enabled);
}

// Only the first two methods have a caption that depends on the LT box; the other two radios keep
// theirs.
void OptionsDialog::updateOpenMethodCaptions() {
    const bool lt = autoCadLtCheckBox->isChecked();
    openMethodRadios[0]->setText(lt ? QStringLiteral("Use OPEN") : QStringLiteral("Use OPEN (with DBMOD)"));
    openMethodRadios[1]->setText(lt ? QStringLiteral("Use RECOVER") : QStringLiteral("Use RECOVER (with DBMOD)"));
}

void OptionsDialog::updateAutoSortRadios() {
    for (QRadioButton* b : autoSortRadios)
        b->setEnabled(autoSortCheckBox->isChecked());
}

// Looks at the first character only: "" and "/x" pass, while "x" and " /x" with a leading space
// are refused.
bool OptionsDialog::switchesAcceptable(const QString& text) {
    return text.isEmpty() || text.startsWith(QLatin1Char('/'));
}

// Sees the events of the two watched widgets before they do. It only reacts and then passes the
// event on, so the widgets still handle it as usual.
bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == switchesEdit && event->type() == QEvent::FocusOut) {
        // A menu or another program taking the focus is not leaving the box.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            switchesFocusLost();
    } else if (watched == warnOpeningManyCheckBox &&
               (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        // These are the events after which the check box may have another size or look, so the
        // placement that goes with it is worked out again.
        placeOpenManyLimit();
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::switchesFocusLost() {
    if (switchesAcceptable(switchesEdit->text()) || m_switchesRefusalPending)
        return;
    // The message waits until the focus change is over, so that a click that took the focus away
    // is not left half done behind a message box; OK meanwhile does nothing.
    m_switchesRefusalPending = true;
    // A zero timer fires once control is back in the event loop. The pending flag set above keeps
    // a second loss of focus from queueing a second message.
    QTimer::singleShot(0, this, &OptionsDialog::refuseSwitches);
}

void OptionsDialog::refuseSwitches() {
    // The text may have been corrected between the loss of focus and this call; then the flag is
    // cleared without a message. Each way out must clear it, or acceptOptions would go on
    // returning at once.
    if (switchesAcceptable(switchesEdit->text())) {
        m_switchesRefusalPending = false;
        return;
    }
    m_host.services().dialogs->inform(QStringLiteral("Switch box must be blank, or contain a valid Switch with "
                                                     "Parameter.\r\n\r\n(See AutoCAD's help for more information on "
                                                     "this feature)"),
                                      base::kProductName, platform::Icon::Warning);
    // The page has to be in front before its box can take the focus.
    optionTabs->setCurrentIndex(0);
    switchesEdit->setFocus(Qt::OtherFocusReason);
    // Only now: a click on OK that arrives while the message is up is refused as well.
    m_switchesRefusalPending = false;
}

void OptionsDialog::showTesselInfo() {
    m_host.services().shell->openUrl(m_host.links().tesselInfo);
}

// "Other" naming a folder that is not there would leave the script list empty without a word; the
// OK is refused with a message instead, so the user can pick again or go back to the default.
bool OptionsDialog::acceptScriptFolder() {
    // Called by acceptOptions only when the user's own folder is selected and the box is not
    // empty.
    const QString folder = scriptLibraryFolderEdit->text();
    if (platform::fs::isDirectory(folder))
        return true;
    m_host.services().dialogs->inform(QStringLiteral("The folder \"%1\" does not exist.\rPlease select another "
                                                     "location for your User Scripts.")
                                          .arg(folder),
                                      QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
    optionTabs->setCurrentIndex(0);
    scriptLibraryFolderEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

// The limit is kept as a 16-bit number: anything else is refused before a single value is taken.
bool OptionsDialog::acceptFileLimit() {
    // An empty box passes, because acceptOptions fills in 10 later. "0" and "32767" are accepted;
    // "32768" is refused, and the user is taken back to the box.
    const QString text = openManyLimitEdit->text();
    if (text.isEmpty() || base::settings::parseWhole(text, 0, 32767).has_value())
        return true;
    m_host.services().dialogs->inform(QStringLiteral("The number of files must be a whole number from 0 to 32767."),
                                      QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
    optionTabs->setCurrentIndex(1);
    openManyLimitEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

// Runs in two stages. First come the question and the checks, any of which can return with the
// window still open and the settings untouched. Then the values are copied into the settings and
// written in three groups, and the window closes. A new check belongs in the first stage, or a
// refusal would leave the settings half changed.
void OptionsDialog::acceptOptions() {
    if (m_switchesRefusalPending)
        return;
    const base::Services& s = m_host.services();
    base::Settings& m = m_host.settings();

    if (otherBatchScriptRadio->isChecked()) {
        const platform::Answer a = s.dialogs->ask(
            QStringLiteral("Your Alternate Output path has been selected as active, are you sure?"),
            QStringLiteral("Really?"), platform::Buttons::YesNo, platform::Icon::Question, platform::Answer::No);
        // Any answer but Yes switches back to the default path and OK carries on; the radio is
        // read again further down, so the change counts.
        if (a != platform::Answer::Yes)
            defaultBatchScriptRadio->setChecked(true);
    }

    const bool otherScripts = scriptFolderRadios[1]->isChecked();
    if (otherScripts && scriptLibraryFolderEdit->text().isEmpty())
        return;
    if (otherScripts && !acceptScriptFolder())
        return;
    if (!acceptFileLimit())
        return;

    // From here on the host's settings object is changed and there is no way back.
    m.defaultBatchScriptPath = defaultBatchScriptEdit->text();
    m.otherBatchScriptPath = otherBatchScriptEdit->text();
    m.autoCadProgram = autoCadProgramEdit->text();
    m.autoCadSwitches = switchesEdit->text();
    m.useOwnScriptLibraryFolder = otherScripts;
    // With the default chosen, the text in the folder box is ignored and the program's own scripts
    // folder is stored in its place.
    m.scriptLibraryFolder = otherScripts ? scriptLibraryFolderEdit->text() : s.dirs.scripts();
    m_host.setScriptListFolder(m.scriptLibraryFolder);

    m.textEditorProgram = textEditorEdit->text();
    m.openScriptAfterCreate = openScriptAfterCreateCheckBox->isChecked();
    m.addFolderToFavoritesOnCreate = addToFavoritesCheckBox->isChecked();
    // An empty delay becomes 2000. The box itself is filled, because m.delayMs is read from it
    // further down.
    if (delayEdit->text().isEmpty())
        delayEdit->setText(QStringLiteral("2000"));

    m.previewAtStart = previewAtStartCheckBox->isChecked();
    m.autoSort = autoSortCheckBox->isChecked();
    m.minimizeAfterCreate = minimizeAfterCreateCheckBox->isChecked();
    m.metaCommandsEnabled = metaCommandsCheckBox->isChecked();
    m.metaCommandsLive = liveMetaCheckBox->isChecked();
    m.warnOpeningMany = warnOpeningManyCheckBox->isChecked();
    if (openManyLimitEdit->text().isEmpty())
        openManyLimitEdit->setText(QStringLiteral("10"));
    // acceptFileLimit has already held the number to 0 to 32767, the upper end of a qint16, so the
    // cast loses nothing. The 10 matches the value put into an empty box.
    m.openManyLimit = qint16(base::settings::parseWhole(openManyLimitEdit->text(), 0, 32767).value_or(10));

    m.checkUnreplacedProjectTags = warnUnreplacedTagsCheckBox->isChecked();
    m.writeRunLog = runLogCheckBox->isChecked();
    m.warnBlankLine = warnBlankLineCheckBox->isChecked();
    m.warnDoubleSpace = warnDoubleSpaceCheckBox->isChecked();
    m.warnTrailingSpace = warnTrailingSpaceCheckBox->isChecked();
    m.warnLispOnLt = warnLispOnLtCheckBox->isChecked();
    m.warnSpaceInBlank = warnSpaceInBlankCheckBox->isChecked();
    m.verifyFilesBeforeRun = verifyFilesCheckBox->isChecked();
    m.warnMissingFolders = warnMissingFoldersCheckBox->isChecked();
    m.otherOpenCommand = otherOpenCommandEdit->text();
    m.autoCadLt = autoCadLtCheckBox->isChecked();
    if (m.autoCadLt)
        m_host.setTestRunState(false, true);
    else
        m_host.setTestRunState(true, false);

    // checkedId() is -1 when no radio is ticked; qMax turns that into kind 0.
    m.autoSortKind = base::SortKind(qMax(0, m_sortGroup->checkedId()));
    // writeKeys reads from m, so a value has to be assigned before the group that contains it is
    // written. The returned counts add up over the three calls and decide on the message at the
    // end.
    int refused = base::settings::writeKeys(m, base::settings::optionsSwitchesOrder(), *s.store);

    m_host.fillOutputFormats();

    m.useDefaultScriptPath = defaultBatchScriptRadio->isChecked();
    // The path in use is derived from the choice: default ticked takes the first box's path,
    // otherwise the second's. Both paths stay stored, so switching back later loses neither.
    m.batchScriptPath = m.useDefaultScriptPath ? m.defaultBatchScriptPath : m.otherBatchScriptPath;

    m.delayMs = delayEdit->text();
    refused += base::settings::writeKeys(m, base::settings::optionsPathsOrder(), *s.store);

    // As with the sort kind, no ticked radio (-1) becomes method 0.
    m.openMethod = base::OpenMethod(qMax(0, m_openMethodGroup->checkedId()));
    refused += base::settings::writeKeys(m, base::settings::optionsLoadMethodOrder(), *s.store);

    // Hides the window and marks exec() to end, but this slot still runs to its end first. The
    // menus therefore follow the new LT setting, and a message about refused values appears with
    // the options already gone.
    done(QDialog::Accepted);
    updateLispMenus();

    if (refused > 0) {
        // The options hold for this run; only the next start would miss them.
        s.dialogs->inform(QStringLiteral("%1 of the options could not be stored; they hold until Brixondel "
                                         "closes.")
                              .arg(refused),
                          QStringLiteral("Brixondel Message"), platform::Icon::Warning);
    }
}

// Writes straight to the store under "Startup", without going through the host's settings object.
void OptionsDialog::writeStartup(const QString& key, const QString& value) {
    m_host.services().store->writeSetting(platform::kAppName, QStringLiteral("Startup"), key, value);
}

void OptionsDialog::resetAllSettings() {
    const base::Services& s = m_host.services();
    // When the reset does not go through, the options window simply stays open. Otherwise it
    // closes first, and then the host is told to end without saving, since a save would put the
    // old values back.
    if (base::resetSettingsStore(*s.store, *s.dialogs)) {
        done(QDialog::Accepted);
        m_host.endWithoutSaving();
    }
}

void OptionsDialog::resetQuickPickPositions() {
    // Two sets of four keys are written, from "QPLeft" to "QPHeight" and from "QPQueueLeft" to
    // "QPQueueHeight".
    for (const QString& prefix : {QStringLiteral("QP"), QStringLiteral("QPQueue")}) {
        writeStartup(prefix + QStringLiteral("Left"), QStringLiteral("1000"));
        writeStartup(prefix + QStringLiteral("Top"), QStringLiteral("1000"));
        writeStartup(prefix + QStringLiteral("Width"), QStringLiteral("1890"));
        writeStartup(prefix + QStringLiteral("Height"), QStringLiteral("4110"));
    }
}

// Only the position is reset; no width or height is written.
void OptionsDialog::resetScriptEditorPosition() {
    writeStartup(QStringLiteral("SCREditLeft"), QStringLiteral("0"));
    writeStartup(QStringLiteral("SCREditTop"), QStringLiteral("0"));
}

// Unlike the other position resets this goes through the host, and nothing is written to the store
// here.
void OptionsDialog::resetMainWindowPosition() {
    m_host.resetMainWindowGeometry();
}

void OptionsDialog::resetPreviewPosition() {
    // The options window stays up: hiding a modal window would end it.
    if (m_host.previewVisible())
        m_host.hidePreview();
    // Written after the preview has been hidden, so these values are the last that this slot
    // leaves in the store.
    writeStartup(QStringLiteral("DWGPreviewLeft"), QStringLiteral("1000"));
    writeStartup(QStringLiteral("DWGPreviewTop"), QStringLiteral("1000"));
}

// The four pickers are created at first use and then reused, so whatever a constructor sets up
// happens once in the life of this window.
AutoCadProgramPicker* OptionsDialog::autoCadProgramPicker() {
    if (!m_autoCadProgramPicker)
        m_autoCadProgramPicker = new AutoCadProgramPicker(*this);
    return m_autoCadProgramPicker;
}

ScriptLibraryFolderPicker* OptionsDialog::scriptLibraryFolderPicker() {
    if (!m_scriptLibraryFolderPicker)
        m_scriptLibraryFolderPicker = new ScriptLibraryFolderPicker(*this);
    return m_scriptLibraryFolderPicker;
}

// The constructor takes the starting drive from the program box, so a program chosen after the
// first use does not move this picker to another drive.
BatchScriptFolderPicker* OptionsDialog::batchScriptFolderPicker() {
    if (!m_batchScriptFolderPicker)
        m_batchScriptFolderPicker = new BatchScriptFolderPicker(*this);
    return m_batchScriptFolderPicker;
}

TextEditorProgramPicker* OptionsDialog::textEditorProgramPicker() {
    if (!m_textEditorProgramPicker)
        m_textEditorProgramPicker = new TextEditorProgramPicker(*this);
    return m_textEditorProgramPicker;
}

// The picker puts its result into the text boxes of this window; the settings get it only through
// acceptOptions.
void OptionsDialog::browseAutoCadProgram() {
    autoCadProgramPicker()->showPicker();
}

void OptionsDialog::browseScriptLibraryFolder() {
    scriptLibraryFolderPicker()->showPicker(this);
}

// Which of the two output boxes is filled depends on the radio ticked at the moment the folder is
// taken.
void OptionsDialog::browseBatchScriptFolder() {
    batchScriptFolderPicker()->showPicker();
}

void OptionsDialog::browseTextEditorProgram() {
    textEditorProgramPicker()->showPicker();
}

} // namespace options
