#include "queue/QueueOps.h"

#include "base/Version.h"
#include "batch/PathPieces.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace queue {

static bool isSelected(const QList<bool>& selected, qsizetype i) {
    return i < selected.size() && selected[i];
}

// Indices outside 0 to count - 1 are skipped and repeated ones set the same flag again, so the
// result has exactly count flags whatever comes in.
QList<bool> selectionFromIndices(qsizetype count, const QList<int>& indices) {
    QList<bool> out(count, false);
    for (int i : indices) {
        if (i >= 0 && i < count)
            out[i] = true;
    }
    return out;
}

qsizetype countSelected(const QList<bool>& selected) {
    return selected.count(true);
}

void addFiles(QStringList& queue, const QString& folder, const QStringList& names, const QList<bool>* selected) {
    const QString base = platform::path::withSeparator(folder);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!selected || isSelected(*selected, i))
            queue.append(base + names[i]);
    }
}

int moveListItem(QStringList& list, int fromIndex, int toIndex, int focused) {
    const int count = int(list.size());
    const int from = fromIndex < 0 ? focused : fromIndex;
    if (toIndex < 0 || toIndex > count || from < 0 || from >= count)
        return -1;
    const QString item = list.takeAt(from);
    const int to = std::min(toIndex, int(list.size()));
    list.insert(to, item);
    return to;
}

int moveFocusedUp(QStringList& list, int focused) {
    const int f = moveListItem(list, focused - 1, focused, focused);
    if (f < 0)
        return focused;
    return std::max(f - 1, 0);
}

int moveFocusedDown(QStringList& list, int focused) {
    const int f = moveListItem(list, focused + 1, focused, focused);
    if (f < 0)
        return focused;
    return std::min(f + 1, int(list.size()) - 1);
}

// An entry stays when its flag differs from removeSelectedOnes: true keeps the unselected, false
// the selected. Entries beyond the end of the flags count as unselected, so removeUnselected drops
// them. Building a new list avoids shifting indices while the flags are still being read.
static void removeWhere(QStringList& list, const QList<bool>& selected, bool removeSelectedOnes) {
    QStringList kept;
    kept.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (isSelected(selected, i) != removeSelectedOnes)
            kept.append(list[i]);
    }
    list = std::move(kept);
}

void removeSelected(QStringList& list, const QList<bool>& selected) {
    removeWhere(list, selected, true);
}
void removeUnselected(QStringList& list, const QList<bool>& selected) {
    removeWhere(list, selected, false);
}

// One character for one, as the file system matches names: the full mapping would make "Straße"
// "STRASSE", another folder.
static QString recased(const QString& entry, bool upper) {
    // Works on whole code points, so a character stored as two UTF-16 units is re-cased as one.
    // The cast further down is needed because toUcs4 gives uint values while fromUcs4 takes
    // char32_t.
    QList<uint> chars = entry.toUcs4();
    for (uint& c : chars)
        c = upper ? QChar::toUpper(char32_t(c)) : QChar::toLower(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

QStringList changeCase(const QStringList& list, bool upper) {
    QStringList out;
    out.reserve(list.size());
    for (const QString& e : list)
        out.append(recased(e, upper));
    return out;
}

static QString piece(const QString& entry, CopyItem item) {
    switch (item) {
    case CopyItem::AllPaths:
    case CopyItem::SelectedPaths:
        return entry;
    case CopyItem::AllNamesWithExtension:
    case CopyItem::SelectedNamesWithExtension:
        return batch::fileNameWithExtension(entry);
    case CopyItem::AllNamesWithoutExtension:
    case CopyItem::SelectedNamesWithoutExtension:
    case CopyItem::AllCommaSeparated:
    case CopyItem::SelectedCommaSeparated:
        return batch::fileBaseName(entry);
    }
    return entry;
}

ClipboardText clipboardText(const QStringList& list, const QList<bool>& selected, CopyItem item) {
    const bool all = item == CopyItem::AllPaths || item == CopyItem::AllNamesWithExtension ||
                     item == CopyItem::AllNamesWithoutExtension || item == CopyItem::AllCommaSeparated;
    const bool comma = item == CopyItem::AllCommaSeparated || item == CopyItem::SelectedCommaSeparated;
    const QLatin1String crlf("\r\n");
    QStringList pieces;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (all || isSelected(selected, i))
            pieces.append(piece(list[i], item));
    }
    ClipboardText out;
    out.count = int(pieces.size());
    // For entries a and b the comma form is "a, b", the "All" form is a, CR LF, b, and the
    // "Selected" form has one more CR LF after b. With nothing chosen the text is empty and the
    // count 0.
    if (comma)
        out.text = pieces.join(QLatin1String(", "));
    else if (all)
        out.text = pieces.join(crlf);
    else
        for (const QString& p : pieces)
            out.text += p + crlf;
    return out;
}

ClipboardText copyListToClipboard(const QStringList& list) {
    return clipboardText(list, {}, CopyItem::AllPaths);
}

void tellCopied(platform::Dialogs& dialogs, int count) {
    dialogs.inform(QString::number(count) + QLatin1String(" Items Copied to the Clipboard"), base::kProductName,
                   platform::Icon::Information);
}

bool confirmClearAll(platform::Dialogs& dialogs) {
    return dialogs.ask(QStringLiteral("Are you sure you want to clear the File Queue?"), QStringLiteral("Sure?"),
                       platform::Buttons::YesNo, platform::Icon::Warning,
                       platform::Answer::No) == platform::Answer::Yes;
}

bool confirmResetProcessed(platform::Dialogs& dialogs) {
    return dialogs.ask(QStringLiteral("Are you sure you want to clear the 'Files Processed' counter?"),
                       QStringLiteral("Sure?"), platform::Buttons::YesNo,
                       platform::Icon::Warning) == platform::Answer::Yes;
}

int openSelected(const QStringList& list, const QList<bool>& selected, const QString& selectorFolder,
                 int warnOpeningMany, int openManyLimit, platform::Shell& shell, platform::Dialogs& dialogs) {
    QList<qsizetype> chosen;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (isSelected(selected, i))
            chosen.append(i);
    }
    const QString workingDir = platform::path::root(selectorFolder);
    const QLatin1String crlf("\r\n");
    int opened = 0;
    int total = 0;
    for (qsizetype k = 0; k < chosen.size(); ++k) {
        shell.openDocument(list[chosen[k]], workingDir);
        ++opened;
        ++total;
        if (warnOpeningMany == 1 && opened >= openManyLimit && k + 1 < chosen.size()) {
            const QString text = QLatin1String("You have attempted to open more than ") +
                                 QString::number(openManyLimit) + QLatin1String(" files at a time.") + crlf + crlf +
                                 QLatin1String("This could starve your systems resources...") + crlf + crlf +
                                 QLatin1String("Are you sure you want to continue opening files?");
            if (dialogs.ask(text, QStringLiteral("Continue?"), platform::Buttons::YesNo, platform::Icon::Warning) !=
                platform::Answer::Yes)
                break;
            opened = 0;
        }
    }
    return total;
}

} // namespace queue
