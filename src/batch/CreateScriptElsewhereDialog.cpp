#include "batch/CreateScriptElsewhereDialog.h"

#include "batch/OutputChecks.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace batch {

static const QString kUp = QStringLiteral("..");

// Whether nothing is above folder: the root of a drive ("C:\", "/") or, on Windows, of a share
// ("\\server\share\"), whose server is no folder to list.
static bool atRoot(const QString& folder) {
    if (platform::path::isRoot(folder))
        return true;
    const QString root = platform::path::root(folder);
    return !root.isEmpty() && platform::path::withSeparator(folder) == root;
}

// The folder above folder, keeping the separator of a root ("C:\", "\\server\share\", "/").
static QString parentFolder(const QString& folder) {
    if (atRoot(folder))
        return folder;
    QString f = folder;
    if (platform::path::endsWithSeparator(f))
        f.chop(1);
    const qsizetype cut = platform::path::lastSeparator(f);
    if (cut < 0)
        return folder;
    QString up = f.left(cut);
    if (up.isEmpty() || up.endsWith(QLatin1Char(':')) || atRoot(up + f.at(cut)))
        up += f.at(cut);
    return up;
}

CreateScriptElsewhereDialog::CreateScriptElsewhereDialog(platform::Dialogs& dialogs, platform::Shell& shell,
                                                         QString supportContact, ComposeFn compose, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_shell(shell), m_supportContact(std::move(supportContact)),
      m_compose(std::move(compose)) {
    setObjectName(QStringLiteral("CreateScriptElsewhereDialog"));
    setWindowTitle(QStringLiteral(" Create Script in Another Location"));
    setModal(true);

    driveCombo = new QComboBox(this);
    driveCombo->setObjectName(QStringLiteral("driveCombo"));
    folderLabel = new QLabel(this);
    folderLabel->setObjectName(QStringLiteral("folderLabel"));
    folderList = new QListWidget(this);
    folderList->setObjectName(QStringLiteral("folderList"));
    patternEdit = new QLineEdit(QStringLiteral("*.scr"), this);
    patternEdit->setObjectName(QStringLiteral("patternEdit"));
    fileList = new QListWidget(this);
    fileList->setObjectName(QStringLiteral("fileList"));
    fileNameEdit = new QLineEdit(this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    createButton = new QPushButton(QStringLiteral("&Create/Save"), this);
    createButton->setObjectName(QStringLiteral("createButton"));
    createButton->setDefault(true);
    createButton->setEnabled(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    deleteButton = new QPushButton(QStringLiteral("&Delete"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    deleteButton->setToolTip(QStringLiteral("Delete Selected File"));
    for (QPushButton* b : {cancelButton, deleteButton})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(driveCombo, 0, 0);
    grid->addWidget(patternEdit, 0, 1);
    grid->addWidget(folderLabel, 1, 0, 1, 2);
    grid->addWidget(folderList, 2, 0);
    grid->addWidget(fileList, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Output Script Filename:"), this), 3, 0, 1, 2);
    grid->addWidget(fileNameEdit, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 5, 0, 1, 2);
    resize(560, 420);

    connect(driveCombo, &QComboBox::activated, this, [this](int index) { setDrive(driveCombo->itemText(index)); });
    connect(folderList, &QListWidget::itemDoubleClicked, this, &CreateScriptElsewhereDialog::enterFolder);
    connect(patternEdit, &QLineEdit::textChanged, this, &CreateScriptElsewhereDialog::refreshFiles);
    connect(fileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileNameEdit->setText(item->text()); });
    connect(fileList, &QListWidget::itemDoubleClicked, this, &CreateScriptElsewhereDialog::openFile);
    connect(fileNameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { createButton->setEnabled(!text.isEmpty()); });
    connect(deleteButton, &QPushButton::clicked, this, &CreateScriptElsewhereDialog::deleteSelectedFile);
    connect(createButton, &QPushButton::clicked, this, &CreateScriptElsewhereDialog::createScript);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void CreateScriptElsewhereDialog::showModal(const QString& folder) {
    setFolder(folder);
    exec();
}

void CreateScriptElsewhereDialog::setFolder(const QString& folder) {
    m_folder = folder;
    driveCombo->clear();
    driveCombo->addItems(platform::fs::drives());
    const QString drive = platform::path::root(folder);
    int at = driveCombo->findText(drive, Qt::MatchFixedString);
    if (at < 0 && !drive.isEmpty()) {
        driveCombo->addItem(drive);
        at = driveCombo->count() - 1;
    }
    driveCombo->setCurrentIndex(at);
    refreshFolders();
}

void CreateScriptElsewhereDialog::setDrive(const QString& drive) {
    if (!platform::path::root(m_folder).isEmpty() && m_folder.startsWith(drive, Qt::CaseInsensitive))
        return;
    setFolder(drive);
}

void CreateScriptElsewhereDialog::refreshFolders() {
    folderLabel->setText(m_folder);
    folderList->clear();
    if (!atRoot(m_folder) && platform::path::lastSeparator(m_folder) >= 0)
        folderList->addItem(kUp);
    folderList->addItems(platform::fs::listFolders(m_folder));
    refreshFiles();
}

void CreateScriptElsewhereDialog::refreshFiles() {
    fileList->clear();
    fileList->addItems(platform::fs::listFiles(m_folder, patternEdit->text()));
}

void CreateScriptElsewhereDialog::enterFolder(QListWidgetItem* item) {
    m_folder = item->text() == kUp ? parentFolder(m_folder) : platform::path::join(m_folder, item->text());
    refreshFolders();
}

QString CreateScriptElsewhereDialog::selectedFile() const {
    const QListWidgetItem* item = fileList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void CreateScriptElsewhereDialog::openFile(QListWidgetItem* item) {
    const QString path = platform::path::join(m_folder, item->text());
    const platform::FileError e = m_shell.openDocument(path, driveCombo->currentText());
    if (e == platform::FileError::NotFound)
        m_dialogs.inform(QStringLiteral(" Please contact ") + m_supportContact +
                             QStringLiteral(" to report this error.\r\n") + path,
                         QString::number(platform::errorNumber(e)));
}

void CreateScriptElsewhereDialog::deleteSelectedFile() {
    const QString name = selectedFile();
    if (name.isEmpty())
        return;
    if (m_dialogs.ask(QStringLiteral("Are you sure you want to delete ") + name + QLatin1Char('?'),
                      QStringLiteral("Confirm Delete"), platform::Buttons::YesNo,
                      platform::Icon::Warning) != platform::Answer::Yes)
        return;
    platform::fs::removeFile(platform::path::join(m_folder, name));
    refreshFiles();
}

void CreateScriptElsewhereDialog::createScript() {
    if (fileNameEdit->text().isEmpty())
        return;
    const QString target = scriptTargetPath(m_folder, fileNameEdit->text());
    const bool written = m_compose ? m_compose(target) : false;
    refreshFiles();
    hide();
    if (written)
        reportScriptWritten(target, m_dialogs);
}

} // namespace batch
