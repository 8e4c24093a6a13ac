/*
 * Turns a list of file names into proposed names without touching the disk. Each rule walks the
 * list in order and appends to a Preview, so the proposed name at an index belongs to the name at
 * the same index. Rules that must respect the extension cut the name with splitName and join the
 * parts again, while the others work on the whole string. A rule that stops early clears complete
 * and returns the names built so far.
 */
#include "tools/RenameRules.h"

#include "base/Version.h"
#include "platform/Dialogs.h"

#include <cmath>

namespace tools {

// The classic runtime's failure for a string cut outside its text.
static const QString kBadCut = QStringLiteral("Error 5 (Invalid procedure call or argument) in procedure ");

// The extension keeps its dot, so base + ext always gives the name back: "a.tar.gz" becomes
// "a.tar" and ".gz", and ".cfg" has an empty base.
NameParts splitName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {name, QString(), false};
    return {name.left(dot), name.mid(dot), true};
}

// The sign is taken off before padding and is not counted in digits: -7 with 3 digits gives
// "-007". A longer number is never cut, so 1234 with 3 digits stays "1234".
QString renumberText(qint64 number, int digits) {
    const QString magnitude = QString::number(number < 0 ? -number : number).rightJustified(digits, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

// A number as the renumber boxes take it. Values too large to number files with count as no
// number at all, so that rounding them stays defined.
static std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1e15)
        return std::nullopt;
    return v;
}

Preview previewRenumber(const QStringList& names, const QString& startAt, const QString& step, const QString& digits,
                        bool append, platform::Dialogs& dialogs) {
    Preview p;
    const std::optional<double> start = numberIn(startAt);
    const std::optional<double> by = numberIn(step);
    const std::optional<double> width = numberIn(digits);
    if (!start || !by || !width) {
        dialogs.inform(QStringLiteral("You must use number, not letters."), base::kProductName,
                       platform::Icon::Warning);
        p.complete = false;
        return p;
    }
    const double first = std::round(*start);
    // Bounded while still a double, so that the conversion to int cannot overflow. A negative
    // width means no padding.
    const int pad = int(qBound(0.0, std::round(*width), 64.0));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Worked out from the index rather than by adding up, so rounding errors do not build up.
        // Only start is rounded beforehand: start 1 and step 0.5 give 1, 2, 2, 3.
        const double value = std::round(first + *by * double(i));
        // Start and step may each be within the limit while their combination is not, so the value
        // is tested again before it becomes a qint64.
        if (std::fabs(value) > 1e15) {
            dialogs.inform(QStringLiteral("You must use number, not letters."), base::kProductName,
                           platform::Icon::Warning);
            p.complete = false;
            return p;
        }
        const QString number = renumberText(qint64(value), pad);
        const NameParts parts = splitName(names[i]);
        if (!parts.hasDot || (!append && parts.base.size() < number.size())) {
            dialogs.inform(QStringLiteral("String Length Error."), base::kProductName, platform::Icon::Warning);
            p.complete = false;
            return p;
        }
        // Overwriting keeps the length of the name: "photo12.jpg" with "007" becomes
        // "phot007.jpg". A base exactly as long as the number is replaced whole.
        const QString base = append ? parts.base : parts.base.left(parts.base.size() - number.size());
        p.names.append(base + number + parts.ext);
    }
    return p;
}

Preview previewReplaceFirst(const QStringList& names, int count, const QString& with, platform::Dialogs& dialogs) {
    Preview p;
    for (const QString& name : names) {
        if (count > name.size()) {
            dialogs.inform(kBadCut + QStringLiteral("StripFirstXChars of Module modStringManipulation"), QString());
            // The entry is still filled in, which keeps the list in step with names, and complete
            // stays true.
            p.names.append(with);
            continue;
        }
        p.names.append(with + name.mid(count));
    }
    return p;
}

Preview previewInsert(const QStringList& names, const QString& text, int at, platform::Dialogs& dialogs) {
    Preview p;
    for (const QString& name : names) {
        // A position equal to the length is allowed and puts the text at the very end, after the
        // extension.
        if (at < 0 || at > name.size()) {
            dialogs.inform(kBadCut + QStringLiteral("cmdInsertPreview_Click of Form frmFileRenamer"), QString());
            p.complete = false;
            return p;
        }
        p.names.append(name.left(at) + text + name.mid(at));
    }
    return p;
}

Preview previewAppend(const QStringList& names, const QString& text) {
    Preview p;
    for (const QString& name : names) {
        const NameParts parts = splitName(name);
        p.names.append(parts.base + text + parts.ext);
    }
    return p;
}

std::optional<Preview> previewPad(const QStringList& names, const QString& padChar, bool atStart,
                                  platform::Dialogs& dialogs) {
    qsizetype longest = 0;
    bool allSame = true;
    for (const QString& name : names) {
        if (!names.isEmpty() && name.size() != names.first().size())
            allSame = false;
        longest = qMax(longest, name.size());
    }
    // An empty list also ends here, since no name contradicted allSame.
    if (allSame) {
        dialogs.inform(QStringLiteral("All filenames are the same length.\r\nThey don't need Padding."),
                       base::kProductName, platform::Icon::Warning);
        return std::nullopt;
    }
    Preview p;
    for (const QString& name : names) {
        // Lengths include the extension: beside "12.txt", "7.txt" lacks one character and becomes
        // "07.txt". The longest names get an empty fill.
        const QString fill = padChar.repeated(longest - name.size());
        if (atStart) {
            p.names.append(fill + name);
        } else {
            const NameParts parts = splitName(name);
            p.names.append(parts.base + fill + parts.ext);
        }
    }
    return p;
}

Preview previewReplace(const QStringList& names, const QString& find, const QString& with) {
    Preview p;
    for (const QString& name : names) {
        QString n = name;
        // QString::replace finds an empty string at every position, so without this test with
        // would be inserted throughout the name.
        if (!find.isEmpty())
            n.replace(find, with, Qt::CaseInsensitive);
        p.names.append(n);
    }
    return p;
}

std::optional<QString> checkPadChar(const QString& text, platform::Dialogs& dialogs) {
    if (text.size() < 2)
        return std::nullopt;
    dialogs.inform(QStringLiteral("Please select a SINGLE character to Pad with."), base::kProductName,
                   platform::Icon::Warning);
    return QStringLiteral("0");
}

} // namespace tools
