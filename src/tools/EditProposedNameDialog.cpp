/*
 * Asks for one line of text in a small modal window; edit() fills it, runs it and reads it back,
 * so one instance can serve any number of names.
 */
#include "tools/EditProposedNameDialog.h"
#include "ui/TextBoxes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tools {

EditProposedNameDialog::EditProposedNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EditProposedNameDialog"));
    setWindowTitle(QStringLiteral(" Manual Edit"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    nameEdit = new QLineEdit;
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMinimumWidth(320);
    okButton = new QPushButton(QStringLiteral("&Ok"));
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter in the name box presses this button.
    okButton->setDefault(true);

    auto* row = new QHBoxLayout(this);
    row->addWidget(nameEdit, 1);
    row->addWidget(okButton);
    row->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

std::optional<QString> EditProposedNameDialog::edit(const QString& name) {
    nameEdit->setText(name);
    // With the whole name selected, typing replaces it.
    nameEdit->selectAll();
    nameEdit->setFocus();
    // Esc and the frame's close button both end here. An emptied box accepted with the button is a
    // value, the empty string, and not nullopt.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return nameEdit->text();
}

} // namespace tools
