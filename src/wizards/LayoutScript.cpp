/*
 * Turns rows of tab names into a script with one "-LAYOUT" sequence for each row in use, and
 * converts the same rows to and from a flat list of fields. Rows are read with value(), which
 * gives an empty string past the end of a short list, so layoutScript() and unnamedDeleteRow()
 * accept lists of any length. Both decide by the same test whether a row is in use, and that test
 * has to stay the same in the two places.
 */
#include "wizards/LayoutScript.h"

#include "wizards/WizardCommon.h"

namespace wizards {

bool takesNewName(LayoutCommand command) {
    return command == LayoutCommand::Copy || command == LayoutCommand::Rename;
}

QStringList LayoutContent::toLines() const {
    QStringList lines;
    lines.reserve(2 * kRows);
    for (int n = 0; n < kRows; ++n)
        lines.append(tabNames.value(n));
    for (int n = 0; n < kRows; ++n)
        lines.append(newNames.value(n));
    return lines;
}

void LayoutContent::applyLines(const QStringList& lines) {
    tabNames.resize(kRows);
    newNames.resize(kRows);
    // With fifty rows, field 49 is the last tab name and field 50 becomes newNames[0]; fields past
    // twice the row count are ignored.
    for (qsizetype i = 0; i < lines.size() && i < 2 * kRows; ++i) {
        if (i < kRows)
            tabNames[i] = lines[i];
        else
            newNames[i - kRows] = lines[i];
    }
}

static QString option(LayoutCommand command) {
    switch (command) {
    case LayoutCommand::Copy:
        return QStringLiteral("COPY");
    case LayoutCommand::Delete:
        return QStringLiteral("DELETE");
    case LayoutCommand::New:
        return QStringLiteral("NEW");
    case LayoutCommand::Rename:
        break;
    }
    return QStringLiteral("RENAME");
}

QString layoutScript(const QString& userScript, LayoutCommand command, const LayoutContent& content) {
    const QLatin1String crlf("\r\n");
    QString out = userScript;
    if (!out.isEmpty())
        out += crlf;
    for (int n = 0; n < kRows; ++n) {
        const QString tab = content.tabNames.value(n);
        const QString newName = content.newNames.value(n);
        if (tab.isEmpty() && newName.isEmpty())
            continue;
        out += kRule + crlf;
        out += QStringLiteral("-LAYOUT") + crlf;
        out += option(command) + crlf;
        // A row with only a new name still writes its empty tab line here; unnamedDeleteRow()
        // finds such rows for Delete.
        out += tab + crlf;
        if (takesNewName(command))
            out += newName + crlf;
    }
    out += kRule;
    return out;
}

int unnamedDeleteRow(LayoutCommand command, const LayoutContent& content) {
    if (command != LayoutCommand::Delete)
        return 0;
    for (int n = 0; n < kRows; ++n) {
        // A row counts when either name is filled, the hidden new name too; a tab name of blanks
        // only is no name either (each blank is an Enter to AutoCAD).
        const QString tab = content.tabNames.value(n);
        const bool counts = !tab.isEmpty() || !content.newNames.value(n).isEmpty();
        if (counts && tab.trimmed().isEmpty())
            return n + 1;
    }
    return 0;
}

} // namespace wizards
