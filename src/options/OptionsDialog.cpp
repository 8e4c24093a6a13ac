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

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace options {

namespace {

Qt::CheckState checked(qint16 flag) {
    return flag == 1 ? Qt::Checked : Qt::Unchecked;
}

qint16 flag(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

} // namespace

void OptionsDialog::Form_Load() {
    const base::Settings& m = m_host.members();

    (m.useDefaultScriptPath ? optNormalOutputPath : optAltOutputPath)->setChecked(true);
    chkLT->setChecked(m.autoCadLt);

    tbAutoCadEXE->setText(m.autoCadProgram);
    tbSwitches->setText(m.autoCadSwitches);
    tbScriptDir->setText(m.scriptLibraryFolder);
    Text1->setText(m.defaultBatchScriptPath);
    tbAltOutput->setText(m.otherBatchScriptPath);
    Text2->setText(m.textEditorProgram);

    optLoadOpen[qBound(0, int(m.openMethod), 3)]->setChecked(true);
    tbOpenOther->setText(m.otherOpenCommand);
    chkWarnDoubleSpace->setCheckState(checked(m.warnDoubleSpace));
    chkWarnBlankLine->setCheckState(checked(m.warnBlankLine));
    chkWarnSpaceInBlank->setCheckState(checked(m.warnSpaceInBlank));
    chkWarnLineEndsWithSpace->setCheckState(checked(m.warnTrailingSpace));
    chkWarnFolderNotExist->setCheckState(checked(m.warnMissingFolders));
    chkVerifyFilesInQueue->setCheckState(checked(m.verifyFilesBeforeRun));
    chkScanForRogueTags->setCheckState(checked(m.checkUnreplacedProjectTags));
    chkResourcesStarved->setCheckState(checked(m.warnOpeningMany));
    tbResourceFileLimit->setText(QString::number(m.openManyLimit));
    chkWarnLTLisp->setCheckState(checked(m.warnLispOnLt));
    tbDelay->setText(m.delayMs);
    chkFavorites->setCheckState(checked(m.addFolderToFavoritesOnCreate));

    chkShowPreview->setCheckState(checked(m.previewAtStart));
    chkAutoSortEnabled->setCheckState(checked(m.autoSort));
    optSort[qBound(0, int(m.autoSortKind), 3)]->setChecked(true);
    chkMetaEnable->setCheckState(checked(m.metaCommandsEnabled));
    chkMetaImmediate->setCheckState(checked(m.metaCommandsLive));
    chkAutoMinimize->setCheckState(checked(m.minimizeAfterCreate));
    Check1->setCheckState(checked(m.openScriptAfterCreate));
    chkEnableLogging->setCheckState(checked(m.writeRunLog));

    UpdateButtons();
    SetMenus();
    optScriptDirDefault[m.useOwnScriptLibraryFolder]->setChecked(true);
    tbDelay->setReadOnly(!m.delayEditable);
    chkAutoSortEnabled_Click();
}

void OptionsDialog::showModal() {
    // Centred the first time; afterwards it comes back where the user left it.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
    }
    exec();
}

void OptionsDialog::reject() {}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    hide();
    event->accept();
}

void OptionsDialog::SetMenus() {
    m_host.setLispMenusEnabled(!m_host.members().autoCadLt);
}

void OptionsDialog::UpdateButtons() {
    const bool enabled = chkMetaEnable->isChecked();
    if (!enabled)
        chkMetaImmediate->setChecked(false);
    chkMetaImmediate->setEnabled(enabled);
}

void OptionsDialog::chkLT_Click() {
    const bool lt = chkLT->isChecked();
    optLoadOpen[0]->setText(lt ? QStringLiteral("Use OPEN") : QStringLiteral("Use OPEN (with DBMOD)"));
    optLoadOpen[1]->setText(lt ? QStringLiteral("Use RECOVER") : QStringLiteral("Use RECOVER (with DBMOD)"));
}

void OptionsDialog::chkAutoSortEnabled_Click() {
    for (QRadioButton* b : optSort)
        b->setEnabled(chkAutoSortEnabled->isChecked());
}

bool OptionsDialog::switchesAcceptable(const QString& text) {
    return text.isEmpty() || text.startsWith(QLatin1Char('/'));
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tbSwitches && event->type() == QEvent::FocusOut) {
        // A menu or another program taking the focus is not leaving the box.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            tbSwitches_LostFocus();
    } else if (watched == chkResourcesStarved &&
               (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        placeResourceFileLimit();
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::tbSwitches_LostFocus() {
    if (switchesAcceptable(tbSwitches->text()) || m_switchesRefusalPending)
        return;
    // The message waits until the focus change is over, so that a click that took the focus away
    // is not left half done behind a message box; OK meanwhile does nothing.
    m_switchesRefusalPending = true;
    QTimer::singleShot(0, this, &OptionsDialog::refuseSwitches);
}

void OptionsDialog::refuseSwitches() {
    if (switchesAcceptable(tbSwitches->text())) {
        m_switchesRefusalPending = false;
        return;
    }
    m_host.services().dialogs->inform(QStringLiteral("Switch box must be blank, or contain a valid Switch with "
                                                     "Parameter.\r\n\r\n(See AutoCAD's help for more information on "
                                                     "this feature)"),
                                      base::kProductName, platform::Icon::Warning);
    SSTab1->setCurrentIndex(0);
    tbSwitches->setFocus(Qt::OtherFocusReason);
    // Only now: a click on OK that arrives while the message is up is refused as well.
    m_switchesRefusalPending = false;
}

void OptionsDialog::Label8_Click() {
    m_host.services().shell->openUrl(m_host.links().tesselInfo);
}

// "Other" naming a folder that is not there would leave the script list empty without a word; the
// OK is refused with a message instead, so the user can pick again or go back to the default.
bool OptionsDialog::acceptScriptFolder() {
    const QString folder = tbScriptDir->text();
    if (platform::fs::isDirectory(folder))
        return true;
    m_host.services().dialogs->inform(QStringLiteral("The folder \"%1\" does not exist.\rPlease select another "
                                                     "location for your User Scripts.")
                                          .arg(folder),
                                      QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
    SSTab1->setCurrentIndex(0);
    tbScriptDir->setFocus(Qt::OtherFocusReason);
    return false;
}

// The limit is kept as a 16-bit number: anything else is refused before a single value is taken.
bool OptionsDialog::acceptFileLimit() {
    const QString text = tbResourceFileLimit->text();
    if (text.isEmpty() || base::settings::parseWhole(text, 0, 32767).has_value())
        return true;
    m_host.services().dialogs->inform(QStringLiteral("The number of files must be a whole number from 0 to 32767."),
                                      QStringLiteral("Brixondel Alert"), platform::Icon::Warning);
    SSTab1->setCurrentIndex(1);
    tbResourceFileLimit->setFocus(Qt::OtherFocusReason);
    return false;
}

void OptionsDialog::Command2_Click() {
    if (m_switchesRefusalPending)
        return;
    const base::Services& s = m_host.services();
    base::Settings& m = m_host.members();

    if (optAltOutputPath->isChecked()) {
        const platform::Answer a = s.dialogs->ask(
            QStringLiteral("Your Alternate Output path has been selected as active, are you sure?"),
            QStringLiteral("Really?"), platform::Buttons::YesNo, platform::Icon::Question, platform::Answer::No);
        if (a != platform::Answer::Yes)
            optNormalOutputPath->setChecked(true);
    }

    const bool otherScripts = optScriptDirDefault[1]->isChecked();
    if (otherScripts && tbScriptDir->text().isEmpty())
        return;
    if (otherScripts && !acceptScriptFolder())
        return;
    if (!acceptFileLimit())
        return;

    m.defaultBatchScriptPath = Text1->text();
    m.otherBatchScriptPath = tbAltOutput->text();
    m.autoCadProgram = tbAutoCadEXE->text();
    m.autoCadSwitches = tbSwitches->text();
    m.useOwnScriptLibraryFolder = otherScripts;
    m.scriptLibraryFolder = otherScripts ? tbScriptDir->text() : s.dirs.scripts();
    m_host.setScriptListFolder(m.scriptLibraryFolder);

    m.textEditorProgram = Text2->text();
    m.openScriptAfterCreate = flag(Check1);
    m.addFolderToFavoritesOnCreate = flag(chkFavorites);
    if (tbDelay->text().isEmpty())
        tbDelay->setText(QStringLiteral("2000"));

    m.previewAtStart = flag(chkShowPreview);
    m.autoSort = flag(chkAutoSortEnabled);
    m.minimizeAfterCreate = flag(chkAutoMinimize);
    m.metaCommandsEnabled = flag(chkMetaEnable);
    m.metaCommandsLive = flag(chkMetaImmediate);
    m.warnOpeningMany = flag(chkResourcesStarved);
    if (tbResourceFileLimit->text().isEmpty())
        tbResourceFileLimit->setText(QStringLiteral("10"));
    m.openManyLimit = qint16(base::settings::parseWhole(tbResourceFileLimit->text(), 0, 32767).value_or(10));

    m.checkUnreplacedProjectTags = flag(chkScanForRogueTags);
    m.writeRunLog = flag(chkEnableLogging);
    m.warnBlankLine = flag(chkWarnBlankLine);
    m.warnDoubleSpace = flag(chkWarnDoubleSpace);
    m.warnTrailingSpace = flag(chkWarnLineEndsWithSpace);
    m.warnLispOnLt = flag(chkWarnLTLisp);
    m.warnSpaceInBlank = flag(chkWarnSpaceInBlank);
    m.verifyFilesBeforeRun = flag(chkVerifyFilesInQueue);
    m.warnMissingFolders = flag(chkWarnFolderNotExist);
    m.otherOpenCommand = tbOpenOther->text();
    m.autoCadLt = flag(chkLT);
    if (m.autoCadLt)
        m_host.setTestRunState(false, true);
    else
        m_host.setTestRunState(true, false);

    m.autoSortKind = base::SortKind(qMax(0, m_sortGroup->checkedId()));
    int refused = base::settings::writeKeys(m, base::settings::optionsSwitchesOrder(), *s.store);

    m_host.fillOutputFormats();

    m.useDefaultScriptPath = optNormalOutputPath->isChecked();
    m.batchScriptPath = m.useDefaultScriptPath ? m.defaultBatchScriptPath : m.otherBatchScriptPath;

    m.delayMs = tbDelay->text();
    refused += base::settings::writeKeys(m, base::settings::optionsPathsOrder(), *s.store);

    m.openMethod = base::OpenMethod(qMax(0, m_loadOpenGroup->checkedId()));
    refused += base::settings::writeKeys(m, base::settings::optionsLoadMethodOrder(), *s.store);

    done(QDialog::Accepted);
    SetMenus();

    if (refused > 0) {
        // The options hold for this run; only the next start would miss them.
        s.dialogs->inform(QStringLiteral("%1 of the options could not be stored; they hold until Brixondel "
                                         "closes.")
                              .arg(refused),
                          QStringLiteral("Brixondel Message"), platform::Icon::Warning);
    }
}

void OptionsDialog::writeStartup(const QString& key, const QString& value) {
    m_host.services().store->writeSetting(platform::kAppName, QStringLiteral("Startup"), key, value);
}

void OptionsDialog::cmdResetRegistry_Click() {
    const base::Services& s = m_host.services();
    if (base::resetSettingsStore(*s.store, *s.dialogs)) {
        done(QDialog::Accepted);
        m_host.endWithoutSaving();
    }
}

void OptionsDialog::cmdResetQPPos_Click() {
    for (const QString& prefix : {QStringLiteral("QP"), QStringLiteral("QPQueue")}) {
        writeStartup(prefix + QStringLiteral("Left"), QStringLiteral("1000"));
        writeStartup(prefix + QStringLiteral("Top"), QStringLiteral("1000"));
        writeStartup(prefix + QStringLiteral("Width"), QStringLiteral("1890"));
        writeStartup(prefix + QStringLiteral("Height"), QStringLiteral("4110"));
    }
}

void OptionsDialog::cmdResetSCREditPos_Click() {
    writeStartup(QStringLiteral("SCREditLeft"), QStringLiteral("0"));
    writeStartup(QStringLiteral("SCREditTop"), QStringLiteral("0"));
}

void OptionsDialog::cmdResetAPPPos_Click() {
    m_host.resetMainWindowGeometry();
}

void OptionsDialog::cmdResetDWGPreviewPos_Click() {
    // The options window stays up: hiding a modal window would end it.
    if (m_host.previewVisible())
        m_host.hidePreview();
    writeStartup(QStringLiteral("DWGPreviewLeft"), QStringLiteral("1000"));
    writeStartup(QStringLiteral("DWGPreviewTop"), QStringLiteral("1000"));
}

AutoCadProgramPicker* OptionsDialog::autoCADEXEBrowse() {
    if (!m_autoCADEXEBrowse)
        m_autoCADEXEBrowse = new AutoCadProgramPicker(*this);
    return m_autoCADEXEBrowse;
}

ScriptLibraryFolderPicker* OptionsDialog::browseSCRIPSDir() {
    if (!m_browseSCRIPSDir)
        m_browseSCRIPSDir = new ScriptLibraryFolderPicker(*this);
    return m_browseSCRIPSDir;
}

BatchScriptFolderPicker* OptionsDialog::scrDirSelect() {
    if (!m_scrDirSelect)
        m_scrDirSelect = new BatchScriptFolderPicker(*this);
    return m_scrDirSelect;
}

TextEditorProgramPicker* OptionsDialog::txtEditorDirSelect() {
    if (!m_txtEditorDirSelect)
        m_txtEditorDirSelect = new TextEditorProgramPicker(*this);
    return m_txtEditorDirSelect;
}

void OptionsDialog::cmdBrowseAcadEXE_Click() {
    autoCADEXEBrowse()->showPicker();
}

void OptionsDialog::cmdBrowseSCRIPTSDir_Click() {
    browseSCRIPSDir()->showPicker(this);
}

void OptionsDialog::cmdBrowseSCRDir_Click() {
    scrDirSelect()->showPicker();
}

void OptionsDialog::Command1_Click() {
    txtEditorDirSelect()->showPicker();
}

} // namespace options
