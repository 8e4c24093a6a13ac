#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
}

// Command capture: a piece of AutoCAD's command history (copied from its text window) made into
// user-script lines. Every prompt line that carries an answer becomes a comment with the prompt and
// a line with the answer.
namespace scripts {

// The comment that stands for a point picked with the mouse; the user replaces it by coordinates.
inline const QString kMousePickLine =
    QStringLiteral(";< *** POINT(S) SELECTED WITH MOUSE - PLEASE REPLACE THIS LINE WITH COORDINATE(S) *** >");

// The clipboard's text as the input box takes it: line ends made CR LF, then every CR LF CR LF
// made one CR LF in a single pass from the left, so three line breaks in a row become two.
QString captureInputFromClipboard(const QString& clipboard);

// A prompt line worth capturing: it holds a ":" or a ">" and no two spaces in a row (AutoCAD pads
// its listings and messages with runs of blanks).
bool isPromptLine(const QString& line);
// A prompt answered with a mouse pick: it holds "corner:" (letter case counts).
bool isMousePick(const QString& line);
// The answer typed at a prompt: the text after the last ":" or ">", without leading and trailing
// blanks, in capitals. Empty for a prompt answered with ENTER.
QString promptAnswer(const QString& line);

// ";BEGIN SCRIPT", then ";" + the prompt and its answer for every prompt line, then ";END SCRIPT".
QStringList captureScriptLines(const QStringList& history);
// The same lines with CR LF between them.
QString captureScript(const QStringList& history);

struct CaptureResult {
    QString script;
    platform::FileError error = platform::FileError::None;
    bool ok() const { return error == platform::FileError::None; }
};
// The capture as the window runs it: the input is written to workFile (which stays behind) and
// read back line by line. On a failure the script is empty.
CaptureResult captureThroughWorkFile(const QString& input, const QString& workFile);
// "Error n (description) in procedure cmdParseScr_Click of Form frmcapture".
void reportCaptureError(platform::Dialogs& dialogs, platform::FileError error);

// The instructions the input box shows until text is taken from the clipboard; they end with the
// FAQ's address and the support contact.
QString captureInstructions(const QString& faq, const QString& supportContact);

} // namespace scripts
