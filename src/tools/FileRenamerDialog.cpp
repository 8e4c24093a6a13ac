/*
 * Runs the renaming window: loadQueue puts the queue entries into a hidden list and their names
 * into "Before", a rule page turns "Before" into "After", and finalizeRenames hands both to
 * commitRenames and takes the resulting names back into "Before". Row i stands for the same queue
 * entry in the hidden list, in "Before" and in a complete "After", so folders, old names and new
 * names are matched by row alone. Free functions such as previewRenumber work out the names; the
 * class moves them between the lists and decides which buttons are enabled.
 */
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

// A width of 0 leaves the box to the layout, which may stretch it.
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
    // The signal reports changes only, so the starting value is written by hand; without this the
    // box would stay empty until the first change.
    buddy->setText(QString::number(s->value()));
    s->setBuddy(buddy);
    return s;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = named(new QPushButton(caption), name);
    // Keeps Enter in a text box from pressing a button, which matters most for the one that
    // renames files.
    b->setAutoDefault(false);
    return b;
}

// The closing stretch takes up the spare width, so the widgets stay together at the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : widgets)
        h->addWidget(w);
    h->addStretch();
    return h;
}

// One rule page: rows at the top, buttons at the bottom right with extra to the left of preview.
// Adding the rows to the page's layout makes the page the parent of their widgets, so they are
// deleted with it.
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

    rulesTabs = named(new QTabWidget, "rulesTabs");
    // resetRuleChoice goes by position: "Renumber" has to stay at index 0 and "Pad" at index 4.
    rulesTabs->addTab(buildRenumber(), QStringLiteral("Renumber"));
    rulesTabs->addTab(buildReplaceFirst(), QStringLiteral("Rep.First"));
    rulesTabs->addTab(buildInsert(), QStringLiteral("Insert"));
    rulesTabs->addTab(buildAppend(), QStringLiteral("Append"));
    rulesTabs->addTab(buildPad(), QStringLiteral("Pad"));
    rulesTabs->addTab(buildReplacer(), QStringLiteral("Replacer"));

    // This list goes into no layout that would give it a parent, so it gets the window as its
    // parent here.
    queueEntriesList = named(new QListWidget(this), "queueEntriesList");
    queueEntriesList->hide();
    beforeList = named(new QListWidget, "beforeList");
    afterList = named(new QListWidget, "afterList");
    afterList->setToolTip(QStringLiteral("Double-Click to Manually Rename"));
    for (QListWidget* l : {beforeList, afterList}) {
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        l->setMinimumHeight(220);
    }

    clearPreviewButton = button("clearPreviewButton", QStringLiteral("&Clear"));
    finalizeButton = button("finalizeButton", QStringLiteral("&Finalize It!"));

    auto* lists = new QGridLayout;
    lists->addWidget(label(QStringLiteral("Before")), 0, 0);
    lists->addWidget(label(QStringLiteral("After")), 0, 1);
    lists->addWidget(beforeList, 1, 0);
    lists->addWidget(afterList, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(clearPreviewButton);
    bottom->addWidget(finalizeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rulesTabs);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(640, 560);

    // These pointers are set by the build functions, so the connections have to come after the
    // tabs are added.
    connect(renumberPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::previewRenumbering);
    connect(replaceFirstPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::previewReplacingFirst);
    connect(insertPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::previewInserting);
    connect(appendPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::previewAppending);
    connect(padPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::previewPadding);
    connect(replacerPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::previewReplacing);
    connect(compoundButton, &QPushButton::clicked, this, &FileRenamerDialog::replaceInProposedNames);
    connect(clearPreviewButton, &QPushButton::clicked, this, &FileRenamerDialog::clearPreview);
    connect(finalizeButton, &QPushButton::clicked, this, &FileRenamerDialog::finalizeRenames);
    connect(afterList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { editProposedName(afterList->row(item)); });
    connect(padCharEdit, &QLineEdit::textChanged, this, &FileRenamerDialog::checkPadCharEdit);
    connect(rulesTabs, &QTabWidget::currentChanged, this, &FileRenamerDialog::resetRuleChoice);
    // Only the two visible lists report their scrolling; the hidden one just follows.
    connect(afterList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { syncScroll(afterList, v); });
    connect(beforeList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { syncScroll(beforeList, v); });
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

QWidget* FileRenamerDialog::buildRenumber() {
    renumberStartEdit = box("renumberStartEdit", QStringLiteral("1"), 60);
    renumberStepEdit = box("renumberStepEdit", QStringLiteral("1"), 60);
    renumberDigitsEdit = numberBox("renumberDigitsEdit");
    renumberDigitsUpDown = upDown("renumberDigitsUpDown", 1, 9, renumberDigitsEdit);
    // Radio buttons exclude each other within one parent widget, so this pair and the pair on the
    // "Pad" page do not disturb each other.
    renumberOverwriteRadio = named(new QRadioButton(QStringLiteral("Overwrite")), "renumberOverwriteRadio");
    renumberAppendRadio = named(new QRadioButton(QStringLiteral("Append")), "renumberAppendRadio");
    renumberOverwriteRadio->setChecked(true);
    renumberPreviewButton = button("renumberPreviewButton", QStringLiteral("&Preview"));
    return page({row({label(QStringLiteral("Starting at")), renumberStartEdit, label(QStringLiteral("Step")),
                      renumberStepEdit, label(QStringLiteral("Pad to")), renumberDigitsEdit, renumberDigitsUpDown,
                      label(QStringLiteral("digits"))}),
                 row({renumberOverwriteRadio, renumberAppendRadio})},
                renumberPreviewButton);
}

QWidget* FileRenamerDialog::buildReplaceFirst() {
    replaceFirstCountEdit = numberBox("replaceFirstCountEdit");
    replaceFirstCountUpDown = upDown("replaceFirstCountUpDown", 1, 30, replaceFirstCountEdit);
    replaceFirstWithEdit = box("replaceFirstWithEdit", QString(), 180);
    replaceFirstPreviewButton = button("replaceFirstPreviewButton", QStringLiteral("Preview"));
    return page({row({label(QStringLiteral("Replace the first")), replaceFirstCountEdit, replaceFirstCountUpDown,
                      label(QStringLiteral("characters with")), replaceFirstWithEdit})},
                replaceFirstPreviewButton);
}

QWidget* FileRenamerDialog::buildInsert() {
    insertTextEdit = box("insertTextEdit", QString(), 180);
    insertAtEdit = numberBox("insertAtEdit");
    // Starts at 0, unlike the count of characters to replace, which starts at 1.
    insertAtUpDown = upDown("insertAtUpDown", 0, 30, insertAtEdit);
    insertPreviewButton = button("insertPreviewButton", QStringLiteral("&Preview"));
    return page({row({label(QStringLiteral("Insert")), insertTextEdit, label(QStringLiteral("at character")),
                      insertAtEdit, insertAtUpDown})},
                insertPreviewButton);
}

QWidget* FileRenamerDialog::buildAppend() {
    appendTextEdit = box("appendTextEdit", QString(), 180);
    appendPreviewButton = button("appendPreviewButton", QStringLiteral("&Preview"));
    return page({row({label(QStringLiteral("Append")), appendTextEdit, label(QStringLiteral("to end of filename."))})},
                appendPreviewButton);
}

QWidget* FileRenamerDialog::buildPad() {
    padStartRadio = named(new QRadioButton(QStringLiteral("Pad Start of FileName")), "padStartRadio");
    padEndRadio = named(new QRadioButton(QStringLiteral("Pad End of FileName")), "padEndRadio");
    padEndRadio->setChecked(true);
    padCharEdit = box("padCharEdit", QStringLiteral("0"), 36);
    padPreviewButton = button("padPreviewButton", QStringLiteral("&Preview"));
    return page({row({padStartRadio, padEndRadio}),
                 row({label(QStringLiteral("With the")), padCharEdit, label(QStringLiteral("character."))})},
                padPreviewButton);
}

QWidget* FileRenamerDialog::buildReplacer() {
    replacerFindEdit = box("replacerFindEdit", QString(), 160);
    replacerWithEdit = box("replacerWithEdit", QString(), 160);
    replacerPreviewButton = button("replacerPreviewButton", QStringLiteral("&Preview"));
    compoundButton = button("compoundButton", QStringLiteral("Compound"));
    return page(
        {row({label(QStringLiteral("Replace")), replacerFindEdit, label(QStringLiteral("with")), replacerWithEdit})},
        replacerPreviewButton, compoundButton);
}

// Starts the window on a new queue. Lists, up-down values and the state of the lower buttons are
// reset, while the text boxes and radio buttons keep what they hold.
void FileRenamerDialog::loadQueue(const QStringList& queue, bool reportEmpty) {
    if (reportEmpty)
        m_dialogs.inform(QStringLiteral("All Files in Queue are Available to be renamed."),
                         QStringLiteral("Files Verified"), platform::Icon::Warning);
    // The hidden list is filled first because setBefore reads each row's folder from it for the
    // tooltips.
    queueEntriesList->clear();
    queueEntriesList->addItems(queue);
    QStringList current;
    for (const QString& entry : queue)
        current.append(batch::fileNameWithExtension(entry));
    setBefore(current);
    setAfter({});
    renumberDigitsUpDown->setValue(3);
    replaceFirstCountUpDown->setValue(4);
    insertAtUpDown->setValue(1);
    compoundButton->setEnabled(false);
    clearPreviewButton->setEnabled(false);
    finalizeButton->setEnabled(false);
}

// Takes the folder from the entry as loaded and the name from the same row of "Before", so
// finished renames show up and mere proposals do not. Nothing is put between the two: the folder
// has to bring its own closing separator, as "C:\dwg\" and "A-01.dwg" give "C:\dwg\A-01.dwg".
QStringList FileRenamerDialog::rebuiltQueue() const {
    QStringList out;
    for (int i = 0; i < queueEntriesList->count(); ++i)
        out.append(folderOf(i) + beforeList->item(i)->text());
    return out;
}

QStringList FileRenamerDialog::names(const QListWidget* list) const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// row must exist in the hidden list, since item() returns null outside it.
QString FileRenamerDialog::folderOf(int row) const {
    return batch::folderOf(queueEntriesList->item(row)->text());
}

// current must hold one name for each row of the hidden list, in the same order, because the
// tooltips join the two by row.
void FileRenamerDialog::setBefore(const QStringList& current) {
    beforeList->clear();
    beforeList->addItems(current);
    for (int i = 0; i < beforeList->count(); ++i)
        beforeList->item(i)->setToolTip(folderOf(i) + current[i]);
}

void FileRenamerDialog::setAfter(const QStringList& proposed) {
    afterList->clear();
    afterList->addItems(proposed);
}

// Of five files, a preview that stops after three names leaves those three in "After" with
// finalizing disabled and clearing enabled. The sizes are compared as well because the commit
// pairs old and new names by row.
void FileRenamerDialog::showPreview(const QStringList& proposed, bool complete) {
    setAfter(proposed);
    // A preview that stopped part-way shows how far it got, but is nothing to rename by.
    finalizeButton->setEnabled(complete && proposed.size() == beforeList->count());
    clearPreviewButton->setEnabled(true);
}

// Like the other rule previews, this starts from "Before" and replaces whatever "After" held, so
// rules do not add up from one preview to the next. Start, step and digits go over as typed text,
// left to previewRenumber to read.
void FileRenamerDialog::previewRenumbering() {
    const Preview p = previewRenumber(names(beforeList), renumberStartEdit->text(), renumberStepEdit->text(),
                                      renumberDigitsEdit->text(), renumberAppendRadio->isChecked(), m_dialogs);
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::previewReplacingFirst() {
    const Preview p = previewReplaceFirst(names(beforeList), replaceFirstCountUpDown->value(),
                                          replaceFirstWithEdit->text(), m_dialogs);
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::previewInserting() {
    const Preview p = previewInsert(names(beforeList), insertTextEdit->text(), insertAtUpDown->value(), m_dialogs);
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::previewAppending() {
    const Preview p = previewAppend(names(beforeList), appendTextEdit->text());
    showPreview(p.names, p.complete);
}

void FileRenamerDialog::previewPadding() {
    // No value means there is no preview to show; "After" and the buttons then stay as they were.
    if (const std::optional<Preview> p =
            previewPad(names(beforeList), padCharEdit->text(), padStartRadio->isChecked(), m_dialogs))
        showPreview(p->names, p->complete);
}

void FileRenamerDialog::previewReplacing() {
    const Preview p = previewReplace(names(beforeList), replacerFindEdit->text(), replacerWithEdit->text());
    showPreview(p.names, p.complete);
    // Stays enabled through previews of the other rules until clearPreview or loadQueue turns it
    // off, so a replacement can be laid over their proposals too.
    compoundButton->setEnabled(true);
}

// Reads "After" instead of "Before" and writes the result back, so replacements add up: each press
// works on the outcome of the last one. Whether finalizing is enabled stays as the last preview
// left it.
void FileRenamerDialog::replaceInProposedNames() {
    // Refilling the list loses its scroll position, and syncScroll would carry "Before" along, so
    // the position is noted first and put back afterwards.
    const int top = afterList->verticalScrollBar()->value();
    setAfter(previewReplace(names(afterList), replacerFindEdit->text(), replacerWithEdit->text()).names);
    afterList->verticalScrollBar()->setValue(top);
}

void FileRenamerDialog::clearPreview() {
    setAfter({});
    compoundButton->setEnabled(false);
    clearPreviewButton->setEnabled(false);
    finalizeButton->setEnabled(false);
}

// Element i of folders, oldNames and newNames describes one file. The hidden entries keep their
// names from loading, but only their folders are used; the old names come from "Before", so after
// one round of renaming another can be previewed and finalized.
void FileRenamerDialog::finalizeRenames() {
    RenameRequest request;
    for (int i = 0; i < queueEntriesList->count(); ++i)
        request.folders.append(folderOf(i));
    request.oldNames = names(beforeList);
    request.newNames = names(afterList);
    const CommitResult r = commitRenames(request, m_dialogs, m_disk);
    // A refused commit leaves both lists and the buttons alone, so the proposals can be corrected
    // and tried again.
    if (r.refused)
        return;
    // The names the commit returns, not the proposed ones, become the new "Before", and they are
    // what rebuiltQueue hands out. "After" is emptied, so finalizing stays off until the next
    // complete preview.
    setBefore(r.names);
    setAfter({});
    finalizeButton->setEnabled(false);
}

void FileRenamerDialog::editProposedName(int row) {
    // QListWidget::row() gives -1 for an item that is not in the list.
    if (row < 0)
        return;
    // Made at the first double-click, then reused; the window owns it as its parent.
    if (!m_manualEdit)
        m_manualEdit = new EditProposedNameDialog(this);
    // Tests whether there is a value, not whether it is empty: an accepted empty text is written
    // to the row as well.
    if (const std::optional<QString> edited = m_manualEdit->edit(afterList->item(row)->text()))
        afterList->item(row)->setText(*edited);
}

// Runs on each change of the box, including the setText below, which calls it again before
// selectAll is reached. The text checkPadChar hands back must therefore be one it accepts itself,
// or the calls would not end.
void FileRenamerDialog::checkPadCharEdit() {
    if (const std::optional<QString> reset = checkPadChar(padCharEdit->text(), m_dialogs)) {
        padCharEdit->setText(*reset);
        // With the reset text selected, the next typed character replaces it.
        padCharEdit->selectAll();
    }
}

// Coming back to "Renumber" or "Pad" restores the choice the page was built with; the other pages
// have no radio buttons.
void FileRenamerDialog::resetRuleChoice(int tab) {
    if (tab == 0)
        renumberOverwriteRadio->setChecked(true);
    else if (tab == 4)
        padEndRadio->setChecked(true);
}

// Setting another list's scroll bar emits its valueChanged and leads back here; m_syncing ends
// that inner call at once. When "After" moves to 12, "Before" is set to 12, and the call this
// causes returns without touching anything.
void FileRenamerDialog::syncScroll(QListWidget* from, int value) {
    // "Before" leads only once there is something in "After" to keep in step.
    if (m_syncing || (from == beforeList && afterList->count() < 2))
        return;
    m_syncing = true;
    for (QListWidget* l : {queueEntriesList, beforeList, afterList}) {
        // A scroll bar limits the value to its own range, so a shorter list stops at its end.
        if (l != from)
            l->verticalScrollBar()->setValue(value);
    }
    m_syncing = false;
}

} // namespace tools
