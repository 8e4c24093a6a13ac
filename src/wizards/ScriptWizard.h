#pragma once

#include "base/Services.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace wizards {

class WizardHost;

// What the small script wizards (text search, purge, page-setup import) share: the output modes
// "Append to User Script" (the default) and "Overwrite", the create button (the default button)
// and, where the window has one, "Cancel", which hides it. The window is made once and only hidden
// after use, so it keeps its inputs for the run; nothing is stored on disk.
class ScriptWizard : public QDialog {
    Q_OBJECT

public:
    ~ScriptWizard() override;

    // Modal; a window that is up already stays as it is.
    void showModal();
    // The create button: after the overwrite question when "Overwrite" is selected, the script
    // goes into the main window's user script, the window hides and says it is done.
    void createScript();

    QRadioButton* appendRadio = nullptr;
    QRadioButton* overwriteRadio = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* cancelButton = nullptr; // null in a window without one

protected:
    struct Look {
        const char* objectName;
        QString caption;
        QString createCaption;
        bool withCancel;
    };
    ScriptWizard(WizardHost& host, const base::Services& services, const Look& look, QWidget* parent);

    // Where a kind puts its inputs, above the output modes and the buttons.
    QVBoxLayout* contentLayout() const { return m_content; }
    // What the create button makes of the user script.
    virtual QString script(const QString& userScript) const = 0;
    // Whether the inputs make a script that can run: a kind that refuses says why and returns
    // false, and nothing changes.
    virtual bool readyToCreate() { return true; }
    // The notes of a wizard whose script loads AutoLISP: where problems are noted, and what a
    // run nobody watches needs (the LISP folder trusted, a first run on one drawing).
    void addLispNotes();

    // Escape: hides a window with "Cancel", does nothing in one without (its close box still closes).
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    WizardHost& m_host;
    base::Services m_services;

private:
    QVBoxLayout* m_content = nullptr;
    bool m_tabOrderSet = false;
};

} // namespace wizards
