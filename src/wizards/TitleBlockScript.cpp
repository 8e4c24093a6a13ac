/*
 * Turns a block name and rows of attribute and value into three things: the flat field list of a
 * template, the script text that calls the attribute changer, and the example shown beside a row.
 * toLines and applyLines are the two directions of one field order, so a change to one needs the
 * same change in the other. outputExample tests a text against groups of tags in turn and falls
 * through to no value when none matches. Between calls only the constant tag tables stay in
 * memory.
 */
#include "wizards/TitleBlockScript.h"

#include "batch/Tags.h"
#include "platform/Clock.h"
#include "wizards/WizardCommon.h"

#include <QRegularExpression>

namespace wizards {

QStringList TitleBlockContent::toLines() const {
    QStringList lines;
    lines.reserve(1 + 2 * kRows);
    lines.append(blockName);
    for (int n = 0; n < kRows; ++n)
        lines.append(attributes.value(n));
    for (int n = 0; n < kRows; ++n)
        lines.append(values.value(n));
    return lines;
}

void TitleBlockContent::applyLines(const QStringList& lines) {
    // Both lists must hold kRows entries before the loop writes by index, since a caller can have
    // filled them with fewer.
    attributes.resize(kRows);
    values.resize(kRows);
    for (qsizetype i = 0; i < lines.size() && i < 1 + 2 * kRows; ++i) {
        if (i == 0)
            blockName = lines[i];
        else if (i <= kRows)
            attributes[i - 1] = lines[i];
        else
            values[i - 1 - kRows] = lines[i];
    }
}

QString titleBlockLoadLine(const QString& appDir) {
    return lispLoadLine(appDir, QStringLiteral("TB_WIZ1.LSP"));
}

QString titleBlockScript(const QString& userScript, const QString& appDir, const TitleBlockContent& content) {
    const QLatin1String crlf("\r\n");
    QString out = userScript;
    // An empty user script gets no line end, so the result doesn't begin with a blank line.
    if (!out.isEmpty())
        out += crlf;
    out += titleBlockLoadLine(appDir) + crlf;
    // A block name or an attribute tag never ends in a blank, so a stray one typed or pasted with
    // it would only make it match nothing; the values go out as they stand.
    const QString block = content.blockName.trimmed();
    for (int n = 0; n < kRows; ++n) {
        const QString attribute = content.attributes.value(n).trimmed();
        const QString value = content.values.value(n);
        // The attribute is tested after trimming, the value as typed: a value of one space still
        // makes the row count, and its attribute line then goes out empty.
        if (attribute.isEmpty() && value.isEmpty())
            continue;
        out += kRule + crlf;
        out += QStringLiteral("TB_WIZ1") + crlf;
        out += QLatin1Char('"') + block + QLatin1Char('"') + crlf;
        out += attribute + crlf;
        // An empty value still writes its line, so each call keeps its four lines and the rule or
        // REGEN that follows isn't read in the value's place.
        out += value + crlf;
    }
    out += QStringLiteral("REGEN") + crlf;
    out += kRule;
    return out;
}

namespace {

bool isDateOrTime(const QString& t) {
    static const QStringList tags{
        QStringLiteral("$MM/DD/YY$"), QStringLiteral("$DD/MM/YY$"), QStringLiteral("$YY/MM/DD$"),
        QStringLiteral("$YYYY$"),     QStringLiteral("$YY$"),       QStringLiteral("$MM$"),
        QStringLiteral("$DD$"),       QStringLiteral("$MM-1$"),     QStringLiteral("$MM-2$"),
        QStringLiteral("$MM-3$"),     QStringLiteral("$DATE$"),     QStringLiteral("$TIME_12$"),
        QStringLiteral("$TIME_24$")};
    return tags.contains(t);
}

bool dependsOnFile(const QString& t) {
    static const QRegularExpression re(QStringLiteral(
        "^\\$(SHEET|FIRSTFILECHARS|FILENAME|FILEPATH|FILEPATH-[1-9]|FILEDRIVE|FILEDRIVE\\+[1-9]|COUNTER)\\$$"));
    return re.match(t).hasMatch();
}

// The number n of "$TAG<n>$" for n from 1 to 50, written without leading zeros; else 0.
int userTagNumber(const QString& t) {
    // "$TAG7$" gives 7; "$TAG07$" fails the pattern; "$TAG73$" matches it but is turned into 0 by
    // the range check below.
    static const QRegularExpression re(QStringLiteral("^\\$TAG([1-9][0-9]?)\\$$"));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch())
        return 0;
    const int n = m.captured(1).toInt();
    return n <= 50 ? n : 0;
}

} // namespace

std::optional<QString> outputExample(const QString& text, const ExampleContext& context) {
    if (!text.startsWith(QLatin1Char('$')))
        return QString();
    if (isDateOrTime(text)) {
        // The same values the batch script gets for these tags today.
        const QStringList noQueue;
        const batch::TagSettings settings;
        const batch::TagContext tags{context.clock, context.dialogs, noQueue,  settings,
                                     QString(),     QString(),       QString()};
        return batch::substituteTags(tags, text, 0, batch::kInvalidFileName, 0);
    }
    if (dependsOnFile(text))
        return QStringLiteral("(Output depends on file)");
    if (text == QLatin1String("$BRX_PATH$"))
        return context.programPath;
    if (text == QLatin1String("$FILECOUNTINQUEUE$"))
        return QString::number(context.queueCount);
    if (text == QLatin1String("$USER$"))
        return context.user;
    if (text == QLatin1String("$COMPUTER$"))
        return context.computer;
    // Number 0 means no valid user tag, so "$TAG51$" ends at the nullopt below like any unknown
    // tag.
    if (const int n = userTagNumber(text); n > 0)
        return context.userTag ? context.userTag(n) : QString();
    return std::nullopt;
}

} // namespace wizards
