#pragma once

#include "base/Services.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace base {
struct Settings;
}

namespace wizards {

// " Reset AutoCAD System Variables": "&Reset" starts AutoCAD on the product's DATA reset.scr, which
// sets common system variables back to their defaults and ends AutoCAD; "&Edit" shows that script
// in a text editor; "&Cancel" hides the window. The window stays open after a reset.
class ResetSystemVariablesDialog : public QDialog {
    Q_OBJECT

public:
    // settings: the loaded settings, read at every click (the AutoCAD program and the text editor);
    // showOptions: the options window, for a missing AutoCAD program or text editor.
    ResetSystemVariablesDialog(const base::Settings& settings, const base::Services& services,
                               const QString& supportContact, std::function<void()> showOptions,
                               QWidget* parent = nullptr);
    ~ResetSystemVariablesDialog() override;

    // Modal; a window that is up already stays as it is.
    void showModal();
    void resetSystemVariables();
    void editScript();

    QLabel* infoLabel = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    const base::Settings& m_settings;
    base::Services m_services;
    QString m_supportContact;
    std::function<void()> m_showOptions;
};

} // namespace wizards
