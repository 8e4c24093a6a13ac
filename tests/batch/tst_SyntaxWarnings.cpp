/*
 * Checks which warnings a batch script and its surrounding command boxes raise before the script
 * is written, and in what order. syntaxWarnings() returns the messages as a list, which the table
 * test shortens to key words by way of sentences(). checkScriptSyntax() shows them in dialogs, and
 * a second test compares those texts in full. Findings in the user script come first, then the
 * command boxes, and last a hint on how to turn the script warnings off.
 */
#include "batch/SyntaxWarnings.h"

#include "ScriptedDialogs.h"

#include <QTest>

using batch::SyntaxCheckInput;
// Lets a test table carry this type in a column. It has to stand at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(SyntaxCheckInput)

class tst_SyntaxWarnings : public QObject {
    Q_OBJECT

    static SyntaxCheckInput script(const QString& text) {
        SyntaxCheckInput in;
        in.userScript = text;
        return in;
    }
    // Takes its argument by value, so the caller's input keeps its switches.
    static SyntaxCheckInput allOff(SyntaxCheckInput in) {
        in.warnSpaceInBlank = in.warnTrailingSpace = in.warnDoubleSpace = in.warnBlankLine = in.warnLispOnLt = false;
        return in;
    }

    // A short name for each box shown, in order: the finding, the box named, or "HINT".
    static QStringList sentences(const QList<platform::Message>& shown) {
        static const std::pair<const char*, const char*> keys[] = {
            {"You have a SPACE on a blank line.", "space-line"},
            {"ends with a SPACE.", "ends-with-space"},
            {"contains a DOUBLE SPACE.", "double-space"},
            {"(blank line).", "blank-line"},
            {"may contain LISP commands,", "lisp"},
        };
        QStringList out;
        for (const platform::Message& m : shown) {
            // The messages open with a line break, so the sentence to look at is part 1 of the
            // split and part 0 is empty.
            const QString sentence = m.text.split(QLatin1String("\r\n")).value(1);
            // The hint is told apart by its title, since the warnings carry a different one.
            QString key = m.title == QLatin1String("Brixondel") ? QStringLiteral("HINT") : QString();
            for (const auto& [text, name] : keys) {
                if (key.isEmpty() && sentence.endsWith(QLatin1String(text)))
                    key = QLatin1String(name);
            }
            // Box messages name their box in the second word: "Your POSTBATCH command ..." gives
            // "POSTBATCH".
            if (key.isEmpty() && sentence.startsWith(QLatin1String("Your ")))
                key = sentence.section(QLatin1Char(' '), 1, 1);
            // An unknown message is passed on in full, so that a failed comparison shows its text.
            out.append(key.isEmpty() ? sentence : key);
        }
        return out;
    }

private slots:
    void findings_data() {
        QTest::addColumn<SyntaxCheckInput>("input");
        QTest::addColumn<QStringList>("expected");
        const QString blankLine = QStringLiteral("space-line");
        const QString endsWithSpace = QStringLiteral("ends-with-space");
        const QString doubleSpace = QStringLiteral("double-space");
        const QString emptyLine = QStringLiteral("blank-line");
        const QString lisp = QStringLiteral("lisp");

        QTest::newRow("clean") << script("ZOOM E\r\nREGEN") << QStringList{};
        // A blank at the end is reported for a line that another follows, but not for the last
        // line of the script.
        QTest::newRow("blank at the very end of the last line") << script("ZOOM E\r\nREGEN ") << QStringList{};
        QTest::newRow("line of two blanks: double space, not a blank line")
            << script("ZOOM\r\n  \r\nE") << QStringList{endsWithSpace, doubleSpace, "HINT"};
        // A single blank is both a line with nothing but a space and a line that ends with one, so
        // it raises two findings.
        QTest::newRow("line of one blank") << script("ZOOM\r\n \r\nE") << QStringList{blankLine, endsWithSpace, "HINT"};
        // The order of the findings is fixed and does not follow the script: the double spaces
        // stand in the first line here but are reported last.
        QTest::newRow("each finding once however often")
            << script("A  B  C\r\n \r\n \r\nD") << QStringList{blankLine, endsWithSpace, doubleSpace, "HINT"};
        // One line break at the very start raises nothing; it takes a second empty line, as in the
        // next row, for the finding.
        QTest::newRow("empty first line alone") << script("\r\nZOOM E") << QStringList{};
        QTest::newRow("empty first line and another") << script("\r\n\r\nZOOM E") << QStringList{emptyLine, "HINT"};
        QTest::newRow("lisp without LT") << script("(command \"_ZOOM\" \"_E\")") << QStringList{};
        SyntaxCheckInput lt = script("(command \"_ZOOM\" \"_E\")");
        lt.autoCadLt = true;
        QTest::newRow("lisp with LT") << lt << QStringList{lisp, "HINT"};
        SyntaxCheckInput ltOff = lt;
        ltOff.warnLispOnLt = false;
        QTest::newRow("lisp with LT, warning off") << ltOff << QStringList{};
        SyntaxCheckInput closeOnly = lt;
        // Both brackets are there, but a closing one before the opening one is not taken for a
        // LISP form.
        closeOnly.userScript = QStringLiteral(") then (");
        QTest::newRow("closing before opening is no lisp") << closeOnly << QStringList{};

        // The script would raise several findings, but its switches are off. The boxes have no
        // such switch, so the pre-batch text is still reported; the hint is tied to script
        // findings and stays away.
        SyntaxCheckInput boxes = allOff(script("A  \r\n\r\n \r\n"));
        boxes.preBatch = QStringLiteral("_SDI 1 ");
        QTest::newRow("switches off, pre-batch ends with a blank: no hint") << boxes << QStringList{"PREBATCH"};
        SyntaxCheckInput crlf = script("ZOOM E");
        crlf.preScript = QStringLiteral("ZOOM E\r\n");
        crlf.postScript = QStringLiteral("_CLOSE");
        crlf.postBatch = QStringLiteral("_SDI 0\r\n");
        // A blank in front of the command is no finding; only the end of a box is looked at.
        crlf.preBatch = QStringLiteral(" _SDI 1");
        QTest::newRow("boxes ending in a line break") << crlf << QStringList{"PREUSERSCRIPT", "POSTBATCH"};
        SyntaxCheckInput both = script("ZOOM  E");
        both.postScript = QStringLiteral("_CLOSE ");
        QTest::newRow("box messages come before the hint")
            << both << QStringList{doubleSpace, "POSTUSERSCRIPT", "HINT"};
    }
    void findings() {
        QFETCH(SyntaxCheckInput, input);
        QFETCH(QStringList, expected);
        QCOMPARE(sentences(batch::syntaxWarnings(input)), expected);
    }

    void shownWordForWord() {
        // Holds a LISP form and an empty line. With the blank-line switch off, three boxes remain:
        // LISP, post-batch and the hint.
        SyntaxCheckInput in = script("(load \"x\")\r\n\r\nZOOM");
        in.autoCadLt = true;
        in.warnBlankLine = false;
        in.postBatch = QStringLiteral("_SDI 0 ");
        const QString title = QStringLiteral("(Only a Warning - Script will still be created)");
        ScriptedDialogs dialogs;
        dialogs.expect(
            title, platform::Answer::Ok,
            QStringLiteral("\r\nOne of the lines of your script may contain LISP commands,\r\nyet you have the "
                           "LT option enabled.\r\n\r\n(AutoCAD LT doesn't support lisp).\r\n\r\nIf this is "
                           "intentional, no problem..."));
        dialogs.expect(title, platform::Answer::Ok,
                       QStringLiteral("\r\nYour POSTBATCH command (on the SETTINGS TAB) seems to end with a SPACE or "
                                      "a CARRIAGE RETURN.\r\nPlease correct this and recreate your Batch Script."));
        dialogs.expect(QStringLiteral("Brixondel"), platform::Answer::Ok,
                       QStringLiteral("\r\nYou can disable 'Script Syntax Warnings' in the 'Tools -> Options' "
                                      "menu,\r\n(found under the 'Prefs' Tab)."));
        batch::checkScriptSyntax(in, dialogs);
        // All three announced boxes were shown.
        QCOMPARE(dialogs.pending(), 0);
        for (const platform::Message& m : dialogs.shown()) {
            QCOMPARE(m.icon, platform::Icon::Warning);
            QCOMPARE(m.buttons, platform::Buttons::Ok);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SyntaxWarnings)
#include "tst_SyntaxWarnings.moc"
