#include "batch/SyntaxWarnings.h"

#include <QStringList>

namespace batch {

static platform::Message warning(const QStringList& lines, const QString& title = kSyntaxWarningTitle) {
    return platform::Message{lines.join(QLatin1String("\r\n")), title, platform::Buttons::Ok, platform::Icon::Warning,
                             std::nullopt};
}

static const QString kIntentional = QStringLiteral("If this is intentional, no problem...");

// An opening parenthesis with a closing one somewhere after it: most likely an AutoLISP form.
static bool mayHoldLisp(const QString& text) {
    // Testing from the first opening parenthesis is enough, because a closing one after any later
    // opening also comes after the first. The text ")(" gives false.
    const qsizetype open = text.indexOf(QLatin1Char('('));
    return open >= 0 && text.indexOf(QLatin1Char(')'), open + 1) >= 0;
}

// A box whose last character AutoCAD would take as one Enter too many.
static bool endsWithEnter(const QString& box) {
    return !box.isEmpty() && (box.back() == QLatin1Char(' ') || box.back() == QLatin1Char('\n'));
}

QList<platform::Message> syntaxWarnings(const SyntaxCheckInput& in) {
    QList<platform::Message> out;
    const QString& s = in.userScript;
    if (in.warnSpaceInBlank && s.contains(QLatin1String("\r\n \r\n")))
        out.append(warning({QString(), QStringLiteral("You have a SPACE on a blank line."), kIntentional}));
    if (in.warnTrailingSpace && s.contains(QLatin1String(" \r\n")))
        out.append(
            warning({QString(), QStringLiteral("One of the lines in your script ends with a SPACE."), kIntentional}));
    if (in.warnDoubleSpace && s.contains(QLatin1String("  ")))
        out.append(warning(
            {QString(), QStringLiteral("One of the lines of your script contains a DOUBLE SPACE."), kIntentional}));
    if (in.warnBlankLine && s.contains(QLatin1String("\r\n\r\n")))
        out.append(warning({QString(),
                            QStringLiteral("One of the lines of your script is simply a Carriage Return (blank line)."),
                            kIntentional}));
    if (in.autoCadLt && in.warnLispOnLt && mayHoldLisp(s))
        out.append(warning({QString(), QStringLiteral("One of the lines of your script may contain LISP commands,"),
                            QStringLiteral("yet you have the LT option enabled."), QString(),
                            QStringLiteral("(AutoCAD LT doesn't support lisp)."), QString(), kIntentional}));
    const bool scriptWarned = !out.isEmpty();

    const struct {
        const QString& text;
        const char* name;
    } boxes[] = {{in.preBatch, "PREBATCH"},
                 {in.preScript, "PREUSERSCRIPT"},
                 {in.postScript, "POSTUSERSCRIPT"},
                 {in.postBatch, "POSTBATCH"}};
    for (const auto& box : boxes) {
        if (endsWithEnter(box.text))
            out.append(warning({QString(),
                                QStringLiteral("Your %1 command (on the SETTINGS TAB) seems to end with a SPACE or a "
                                               "CARRIAGE RETURN.")
                                    .arg(QLatin1String(box.name)),
                                QStringLiteral("Please correct this and recreate your Batch Script.")}));
    }

    if (scriptWarned)
        out.append(warning({QString(),
                            QStringLiteral("You can disable 'Script Syntax Warnings' in the 'Tools -> Options' menu,"),
                            QStringLiteral("(found under the 'Prefs' Tab).")},
                           QStringLiteral("Brixondel")));
    return out;
}

void checkScriptSyntax(const SyntaxCheckInput& input, platform::Dialogs& dialogs) {
    for (const platform::Message& m : syntaxWarnings(input))
        dialogs.show(m);
}

} // namespace batch
