/*
 * Shows one folder's scripts in a list narrowed by a text filter and reports clicks on them. The
 * folder and the name pattern reach the list by separate routes, showScriptsOf and the filter box,
 * so either can change without the other. The selector neither reads nor runs a script: the owner
 * hears scriptPicked and asks pickedScriptPath for the file.
 */
#include "app/SimpleScriptSelector.h"

#include "platform/Paths.h"
#include "scripts/ScriptLibrary.h"
#include "ui/FileList.h"
#include "ui/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

SimpleScriptSelector::SimpleScriptSelector(QWidget* parent) : QGroupBox(QStringLiteral("Script Selector"), parent) {
    setObjectName(QStringLiteral("simpleScriptGroup"));
    auto* v = new QVBoxLayout(this);

    auto* row = new QHBoxLayout;
    auto* label = ui::named(new QLabel(QStringLiteral("Filter:")), "simpleScriptFilterLabel");
    m_ui.simpleScriptFilterEdit = ui::named(new QLineEdit, "simpleScriptFilterEdit");
    m_ui.simpleScriptFilterEdit->setToolTip(QStringLiteral("Show only the scripts whose names contain this text"));
    label->setBuddy(m_ui.simpleScriptFilterEdit);
    m_ui.simpleScriptFiltersButton = ui::named(new QPushButton(QStringLiteral("Filter")), "simpleScriptFiltersButton");
    row->addWidget(label);
    row->addWidget(m_ui.simpleScriptFilterEdit, 1);
    row->addWidget(m_ui.simpleScriptFiltersButton);
    v->addLayout(row);

    m_ui.simpleScriptList = ui::named(new ui::FileList, "simpleScriptList");
    m_ui.simpleScriptList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter box sends textChanged only on a change, so the pattern for an empty filter has to
    // be set once here.
    m_ui.simpleScriptList->setPattern(scripts::libraryPattern(QString()));
    v->addWidget(m_ui.simpleScriptList, 1);

    connect(m_ui.simpleScriptFilterEdit, &QLineEdit::textChanged, this,
            &SimpleScriptSelector::simpleScriptFilterChanged);
    connect(m_ui.simpleScriptFiltersButton, &QPushButton::clicked, this, &SimpleScriptSelector::filtersRequested);
    connect(m_ui.simpleScriptList, &ui::FileList::picked, this, &SimpleScriptSelector::scriptPicked);
}

void SimpleScriptSelector::showScriptsOf(const QString& folder) {
    m_ui.simpleScriptList->setPath(folder);
}

// Single selection leaves at most one entry, so the first is the pick. An entry gives the file
// name; the folder comes from the list.
QString SimpleScriptSelector::pickedScriptPath() const {
    const QList<QListWidgetItem*> picked = m_ui.simpleScriptList->selectedItems();
    if (picked.isEmpty())
        return QString();
    return platform::path::join(m_ui.simpleScriptList->path(), picked.first()->text());
}

// A new text runs simpleScriptFilterChanged through textChanged, so the list follows without a
// further call.
void SimpleScriptSelector::setFilterText(const QString& text) {
    m_ui.simpleScriptFilterEdit->setText(text);
}

void SimpleScriptSelector::simpleScriptFilterChanged() {
    m_ui.simpleScriptList->setPattern(scripts::libraryPattern(m_ui.simpleScriptFilterEdit->text()));
}

} // namespace app
