#include "tools/CombineTextFilesDialog.h"

#include "queue/FileSelector.h"
#include "tools/CombineTextFiles.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools {

CombineTextFilesDialog::CombineTextFilesDialog(platform::Dialogs& dialogs, platform::Shell& shell, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_shell(shell) {
    setObjectName(QStringLiteral("CombineTextFilesDialog"));
    setWindowTitle(QStringLiteral("Combine Text Files"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Drive1 = new ui::DriveList;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    auto* path = new QGroupBox(QStringLiteral("Select Path"));
    auto* pathLayout = new QVBoxLayout(path);
    pathLayout->addWidget(Drive1);
    pathLayout->addWidget(Dir1, 1);

    tbFileName = new QLineEdit(kDefaultOutputName);
    tbFileName->setObjectName(QStringLiteral("tbFileName"));
    txtInfo = new QPlainTextEdit(combineExplanation());
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    // Wide enough for the explanation's longest line, which keeps its own line breaks.
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    int widest = 0;
    for (const QString& line : combineExplanation().split(QLatin1Char('\n')))
        widest = qMax(widest, txtInfo->fontMetrics().horizontalAdvance(line.trimmed()));
    txtInfo->setMinimumWidth(widest + 24);
    cmdCombine = new QPushButton(QStringLiteral("&Go"));
    cmdCombine->setObjectName(QStringLiteral("cmdCombine"));
    cmdCombine->setAutoDefault(false);

    auto* right = new QVBoxLayout;
    right->addWidget(txtInfo, 1);
    right->addWidget(new QLabel(QStringLiteral("Output Filename:")));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(tbFileName, 1);
    nameRow->addWidget(cmdCombine);
    right->addLayout(nameRow);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(path, 1);
    layout->addLayout(right);
    resize(760, 380);

    connect(Drive1, &ui::DriveList::driveChanged, this, &CombineTextFilesDialog::Drive1_Change);
    connect(cmdCombine, &QPushButton::clicked, this, &CombineTextFilesDialog::cmdCombine_Click);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void CombineTextFilesDialog::showFor(const QStringList& queue, const QString& folder) {
    m_queue = queue;
    Drive1->refresh();
    Drive1->setDrive(folder);
    Dir1->setPath(folder);
    exec();
    m_queue.clear();
}

void CombineTextFilesDialog::Drive1_Change(const QString& drive) {
    if (!queue::driveResponds(drive, m_dialogs)) {
        Drive1->setDrive(Dir1->path());
        return;
    }
    Dir1->setPath(drive);
}

void CombineTextFilesDialog::cmdCombine_Click() {
    tools::cmdCombine_Click(m_queue, Dir1->path(), tbFileName->text(), m_dialogs, m_shell);
}

} // namespace tools
