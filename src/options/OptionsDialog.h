#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace options {
class OptionsHost;
class AutoCadProgramPicker;
class ScriptLibraryFolderPicker;
class BatchScriptFolderPicker;
class TextEditorProgramPicker;

// " Brixondel Options": the program-wide options. Created once while the main window loads and
// afterwards only hidden and shown, so its controls always hold what was last confirmed; OK is
// the only way out. Controls of a button group carry their number after an underscore in their
// object name ("optLoadOpen_2").
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(OptionsHost& host, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Fills every control from the host's members; the main window's load calls it once, after
    // the settings were read.
    void Form_Load();
    // Tools > "&Options": modal, centred on the screen the first time; returns when OK hid it.
    void showModal();

    // The main window's Lisp-dependent menu items follow LT.
    void SetMenus();
    // "Enable Live META Update" only with "Enable "META Commands"" ticked.
    void UpdateButtons();

    void Command2_Click(); // "&OK"
    void cmdResetRegistry_Click();
    void cmdResetQPPos_Click();
    void cmdResetSCREditPos_Click();
    void cmdResetAPPPos_Click();
    void cmdResetDWGPreviewPos_Click();
    void cmdBrowseAcadEXE_Click();
    void cmdBrowseSCRIPTSDir_Click();
    void cmdBrowseSCRDir_Click();
    void Command1_Click();

    OptionsHost& host() const { return m_host; }

    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command2 = nullptr;

    // "Config"
    QCheckBox* chkLT = nullptr;
    QGroupBox* frameAutoCADEXE = nullptr;
    QLineEdit* tbAutoCadEXE = nullptr;
    QPushButton* cmdBrowseAcadEXE = nullptr;
    QLineEdit* tbSwitches = nullptr;
    std::array<QRadioButton*, 2> optScriptDirDefault{};
    QLineEdit* tbScriptDir = nullptr;
    QPushButton* cmdBrowseSCRIPTSDir = nullptr;
    QRadioButton* optNormalOutputPath = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdBrowseSCRDir = nullptr;
    QRadioButton* optAltOutputPath = nullptr;
    QLineEdit* tbAltOutput = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;

    // "Prefs"
    std::array<QRadioButton*, 4> optLoadOpen{};
    QLineEdit* tbOpenOther = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* chkWarnDoubleSpace = nullptr;
    QCheckBox* chkWarnBlankLine = nullptr;
    QCheckBox* chkWarnSpaceInBlank = nullptr;
    QCheckBox* chkWarnLineEndsWithSpace = nullptr;
    QCheckBox* chkWarnFolderNotExist = nullptr;
    QCheckBox* chkVerifyFilesInQueue = nullptr;
    QCheckBox* chkScanForRogueTags = nullptr;
    QCheckBox* chkResourcesStarved = nullptr;
    QLineEdit* tbResourceFileLimit = nullptr;
    QCheckBox* chkWarnLTLisp = nullptr;
    QLineEdit* tbDelay = nullptr;
    QCheckBox* chkFavorites = nullptr;

    // "GUI"
    QCheckBox* chkShowPreview = nullptr;
    QCheckBox* chkAutoSortEnabled = nullptr;
    std::array<QRadioButton*, 4> optSort{};
    QCheckBox* chkMetaEnable = nullptr;
    QCheckBox* chkMetaImmediate = nullptr;
    QCheckBox* chkAutoMinimize = nullptr;
    QCheckBox* Check1 = nullptr;

    // "Log"
    QCheckBox* chkEnableLogging = nullptr;

    // "Reset"
    QPushButton* cmdResetRegistry = nullptr;
    QPushButton* cmdResetQPPos = nullptr;
    QPushButton* cmdResetSCREditPos = nullptr;
    QPushButton* cmdResetAPPPos = nullptr;
    QPushButton* cmdResetDWGPreviewPos = nullptr;

    // The pickers, created at their first use and afterwards only hidden.
    AutoCadProgramPicker* autoCADEXEBrowse();
    ScriptLibraryFolderPicker* browseSCRIPSDir();
    BatchScriptFolderPicker* scrDirSelect();
    TextEditorProgramPicker* txtEditorDirSelect();

    // The switches box must be blank or start with "/".
    static bool switchesAcceptable(const QString& text);

protected:
    // Escape and the window's close box do nothing: OK is the only way out. The program's own
    // end (a close that does not come from the user) still closes it.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildConfigTab();
    QWidget* buildPrefsTab();
    QWidget* buildGuiTab();
    QWidget* buildLogTab();
    QWidget* buildResetTab();

    void chkLT_Click();
    void chkAutoSortEnabled_Click();
    void tbSwitches_LostFocus();
    void refuseSwitches();
    void Label8_Click();
    void placeResourceFileLimit();
    bool acceptScriptFolder();
    bool acceptFileLimit();
    void writeStartup(const QString& key, const QString& value);

    OptionsHost& m_host;
    QButtonGroup* m_outputGroup = nullptr;
    QButtonGroup* m_scriptDirGroup = nullptr;
    QButtonGroup* m_loadOpenGroup = nullptr;
    QButtonGroup* m_sortGroup = nullptr;
    bool m_switchesRefusalPending = false;
    bool m_placed = false;

    AutoCadProgramPicker* m_autoCADEXEBrowse = nullptr;
    ScriptLibraryFolderPicker* m_browseSCRIPSDir = nullptr;
    BatchScriptFolderPicker* m_scrDirSelect = nullptr;
    TextEditorProgramPicker* m_txtEditorDirSelect = nullptr;
};

} // namespace options
