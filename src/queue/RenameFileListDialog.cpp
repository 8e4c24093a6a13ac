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

    tbOldName = new QLineEdit;
    tbOldName->setObjectName(QStringLiteral("tbOldName"));
    tbOldName->setReadOnly(true);
    tbNewName = new QLineEdit;
    tbNewName->setObjectName(QStringLiteral("tbNewName"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Old Name:")), 0, 0);
    g->addWidget(tbOldName, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("New Name:")), 1, 0);
    g->addWidget(tbNewName, 1, 1);
    g->addWidget(cmdOk, 2, 1, Qt::AlignRight);
    g->setColumnMinimumWidth(1, 260);
    g->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &RenameFileListDialog::cmdOk_Click);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void RenameFileListDialog::setList(const QString& folder, const QString& fileName) {
    m_folder = folder;
    tbOldName->setText(fileName);
    tbNewName->setText(fileName);
}

void RenameFileListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::centreOnScreen(this, screen() ? screen() : QGuiApplication::primaryScreen());
    tbNewName->setFocus();
    tbNewName->selectAll();
}

void RenameFileListDialog::cmdOk_Click() {
    if (renameFileList(m_folder, tbOldName->text(), tbNewName->text(), m_dialogs) != RenameOutcome::Renamed)
        return;
    Q_EMIT renamed();
    hide();
}

} // namespace queue
