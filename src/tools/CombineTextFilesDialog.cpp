/*
 * Builds the modal window that picks a folder and a file name for joining the queued files.
 * showFor lends it a queue for the length of one exec(); while that runs, a click on the button
 * reaches combineQueue, which reads queue, folder and name at that moment and leaves the work to
 * combineIntoFile. showFor and driveChanged keep the drive list and the folder list on the same
 * place.
 */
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

    driveList = new ui::DriveList;
    driveList->setObjectName(QStringLiteral("driveList"));
    folderList = new ui::FolderList;
    folderList->setObjectName(QStringLiteral("folderList"));
    auto* path = new QGroupBox(QStringLiteral("Select Path"));
    auto* pathLayout = new QVBoxLayout(path);
    pathLayout->addWidget(driveList);
    pathLayout->addWidget(folderList, 1);

    outputNameEdit = new QLineEdit(kDefaultOutputName);
    outputNameEdit->setObjectName(QStringLiteral("outputNameEdit"));
    explanationEdit = new QPlainTextEdit(combineExplanation());
    explanationEdit->setObjectName(QStringLiteral("explanationEdit"));
    explanationEdit->setReadOnly(true);
    // Wide enough for the explanation's longest line, which keeps its own line breaks.
    explanationEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    int widest = 0;
    for (const QString& line : combineExplanation().split(QLatin1Char('\n')))
        widest = qMax(widest, explanationEdit->fontMetrics().horizontalAdvance(line.trimmed()));
    explanationEdit->setMinimumWidth(widest + 24);
    combineButton = new QPushButton(QStringLiteral("&Go"));
    combineButton->setObjectName(QStringLiteral("combineButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise; turned off, Enter in the
    // name box does not start the joining.
    combineButton->setAutoDefault(false);

    auto* right = new QVBoxLayout;
    right->addWidget(explanationEdit, 1);
    right->addWidget(new QLabel(QStringLiteral("Output Filename:")));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(outputNameEdit, 1);
    nameRow->addWidget(combineButton);
    right->addLayout(nameRow);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(path, 1);
    layout->addLayout(right);
    resize(760, 380);

    connect(driveList, &ui::DriveList::driveChanged, this, &CombineTextFilesDialog::driveChanged);
    connect(combineButton, &QPushButton::clicked, this, &CombineTextFilesDialog::combineQueue);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

// The queue has to be in place before exec(), which returns only when the window is closed, and is
// dropped afterwards. The folder is set after the drive, so the window opens on it even if setting
// the drive runs driveChanged.
void CombineTextFilesDialog::showFor(const QStringList& queue, const QString& folder) {
    m_queue = queue;
    driveList->refresh();
    driveList->setDrive(folder);
    folderList->setPath(folder);
    exec();
    m_queue.clear();
}

// When the drive does not respond, the folder list has not moved yet, so its path still tells
// which drive to put back.
void CombineTextFilesDialog::driveChanged(const QString& drive) {
    if (!queue::driveResponds(drive, m_dialogs)) {
        driveList->setDrive(folderList->path());
        return;
    }
    folderList->setPath(drive);
}

void CombineTextFilesDialog::combineQueue() {
    // The result is not used: written or not, the window stays open for another try or another
    // name.
    combineIntoFile(m_queue, folderList->path(), outputNameEdit->text(), m_dialogs, m_shell);
}

} // namespace tools
