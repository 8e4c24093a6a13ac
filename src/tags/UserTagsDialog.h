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
// next opening shows the main window's members again. Loading a template changes the members
// TAG[1] to TAG[50] at once; everything else changes only at OK.
class UserTagsDialog : public QDialog {
    Q_OBJECT

public:
    // progress shows a text on the main window's progress label.
    UserTagsDialog(base::Settings& members, const base::Services& services,
                   std::function<void(const QString&)> progress, QWidget* parent = nullptr);
    ~UserTagsDialog() override;

    // Shows the members in the boxes and refreshes the template list: when the window is created
    // and again after it was closed with its close box.
    void Form_Load();
    // Modal, centred on the screen the first time and after the close box; returns when it is hidden.
    void showModal();

    // Loads the template file (name with ".TAG") into the fifty boxes and the members.
    void LoadTAG(const QString& fileName);
    // Writes the fifty boxes as the template file (name with ".TAG").
    void SaveTAG(const QString& fileName);
    // Puts the name into the selector and loads its template (the meta-command naming a template).
    void loadTemplate(const QString& name);

    void refreshTemplateList();
    void updateLockState();

    void cmdOK_Click();
    void cmdSaveTAG_Click();
    void cmdDelTAG_Click();
    void cmdClearAllTags_Click();
    void chkLock_Click();
    void cmbTAGSelector_Click(int index);
    // The tests made when the count boxes are left; false after the box was reset.
    bool tbSheetChars_LostFocus();
    bool tbFirstFileChars_LostFocus();
    void vsPadCounter_Change(int digits);

    // "DYNAMIC Variables Settings"
    QGroupBox* frameDynamic = nullptr;
    QGroupBox* frameCounter = nullptr;
    QLineEdit* tbCounterStart = nullptr;
    QLineEdit* tbCounterStep = nullptr;
    QCheckBox* chkPadCounter = nullptr;
    QLineEdit* tbPadCounter = nullptr;
    UpDownBar* vsPadCounter = nullptr;
    QGroupBox* frameSheet = nullptr;
    QLineEdit* tbSheetChars = nullptr;
    QCheckBox* chkTrimZeros = nullptr;
    QGroupBox* frameFirstFileChars = nullptr;
    QLineEdit* tbFirstFileChars = nullptr;

    // "STATIC Tags"
    QGroupBox* frameStatic = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, kTemplateTags + 1> tbTag{}; // tbTag[1] to tbTag[50]; tbTag[0] is unused
    QPushButton* cmdClearAllTags = nullptr;
    QGroupBox* frameTemplate = nullptr;
    QComboBox* cmbTAGSelector = nullptr;
    QPushButton* cmdSaveTAG = nullptr;
    QPushButton* cmdDelTAG = nullptr;
    QCheckBox* chkLock = nullptr;

    QPushButton* cmdOK = nullptr;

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

    base::Settings& m_members;
    base::Services m_services;
    std::function<void(const QString&)> m_progress;
    TagTemplates m_templates;
    bool m_stale = true;          // the boxes are to show the members again at the next opening
    bool m_centre = true;         // the next showing is a fresh window's: centred on the screen
    int m_countChecksPending = 0; // leaving a count box: its test runs once the focus change is over
};

} // namespace tags
