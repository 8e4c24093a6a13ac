/*
 * Turns text copied from AutoCAD's command history into a script. The clipboard text is first
 * tidied for the input box; later it goes through a work file, and the lines read back are
 * filtered for prompts. For such a prompt the script gets the line itself as a comment and then
 * the answer taken from it. The remaining functions supply the error message and the user's
 * instructions.
 */
#include "scripts/CommandCapture.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace scripts {

static const QString kCrLf = QStringLiteral("\r\n");

// Blanks only: a tab or another white-space character typed at a prompt stays part of the answer.
static QString trimBlanks(const QString& s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    // A string of blanks only leaves from equal to to, which gives an empty result.
    return s.mid(from, to - from);
}

// Brings all line ends to CR LF, then halves runs of them. Two breaks become one, so a single
// blank line vanishes; three become two, so one blank line remains. join() puts breaks only
// between lines, hence the separate step for one at the end.
QString captureInputFromClipboard(const QString& clipboard) {
    QString text = platform::textfile::splitLines(clipboard).join(kCrLf);
    if (clipboard.endsWith(QLatin1Char('\n')) || clipboard.endsWith(QLatin1Char('\r')))
        text += kCrLf;
    // QString::replace works left to right without looking at what it put in.
    return text.replace(kCrLf + kCrLf, kCrLf);
}

// Two blanks in a row rule a line out even when it has a colon: "Command: LINE" passes, "Layer:
// 0" does not.
bool isPromptLine(const QString& line) {
    return (line.contains(QLatin1Char(':')) || line.contains(QLatin1Char('>'))) && !line.contains(QLatin1String("  "));
}

bool isMousePick(const QString& line) {
    return line.contains(QLatin1String("corner:"), Qt::CaseSensitive);
}

// The answer starts after the last colon or ">", whichever comes later, because a default may
// stand in between: "Offset <1.0>: 5" gives "5". Nothing typed gives an empty string. With neither
// character both searches return -1, and the whole line is taken.
QString promptAnswer(const QString& line) {
    const qsizetype at = qMax(line.lastIndexOf(QLatin1Char(':')), line.lastIndexOf(QLatin1Char('>')));
    return trimBlanks(line.mid(at + 1)).toUpper();
}

// "Command: line" becomes ";Command: line" followed by "LINE"; the semicolon makes the first a
// comment in an AutoCAD script. Lines that are not prompts are dropped, and an empty history
// leaves just the two marker lines.
QStringList captureScriptLines(const QStringList& history) {
    QStringList out{QStringLiteral(";BEGIN SCRIPT")};
    for (const QString& line : history) {
        if (!isPromptLine(line))
            continue;
        out.append(QLatin1Char(';') + line);
        // A point picked with the mouse left no typed answer to repeat, so a fixed line takes its
        // place.
        out.append(isMousePick(line) ? kMousePickLine : promptAnswer(line));
    }
    out.append(QStringLiteral(";END SCRIPT"));
    return out;
}

QString captureScript(const QStringList& history) {
    return captureScriptLines(history).join(kCrLf);
}

// Writes the input, reads it back and parses what was read. A failed write returns before the
// read, so old contents of the work file are never taken for the new input. On either error script
// stays unset and error tells why.
CaptureResult captureThroughWorkFile(const QString& input, const QString& workFile) {
    CaptureResult r;
    r.error = platform::textfile::writeLines(workFile, platform::textfile::splitLines(input));
    if (!r.ok())
        return r;
    const platform::textfile::LinesResult read = platform::textfile::readLines(workFile);
    r.error = read.error;
    if (r.ok())
        r.script = captureScript(read.lines);
    return r;
}

// The number is filled in before the description, so a percent sign in the description cannot be
// taken for a place marker.
void reportCaptureError(platform::Dialogs& dialogs, platform::FileError error) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure cmdParseScr_Click of Form frmcapture")
                       .arg(platform::errorNumber(error))
                       .arg(platform::errorDescription(error)),
                   QString());
}

// Lines short enough for the input box, which does not wrap: history lines must stay one a line.
QString captureInstructions(const QString& faq, const QString& supportContact) {
    // One entry is one line on screen, so longer wording has to be broken by hand here.
    const QStringList lines{
        QStringLiteral("HOW TO CAPTURE AUTOCAD COMMANDS INTO A SCRIPT:"),
        QString(),
        QStringLiteral("1. In AutoCAD, run the commands you want in their"),
        QStringLiteral("   command-line forms, without dialog boxes (for"),
        QStringLiteral("   instance \"-LAYER\" instead of \"LAYER\")."),
        QStringLiteral("2. Answer every prompt by typing the value. Do not"),
        QStringLiteral("   accept a default with ENTER: the script would not"),
        QStringLiteral("   know what the default was."),
        QStringLiteral("3. Press F2 to open AutoCAD's text window, select"),
        QStringLiteral("   everything from the first significant \"COMMAND:\""),
        QStringLiteral("   prompt to the last one, and copy it (Ctrl+C)."),
        QStringLiteral("4. Press \"Get AutoCAD \"Text Window\" commands from"),
        QStringLiteral("   Clipboard\" below."),
        QStringLiteral("5. Review the text here and adjust it where needed."),
        QStringLiteral("6. Press \"Capture AutoCAD Commands --->\"."),
        QStringLiteral("7. Press \"Paste in Brixondel & Exit\": the commands"),
        QStringLiteral("   are copied into the main window's script box."),
        QString(),
        QStringLiteral("Questions? See the FAQ at %1").arg(faq),
        QStringLiteral("or write to %1.").arg(supportContact),
    };
    return lines.join(kCrLf);
}

} // namespace scripts
