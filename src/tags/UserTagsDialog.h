#pragma once

#include "base/Services.h"
#include "tags/TagTemplates.h"

#include <QDialog>
#include <QScrollBar>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace base {
struct Settings;
}

namespace tags {

// A vertical up-down bar whose upper arrow counts up, as an up-down control does; a plain scroll
// bar counts down towards its top. Inside, the bar runs over the negated range.
class UpDownBar : public QScrollBar {
    Q_OBJECT

public:
    UpDownBar(int minimum, int maximum, QWidget* parent = nullptr);
    int number() const { return -value(); }
    void setNumber(int n) { setValue(-n); }

signals:
    void numberChanged(int number);
};

// " User Tags - Configuration": the fifty static user tags, the settings of $COUNTER$, $SHEET$
// and $FIRSTFILECHARS$, and the named tag templates in DATA. OK stores everything and hides the
// window, so it reopens as confirmed; the close box throws away what was not confirmed, and the
// next opening shows the main window's settings again. Loading a template changes the fifty user
// tags of the settings at once; everything else changes only at OK.
class UserTagsDialog : public QDialog {
    Q_OBJECT

public:
    // progress shows a text on the main window's progress label.
    UserTagsDialog(base::Settings& settings, const base::Services& services,
                   std::function<void(const QString&)> progress, QWidget* parent = nullptr);
    ~UserTagsDialog() override;

    // Shows the settings in the boxes and refreshes the template list: when the window is created
    // and again after it was closed with its close box.
    void loadFromSettings();
    // Modal, centred on the screen the first time and after the close box; returns when it is hidden.
    void showModal();

    // Loads the template file (name with ".TAG") into the fifty boxes and the settings.
    void loadTemplateFile(const QString& fileName);
    // Writes the fifty boxes as the template file (name with ".TAG").
    void saveTemplateFile(const QString& fileName);
    // Puts the name into the selector and loads its template (the meta-command naming a template).
    void loadTemplate(const QString& name);

    void refreshTemplateList();
    void updateLockState();

    // OK: checks the boxes, stores every value and hides the window.
    void storeAndClose();
    // The template buttons and its read-only box, clearing all fifty tags, and a pick from the list.
    void saveTemplate();
    void deleteTemplate();
    void clearAllTags();
    void setTemplateReadOnly();
    void loadPickedTemplate(int index);
    // The tests made when the count boxes are left; false after the box was reset.
    bool checkSheetChars();
    bool checkFirstFileChars();
    void showPadDigits(int digits);

    // "DYNAMIC Variables Settings"
    QGroupBox* dynamicGroup = nullptr;
    QGroupBox* counterGroup = nullptr;
    QLineEdit* counterStartEdit = nullptr;
    QLineEdit* counterStepEdit = nullptr;
    QCheckBox* padCounterCheckBox = nullptr;
    QLineEdit* padDigitsEdit = nullptr;
    UpDownBar* padDigitsBar = nullptr;
    QGroupBox* sheetGroup = nullptr;
    QLineEdit* sheetCharsEdit = nullptr;
    QCheckBox* trimZerosCheckBox = nullptr;
    QGroupBox* firstFileCharsGroup = nullptr;
    QLineEdit* firstFileCharsEdit = nullptr;

    // "STATIC Tags"
    QGroupBox* staticTagsGroup = nullptr;
    QTabWidget* tagTabs = nullptr;
    std::array<QLineEdit*, kTemplateTags + 1> tagEdits{}; // tagEdits[1] to tagEdits[50]; tagEdits[0] is unused
    QPushButton* clearAllTagsButton = nullptr;
    QGroupBox* templateGroup = nullptr;
    QComboBox* templateCombo = nullptr;
    QPushButton* saveTemplateButton = nullptr;
    QPushButton* deleteTemplateButton = nullptr;
    QCheckBox* templateReadOnlyCheckBox = nullptr;

    QPushButton* okButton = nullptr;

protected:
    // There is no cancel button: Escape does nothing.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDynamic();
    QWidget* buildStatic();
    QWidget* buildTagPage(int first);
    void countBoxLeft(QLineEdit* box);
    bool checkCount(QLineEdit* box);
    bool acceptWhole(QLineEdit* box, const QString& caption, qint32& out);
    void setButtonsLocked(bool locked);

    base::Settings& m_settings;
    base::Services m_services;
    std::function<void(const QString&)> m_progress;
    TagTemplates m_templates;
    bool m_stale = true;          // the boxes are to show the settings again at the next opening
    bool m_centre = true;         // the next showing is a fresh window's: centred on the screen
    int m_countChecksPending = 0; // leaving a count box: its test runs once the focus change is over
};

} // namespace tags
