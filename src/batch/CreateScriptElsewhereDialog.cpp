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

// The folder above folder, keeping the separator of a root ("C:\", "/").
static QString parentFolder(const QString& folder) {
    QString f = folder;
    if (platform::path::endsWithSeparator(f) && !platform::path::isRoot(f))
        f.chop(1);
    const qsizetype cut = platform::path::lastSeparator(f);
    if (cut < 0)
        return folder;
    QString up = f.left(cut);
    if (up.isEmpty() || up.endsWith(QLatin1Char(':')))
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

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    tbPattern = new QLineEdit(QStringLiteral("*.scr"), this);
    tbPattern->setObjectName(QStringLiteral("tbPattern"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    tbFileName = new QLineEdit(this);
    tbFileName->setObjectName(QStringLiteral("tbFileName"));
    cmdCreate = new QPushButton(QStringLiteral("&Create/Save"), this);
    cmdCreate->setObjectName(QStringLiteral("cmdCreate"));
    cmdCreate->setDefault(true);
    cmdCreate->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setToolTip(QStringLiteral("Delete Selected File"));
    for (QPushButton* b : {cmdCancel, cmdDelete})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Drive1, 0, 0);
    grid->addWidget(tbPattern, 0, 1);
    grid->addWidget(lblFolder, 1, 0, 1, 2);
    grid->addWidget(Dir1, 2, 0);
    grid->addWidget(File1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Output Script Filename:"), this), 3, 0, 1, 2);
    grid->addWidget(tbFileName, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdCreate);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    resize(560, 420);

    connect(Drive1, &QComboBox::activated, this, [this](int index) { setDrive(Drive1->itemText(index)); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &CreateScriptElsewhereDialog::Dir1_DblClick);
    connect(tbPattern, &QLineEdit::textChanged, this, &CreateScriptElsewhereDialog::refreshFiles);
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { tbFileName->setText(item->text()); });
    connect(File1, &QListWidget::itemDoubleClicked, this, &CreateScriptElsewhereDialog::File1_DblClick);
    connect(tbFileName, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdCreate->setEnabled(!text.isEmpty()); });
    connect(cmdDelete, &QPushButton::clicked, this, &CreateScriptElsewhereDialog::cmdDelete_Click);
    connect(cmdCreate, &QPushButton::clicked, this, &CreateScriptElsewhereDialog::cmdCreate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void CreateScriptElsewhereDialog::Show(const QString& folder) {
    setFolder(folder);
    exec();
}

void CreateScriptElsewhereDialog::setFolder(const QString& folder) {
    m_folder = folder;
    Drive1->clear();
    Drive1->addItems(platform::fs::drives());
    const QString drive = platform::path::root(folder);
    int at = Drive1->findText(drive, Qt::MatchFixedString);
    if (at < 0 && !drive.isEmpty()) {
        Drive1->addItem(drive);
        at = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(at);
    refreshFolders();
}

void CreateScriptElsewhereDialog::setDrive(const QString& drive) {
    if (!platform::path::root(m_folder).isEmpty() && m_folder.startsWith(drive, Qt::CaseInsensitive))
        return;
    setFolder(drive);
}

void CreateScriptElsewhereDialog::refreshFolders() {
    lblFolder->setText(m_folder);
    Dir1->clear();
    if (!platform::path::isRoot(m_folder) && platform::path::lastSeparator(m_folder) >= 0)
        Dir1->addItem(kUp);
    Dir1->addItems(platform::fs::listFolders(m_folder));
    refreshFiles();
}

void CreateScriptElsewhereDialog::refreshFiles() {
    File1->clear();
    File1->addItems(platform::fs::listFiles(m_folder, tbPattern->text()));
}

void CreateScriptElsewhereDialog::Dir1_DblClick(QListWidgetItem* item) {
    m_folder = item->text() == kUp ? parentFolder(m_folder) : platform::path::join(m_folder, item->text());
    refreshFolders();
}

QString CreateScriptElsewhereDialog::selectedFile() const {
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void CreateScriptElsewhereDialog::File1_DblClick(QListWidgetItem* item) {
    const QString path = platform::path::join(m_folder, item->text());
    const platform::FileError e = m_shell.openDocument(path, Drive1->currentText());
    if (e == platform::FileError::NotFound)
        m_dialogs.inform(QStringLiteral(" Please contact ") + m_supportContact +
                             QStringLiteral(" to report this error.\r\n") + path,
                         QString::number(platform::errorNumber(e)));
}

void CreateScriptElsewhereDialog::cmdDelete_Click() {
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

void CreateScriptElsewhereDialog::cmdCreate_Click() {
    if (tbFileName->text().isEmpty())
        return;
    const QString target = scriptTargetPath(m_folder, tbFileName->text());
    const bool written = m_compose ? m_compose(target) : false;
    refreshFiles();
    hide();
    if (written)
        reportScriptWritten(target, m_dialogs);
}

} // namespace batch
