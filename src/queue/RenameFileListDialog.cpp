#include "queue/RenameFileListDialog.h"

#include "queue/FileLists.h"
#include "ui/Placement.h"
#include "ui/TextBoxes.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace queue {

RenameFileListDialog::RenameFileListDialog(platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("RenameFileListDialog"));
    setWindowTitle(QStringLiteral("Rename FileList"));
    setModal(true);
    // A fixed dialog: a title and a close box, nothing to size, minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    oldNameEdit = new QLineEdit;
    oldNameEdit->setObjectName(QStringLiteral("oldNameEdit"));
    oldNameEdit->setReadOnly(true);
    newNameEdit = new QLineEdit;
    newNameEdit->setObjectName(QStringLiteral("newNameEdit"));
    okButton = new QPushButton(QStringLiteral("&Ok"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Old Name:")), 0, 0);
    g->addWidget(oldNameEdit, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("New Name:")), 1, 0);
    g->addWidget(newNameEdit, 1, 1);
    g->addWidget(okButton, 2, 1, Qt::AlignRight);
    g->setColumnMinimumWidth(1, 260);
    g->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &RenameFileListDialog::renameList);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void RenameFileListDialog::setList(const QString& folder, const QString& fileName) {
    m_folder = folder;
    oldNameEdit->setText(fileName);
    newNameEdit->setText(fileName);
}

void RenameFileListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::centreOnScreen(this, screen() ? screen() : QGuiApplication::primaryScreen());
    newNameEdit->setFocus();
    newNameEdit->selectAll();
}

void RenameFileListDialog::renameList() {
    if (renameFileList(m_folder, oldNameEdit->text(), newNameEdit->text(), m_dialogs) != RenameOutcome::Renamed)
        return;
    Q_EMIT renamed();
    hide();
}

} // namespace queue
