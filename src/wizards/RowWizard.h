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

// The captions that make a row wizard one of its kind, and the window's object name.
struct RowWizardLook {
    const char* objectName;
    QString caption;
    QString rowsCaption;
    QString tabPrefix;   // before "1-10" on the tabs
    QString leadCaption; // before a row's name box (may be empty)
    QString nameHead;
    QString valueHead;
};

// A wizard of fifty rows on five tabs, each a free-text name box and an editable pick list of tags,
// with named templates and a per-user state file in DATA, which writes a user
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
    void startFresh();
    // What coming to the front refreshes: the template list (and what a kind adds).
    void refreshOnActivate();

    void createScript();
    void clearRows();
    void configureTags();
    void refreshTemplateList();
    void loadTemplate(int index);
    void updateTemplateButtons();
    void saveTemplate();
    void deleteTemplate();
    // Reads a template or the state file into the window (a short file as far as it goes).
    void readFile(const QString& path);
    // The save routine for the state file.
    void writeState();

    QGroupBox* rowsGroup = nullptr; // around the rows
    QTabWidget* rowTabs = nullptr;
    std::array<QLabel*, kRows> leadLabels{}; // "Change" before a name box, where the kind has one
    std::array<QLineEdit*, kRows> nameEdits{};
    std::array<QLabel*, kRows> toLabels{};
    std::array<QComboBox*, kRows> valueCombos{};
    std::array<QLabel*, kRows / kRowsPerTab> nameHeadLabels{};
    std::array<QLabel*, kRows / kRowsPerTab> valueHeadLabels{};
    QRadioButton* appendRadio = nullptr;
    QRadioButton* overwriteRadio = nullptr;
    QGroupBox* templateGroup = nullptr; // "Template"
    QPushButton* clearButton = nullptr;
    QPushButton* configureTagsButton = nullptr;
    QPushButton* createButton = nullptr;
    QComboBox* templateCombo = nullptr; // the template names
    QPushButton* saveTemplateButton = nullptr;
    QPushButton* deleteTemplateButton = nullptr;

protected:
    RowWizard(WizardHost& host, const base::Services& services, const WizardFileKind& kind, const RowWizardLook& look,
              QWidget* parent);

    // The grid of the tab that holds row (0 to 49), and the grid row it sits in; columns: 0 the lead
    // label, 1 the name box, 2 "to", 3 the pick list, 4 free for the kind.
    QGridLayout* gridOf(int row) const { return m_grids[row / kRowsPerTab]; }
    static int gridRow(int row) { return row % kRowsPerTab + 1; }
    // The layout of the rows group: what a kind puts above the tabs goes here.
    QVBoxLayout* rowsGroupLayout() const { return m_rowsGroupLayout; }

    // The fields of the file format, and taking them from a file (possibly fewer).
    virtual QStringList fields() const = 0;
    virtual void setFields(const QStringList& lines) = 0;
    // The script that "&Create Script" makes of the user script.
    virtual QString script(const QString& userScript) const = 0;
    // Whether the rows make a script that can run: a kind that refuses says why and returns false,
    // and nothing changes (not even the state file).
    virtual bool readyToCreate() { return true; }
    // A fresh window's content beyond the rows (empty boxes, default options).
    virtual void resetContent() {}
    // The kind's part of refreshOnActivate.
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

private:
    QWidget* buildPage(int first, const RowWizardLook& look);
    QWidget* buildBottom();

    std::array<QGridLayout*, kRows / kRowsPerTab> m_grids{};
    QVBoxLayout* m_rowsGroupLayout = nullptr;
    bool m_stale = true;
    bool m_tabOrderSet = false;
};

} // namespace wizards
