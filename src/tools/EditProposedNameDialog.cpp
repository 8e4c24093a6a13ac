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

    tbManualEdit = new QLineEdit;
    tbManualEdit->setObjectName(QStringLiteral("tbManualEdit"));
    tbManualEdit->setMinimumWidth(320);
    cmdOk = new QPushButton(QStringLiteral("&Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);

    auto* row = new QHBoxLayout(this);
    row->addWidget(tbManualEdit, 1);
    row->addWidget(cmdOk);
    row->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

std::optional<QString> EditProposedNameDialog::edit(const QString& name) {
    tbManualEdit->setText(name);
    tbManualEdit->selectAll();
    tbManualEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return tbManualEdit->text();
}

} // namespace tools
