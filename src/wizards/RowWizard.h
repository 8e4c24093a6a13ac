#pragma once

#include "base/Services.h"
#include "wizards/WizardCommon.h"
#include "wizards/WizardFiles.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace wizards {

class WizardHost;

// The captions and control names that make a row wizard one of its kind.
struct RowWizardLook {
    const char* objectName;
    QString caption;
    QString frameCaption;
    QString tabPrefix;   // before "1-10" on the tabs
    QString leadCaption; // before a row's name box (may be empty)
    QString nameHead;
    QString valueHead;
    const char* selectorName; // the template selector and its buttons
    const char* saveName;
    const char* deleteName;
};

// A wizard of fifty rows on five tabs, each a free-text name box (Text1) and an editable pick list
// of tags (Combo1), with named templates and a per-user state file in DATA, which writes a user
// script into the main window. The window is made once; "&Create Script" only hides it, so it keeps
// its content for the run. Closing it with its close box writes the state file, and the next
// showing starts afresh from that file.
class RowWizard : public QDialog {
    Q_OBJECT

public:
    ~RowWizard() override;

    // Modal; loads the window first when it is new or was closed.
    void showModal();
    // A fresh window: default options, the state file's content, the template list.
    void Form_Load();
    // What coming to the front refreshes: the template list (and what a kind adds).
    void Form_Activate();

    void Command1_Click();
    void cmdClear_Click();
    void cmdConfigureVars_Click();
    void refreshTemplateList();
    void templateSelector_Click(int index);
    void templateSelector_Change();
    void cmdSaveTemplate_Click();
    void cmdDeleteTemplate_Click();
    // Reads a template or the state file into the window (a short file as far as it goes).
    void readFile(const QString& path);
    // The save routine for the state file.
    void writeState();

    QGroupBox* Frame1 = nullptr; // around the rows
    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, kRows> lblLead{}; // "Change" before a name box, where the kind has one
    std::array<QLineEdit*, kRows> Text1{};
    std::array<QLabel*, kRows> lblTo{};
    std::array<QComboBox*, kRows> Combo1{};
    std::array<QLabel*, kRows / kRowsPerTab> lblNameHead{};
    std::array<QLabel*, kRows / kRowsPerTab> lblValueHead{};
    QRadioButton* optAppend = nullptr;
    QRadioButton* optOverWrite = nullptr;
    QGroupBox* Frame2 = nullptr; // "Template"
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdConfigureVars = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    RowWizard(WizardHost& host, const base::Services& services, const WizardFileKind& kind, const RowWizardLook& look,
              QWidget* parent);

    // The grid of the tab that holds row (0 to 49), and the grid row it sits in; columns: 0 the lead
    // label, 1 the name box, 2 "to", 3 the pick list, 4 free for the kind.
    QGridLayout* gridOf(int row) const { return m_grids[row / kRowsPerTab]; }
    static int gridRow(int row) { return row % kRowsPerTab + 1; }
    // The frame's layout, above the tabs: for what a kind puts there.
    QVBoxLayout* frameLayout() const { return m_frameLayout; }

    // The fields of the file format, and taking them from a file (possibly fewer).
    virtual QStringList fields() const = 0;
    virtual void setFields(const QStringList& lines) = 0;
    // The script that "&Create Script" makes of the user script.
    virtual QString script(const QString& userScript) const = 0;
    // A fresh window's content beyond the rows (empty boxes, default options).
    virtual void resetContent() {}
    // The kind's part of Form_Activate.
    virtual void activated() {}

    QStringList rowNames() const;
    QStringList rowValues() const;
    void setRow(int row, const QString& name, const QString& value);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // There is no cancel button: Escape does nothing.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    WizardHost& m_host;
    base::Services m_services;
    WizardFiles m_files;
    QComboBox* m_selector = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;

private:
    QWidget* buildPage(int first, const RowWizardLook& look);
    QWidget* buildBottom(const RowWizardLook& look);

    std::array<QGridLayout*, kRows / kRowsPerTab> m_grids{};
    QVBoxLayout* m_frameLayout = nullptr;
    bool m_stale = true;
    bool m_tabOrderSet = false;
};

} // namespace wizards
