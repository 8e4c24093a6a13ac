#include "tools/FileRenamerDialog.h"

#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "tools/EditProposedNameDialog.h"
#include "tools/RenameCommit.h"
#include "tools/RenameRules.h"
#include "tools/UpDown.h"
#include "ui/Named.h"
#include "ui/TextBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tools {

namespace {

using ui::named;

QLineEdit* box(const char* name, const QString& text = QString(), int width = 0) {
    auto* e = named(new QLineEdit(text), name);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

// A number box set only by the up-down bar beside it.
QLineEdit* numberBox(const char* name) {
    QLineEdit* e = box(name, QString(), 36);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The up-down bar of a number box, which shows its value.
UpDown* upDown(const char* name, int minimum, int maximum, QLineEdit* buddy) {
    auto* s = named(new UpDown(minimum, maximum), name);
    QObject::connect(s, &UpDown::valueChanged, buddy, [buddy](int v) { buddy->setText(QString::number(v)); });
    buddy->setText(QString::number(s->value()));
    s->setBuddy(buddy);
    return s;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = named(new QPushButton(caption), name);
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : widgets)
        h->addWidget(w);
    h->addStretch();
    return h;
}

QWidget* page(std::initializer_list<QLayout*> rows, QPushButton* preview, QPushButton* extra = nullptr) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    for (QLayout* r : rows)
        v->addLayout(r);
    v->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (extra)
        buttons->addWidget(extra);
    buttons->addWidget(preview);
    v->addLayout(buttons);
    return w;
}

QLabel* label(const QString& text) {
    return new QLabel(text);
}

} // namespace

FileRenamerDialog::FileRenamerDialog(platform::Dialogs& dialogs, RenameDisk& disk, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_disk(disk) {
    setObjectName(QStringLiteral("FileRenamerDialog"));
    setWindowTitle(QStringLiteral("File Renamer"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    tabRules = named(new QTabWidget, "tabRules");
    tabRules->addTab(buildRenumber(), QStringLiteral("Renumber"));
    tabRules->addTab(buildReplaceFirst(), QStringLiteral("Rep.First"));
    tabRules->addTab(buildInsert(), QStringLiteral("Insert"));
    tabRules->addTab(buildAppend(), QStringLiteral("Append"));
    tabRules->addTab(buildPad(), QStringLiteral("Pad"));
    tabRules->addTab(buildReplacer(), QStringLiteral("Replacer"));

    lstMainList = named(new QListWidget(this), "lstMainList");
    lstMainList->hide();
    lstSource = named(new QListWidget, "lstSource");
    lstDestination = named(new QListWidget, "lstDestination");
    lstDestination->setToolTip(QStringLiteral("Double-Click to Manually Rename"));
    for (QListWidget* l : {lstSource, lstDestination}) {
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        l->setMinimumHeight(220);
    }

    cmdClear = button("cmdClear", QStringLiteral("&Clear"));
    cmdDoIt = button("cmdDoIt", QStringLiteral("&Finalize It!"));

    auto* lists = new QGridLayout;
    lists->addWidget(label(QStringLiteral("Before")), 0, 0);
    lists->addWidget(label(QStringLiteral("After")), 0, 1);
    lists->addWidget(lstSource, 1, 0);
    lists->addWidget(lstDestination, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClear);
    bottom->addWidget(cmdDoIt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabRules);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(640, 560);

    connect(cmdRenumberPreview, &QPushButton::clicked, this, &FileRenamerDialog::cmdRenumberPreview_Click);
    connect(cmdReplaceFirstPreview, &QPushButton::clicked, this, &FileRenamerDialog::cmdReplaceFirstPreview_Click);
    connect(cmdInsertPreview, &QPushButton::clicked, this, &FileRenamerDialog::cmdInsertPreview_Click);
    connect(cmdAppendPreview, &QPushButton::clicked, this, &FileRenamerDialog::cmdAppendPreview_Click);
    connect(cmdPadPreview, &QPushButton::clicked, this, &FileRenamerDialog::cmdPadPreview_Click);
    connect(cmdReplacerPreview, &QPushButton::clicked, this, &FileRenamerDialog::cmdReplacerPreview_Click);
    connect(cmdCompound, &QPushButton::clicked, this, &FileRenamerDialog::cmdCompound_Click);
    connect(cmdClear, &QPushButton::clicked, this, &FileRenamerDialog::cmdClear_Click);
    connect(cmdDoIt, &QPushButton::clicked, this, &FileRenamerDialog::cmdDoIt_Click);
    connect(lstDestination, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { lstDestination_DblClick(lstDestination->row(item)); });
    connect(tbPadChar, &QLineEdit::textChanged, this, &FileRenamerDialog::tbPadChar_Change);
    connect(tabRules, &QTabWidget::currentChanged, this, &FileRenamerDialog::tabRules_Click);
    connect(lstDestination->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { syncScroll(lstDestination, v); });
    connect(lstSource->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { syncScroll(lstSource, v); });
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

QWidget* FileRenamerDialog::buildRenumber() {
    tbStartAt = box("tbStartAt", QStringLiteral("1"), 60);
    tbStep = box("tbStep", QStringLiteral("1"), 60);
    tbRenumberDigits = numberBox("tbRenumberDigits");
    vsRenumberPad = upDown("vsRenumberPad", 1, 9, tbRenumberDigits);
    optOverwrite = named(new QRadioButton(QStringLiteral("Overwrite")), "optOverwrite");
    optAppend = named(new QRadioButton(QStringLiteral("Append")), "optAppend");
    optOverwrite->setChecked(true);
    cmdRenumberPreview = button("cmdRenumberPreview", QStringLiteral("&Preview"));
    return page(
        {row({label(QStringLiteral("Starting at")), tbStartAt, label(QStringLiteral("Step")), tbStep,
              label(QStringLiteral("Pad to")), tbRenumberDigits, vsRenumberPad, label(QStringLiteral("digits"))}),
         row({optOverwrite, optAppend})},
        cmdRenumberPreview);
}

QWidget* FileRenamerDialog::buildReplaceFirst() {
    tbReplaceChar = numberBox("tbReplaceChar");
    vsReplaceChar = upDown("vsReplaceChar", 1, 30, tbReplaceChar);
    tbReplaceWith = box("tbReplaceWith", QString(), 180);
    cmdReplaceFirstPreview = button("cmdReplaceFirstPreview", QStringLiteral("Preview"));
    return page({row({label(QStringLiteral("Replace the first")), tbReplaceChar, vsReplaceChar,
                      label(QStringLiteral("characters with")), tbReplaceWith})},
                cmdReplaceFirstPreview);
}

QWidget* FileRenamerDialog::buildInsert() {
    tbInsertText = box("tbInsertText", QString(), 180);
    tbInsertAtChar = numberBox("tbInsertAtChar");
    vsInsertAtChar = upDown("vsInsertAtChar", 0, 30, tbInsertAtChar);
    cmdInsertPreview = button("cmdInsertPreview", QStringLiteral("&Preview"));
    return page({row({label(QStringLiteral("Insert")), tbInsertText, label(QStringLiteral("at character")),
                      tbInsertAtChar, vsInsertAtChar})},
                cmdInsertPreview);
}

QWidget* FileRenamerDialog::buildAppend() {
    tbAppend = box("tbAppend", QString(), 180);
    cmdAppendPreview = button("cmdAppendPreview", QStringLiteral("&Preview"));
    return page({row({label(QStringLiteral("Append")), tbAppend, label(QStringLiteral("to end of filename."))})},
                cmdAppendPreview);
}

QWidget* FileRenamerDialog::buildPad() {
    optPadFromStart = named(new QRadioButton(QStringLiteral("Pad Start of FileName")), "optPadFromStart");
    optPadFromEnd = named(new QRadioButton(QStringLiteral("Pad End of FileName")), "optPadFromEnd");
    optPadFromEnd->setChecked(true);
    tbPadChar = box("tbPadChar", QStringLiteral("0"), 36);
    cmdPadPreview = button("cmdPadPreview", QStringLiteral("&Preview"));
    return page({row({optPadFromStart, optPadFromEnd}),
                 row({label(QStringLiteral("With the")), tbPadChar, label(QStringLiteral("character."))})},
                cmdPadPreview);
}

QWidget* FileRenamerDialog::buildReplacer() {
    tbReplace2Replace = box("tbReplace2Replace", QString(), 160);
    tbReplace2ReplaceWith = box("tbReplace2ReplaceWith", QString(), 160);
    cmdReplacerPreview = button("cmdReplacerPreview", QStringLiteral("&Preview"));
    cmdCompound = button("cmdCompound", QStringLiteral("Compound"));
    return page({row({label(QStringLiteral("Replace")), tbReplace2Replace, label(QStringLiteral("with")),
                      tbReplace2ReplaceWith})},
                cmdReplacerPreview, cmdCompound);
}

void FileRenamerDialog::Form_Load(const QStringList& queue, bool reportEmpty) {
    if (reportEmpty)
        m_dialogs.inform(QStringLiteral("All Files in Queue are Available to be renamed."),
                         QStringLiteral("Files Verified"), platform::Icon::Warning);
    lstMainList->clear();
    lstMainList->addItems(queue);
    QStringList current;
    for (const QString& entry : queue)
        current.append(batch::fileNameWithExtension(entry));
    setBefore(current);
    setAfter({});
    vsRenumberPad->setValue(3);
    vsReplaceChar->setValue(4);
    vsInsertAtChar->setValue(1);
    cmdCompound->setEnabled(false);
    cmdClear->setEnabled(false);
    cmdDoIt->setEnabled(false);
}

QStringList FileRenamerDialog::rebuiltQueue() const {
    QStringList out;
    for (int i = 0; i < lstMainList->count(); ++i)
        out.append(folderOf(i) + lstSource->item(i)->text());
    return out;
}

QStringList FileRenamerDialog::names(const QListWidget* list) const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

QString FileRenamerDialog::folderOf(int row) const {
    return batch::folderOf(lstMainList->item(row)->text());
}

void FileRenamerDialog::setBefore(const QStringList& current) {
    lstSource->clear();
    lstSource->addItems(current);
    for (int i = 0; i < lstSource->count(); ++i)
        lstSource->item(i)->setToolTip(folderOf(i) + current[i]);
}

void FileRenamerDialog::setAfter(const QStringList& proposed) {
    lstDestination->clear();
    lstDestination->addItems(proposed);
}

void FileRenamerDialog::showPreview(const QStringList& proposed, bool complete) {
    setAfter(proposed);
    // A preview that stopped part-way shows how far it got, but is nothing to rename by.
    cmdDoIt->setEnabled(complete && proposed.size() == lstSource->count());
    cmdClear->setEnabled(true);
}

void FileRenamerDialog::cmdRenumberPreview_Click() {
    const Preview p = previewRenumber(names(lstSource), tbStartAt->text(), tbStep->text(), tbRenumberDigits->text(),
                                      optAppend->isChecked(), m_dialogs);
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::cmdReplaceFirstPreview_Click() {
    const Preview p = previewReplaceFirst(names(lstSource), vsReplaceChar->value(), tbReplaceWith->text(), m_dialogs);
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::cmdInsertPreview_Click() {
    const Preview p = previewInsert(names(lstSource), tbInsertText->text(), vsInsertAtChar->value(), m_dialogs);
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::cmdAppendPreview_Click() {
    const Preview p = previewAppend(names(lstSource), tbAppend->text());
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::cmdPadPreview_Click() {
    if (const std::optional<Preview> p =
            previewPad(names(lstSource), tbPadChar->text(), optPadFromStart->isChecked(), m_dialogs))
        showPreview(p->names, p->complete);
}

void FileRenamerDialog::cmdReplacerPreview_Click() {
    const Preview p = previewReplace(names(lstSource), tbReplace2Replace->text(), tbReplace2ReplaceWith->text());
    showPreview(p.names, p.complete);
    cmdCompound->setEnabled(true);
}

void FileRenamerDialog::cmdCompound_Click() {
    const int top = lstDestination->verticalScrollBar()->value();
    setAfter(previewReplace(names(lstDestination), tbReplace2Replace->text(), tbReplace2ReplaceWith->text()).names);
    lstDestination->verticalScrollBar()->setValue(top);
}

void FileRenamerDialog::cmdClear_Click() {
    setAfter({});
    cmdCompound->setEnabled(false);
    cmdClear->setEnabled(false);
    cmdDoIt->setEnabled(false);
}

void FileRenamerDialog::cmdDoIt_Click() {
    RenameRequest request;
    for (int i = 0; i < lstMainList->count(); ++i)
        request.folders.append(folderOf(i));
    request.oldNames = names(lstSource);
    request.newNames = names(lstDestination);
    const CommitResult r = tools::cmdDoIt(request, m_dialogs, m_disk);
    if (r.refused)
        return;
    setBefore(r.names);
    setAfter({});
    cmdDoIt->setEnabled(false);
}

void FileRenamerDialog::lstDestination_DblClick(int row) {
    if (row < 0)
        return;
    if (!m_manualEdit)
        m_manualEdit = new EditProposedNameDialog(this);
    if (const std::optional<QString> edited = m_manualEdit->edit(lstDestination->item(row)->text()))
        lstDestination->item(row)->setText(*edited);
}

void FileRenamerDialog::tbPadChar_Change() {
    if (const std::optional<QString> reset = checkPadChar(tbPadChar->text(), m_dialogs)) {
        tbPadChar->setText(*reset);
        tbPadChar->selectAll();
    }
}

void FileRenamerDialog::tabRules_Click(int tab) {
    if (tab == 0)
        optOverwrite->setChecked(true);
    else if (tab == 4)
        optPadFromEnd->setChecked(true);
}

void FileRenamerDialog::syncScroll(QListWidget* from, int value) {
    // "Before" leads only once there is something in "After" to keep in step.
    if (m_syncing || (from == lstSource && lstDestination->count() < 2))
        return;
    m_syncing = true;
    for (QListWidget* l : {lstMainList, lstSource, lstDestination}) {
        if (l != from)
            l->verticalScrollBar()->setValue(value);
    }
    m_syncing = false;
}

} // namespace tools
