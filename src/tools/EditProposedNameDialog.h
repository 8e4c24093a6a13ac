#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tools {

// " Manual Edit": one proposed file name to change by hand. "&Ok" keeps the edit; closing the
// window by its frame keeps the name as it was.
class EditProposedNameDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditProposedNameDialog(QWidget* parent = nullptr);

    // Shows name modally; the edited text when "&Ok" was pressed, or no value.
    std::optional<QString> edit(const QString& name);

    QLineEdit* nameEdit = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace tools
