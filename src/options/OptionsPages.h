#pragma once

#include <array>

class QButtonGroup;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace options {

// The controls of the options window and their layout: the five tabs and the OK button below
// them, built in one place as a form designer would build them. OptionsDialog inherits them and gives them their
// behaviour. The controls of a row of radio buttons carry their number at the end of their object name
// ("openMethodRadio2").
class OptionsPages {
public:
    QTabWidget* optionTabs = nullptr;
    QPushButton* okButton = nullptr;

    // "Config"
    QCheckBox* autoCadLtCheckBox = nullptr;
    QGroupBox* autoCadProgramGroup = nullptr;
    QLineEdit* autoCadProgramEdit = nullptr;
    QPushButton* browseAutoCadButton = nullptr;
    QLineEdit* switchesEdit = nullptr;
    std::array<QRadioButton*, 2> scriptFolderRadios{}; // the default folder, another one
    QLineEdit* scriptLibraryFolderEdit = nullptr;
    QPushButton* browseScriptLibraryButton = nullptr;
    QRadioButton* defaultBatchScriptRadio = nullptr;
    QLineEdit* defaultBatchScriptEdit = nullptr;
    QPushButton* browseBatchScriptFolderButton = nullptr;
    QRadioButton* otherBatchScriptRadio = nullptr;
    QLineEdit* otherBatchScriptEdit = nullptr;
    QLineEdit* textEditorEdit = nullptr;
    QPushButton* browseTextEditorButton = nullptr;

    // "Prefs"
    std::array<QRadioButton*, 4> openMethodRadios{}; // numbered as base::OpenMethod
    QLineEdit* otherOpenCommandEdit = nullptr;
    QLabel* tesselInfoLabel = nullptr;
    QCheckBox* warnDoubleSpaceCheckBox = nullptr;
    QCheckBox* warnBlankLineCheckBox = nullptr;
    QCheckBox* warnSpaceInBlankCheckBox = nullptr;
    QCheckBox* warnTrailingSpaceCheckBox = nullptr;
    QCheckBox* warnMissingFoldersCheckBox = nullptr;
    QCheckBox* verifyFilesCheckBox = nullptr;
    QCheckBox* warnUnreplacedTagsCheckBox = nullptr;
    QCheckBox* warnOpeningManyCheckBox = nullptr;
    QLineEdit* openManyLimitEdit = nullptr; // inside the caption of warnOpeningManyCheckBox
    QCheckBox* warnLispOnLtCheckBox = nullptr;
    QLineEdit* delayEdit = nullptr;
    QCheckBox* addToFavoritesCheckBox = nullptr;

    // "GUI"
    QCheckBox* previewAtStartCheckBox = nullptr;
    QCheckBox* autoSortCheckBox = nullptr;
    std::array<QRadioButton*, 4> autoSortRadios{}; // numbered as base::SortKind
    QCheckBox* metaCommandsCheckBox = nullptr;
    QCheckBox* liveMetaCheckBox = nullptr;
    QCheckBox* minimizeAfterCreateCheckBox = nullptr;
    QCheckBox* openScriptAfterCreateCheckBox = nullptr;

    // "Log"
    QCheckBox* runLogCheckBox = nullptr;

    // "Reset"
    QPushButton* resetSettingsButton = nullptr;
    QPushButton* resetQuickPicksButton = nullptr;
    QPushButton* resetScriptEditorButton = nullptr;
    QPushButton* resetMainWindowButton = nullptr;
    QPushButton* resetPreviewButton = nullptr;

protected:
    OptionsPages() = default;
    ~OptionsPages() = default;
    OptionsPages(const OptionsPages&) = delete;
    OptionsPages& operator=(const OptionsPages&) = delete;

    // Builds the tabs and the OK button into dialog and lays them out; the radio buttons' groups
    // belong to dialog.
    void buildPages(QDialog* dialog);
    // Puts the file-limit box into the gap its check box leaves in its caption.
    void placeOpenManyLimit();

    QButtonGroup* m_outputGroup = nullptr;
    QButtonGroup* m_scriptFolderGroup = nullptr;
    QButtonGroup* m_openMethodGroup = nullptr;
    QButtonGroup* m_sortGroup = nullptr;

private:
    QWidget* buildConfigTab(QDialog* dialog);
    QWidget* buildPrefsTab(QDialog* dialog);
    QWidget* buildGuiTab(QDialog* dialog);
    QWidget* buildLogTab();
    QWidget* buildResetTab();
};

} // namespace options
