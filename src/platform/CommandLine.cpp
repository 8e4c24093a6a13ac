/*
 * Splits a command line into program, parameters and working folder, starts it through a Shell,
 * and tells the user when that fails. The split form is tried first and the untouched line second,
 * and the message appears only after both fail. The explore functions build on this under Windows
 * and ask the Shell for the desktop's file manager elsewhere.
 */
#include "platform/CommandLine.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

namespace platform {

SplitCommand splitCommandLine(const QString& commandLine) {
    SplitCommand out;
    QString command = commandLine;
    qsizetype programEnd = -1; // index just after the program in command
    if (command.startsWith(QLatin1Char('"'))) {
        const qsizetype close = command.indexOf(QLatin1Char('"'), 1);
        if (close > 0) {
            // The closing quote goes first, because removing the opening one shifts every index
            // down by one. In "a b.exe" /x the closing quote is at 8, and the program then ends at
            // 7.
            command.remove(close, 1);
            command.remove(0, 1);
            programEnd = close - 1;
        }
    } else {
        programEnd = command.indexOf(QLatin1Char(' '));
    }
    out.command = command;
    // Still -1 when there is no blank or no closing quote; in the second case the opening quote
    // stays part of the program.
    if (programEnd < 0) {
        out.program = command;
    } else {
        out.program = command.left(programEnd);
        QString rest = command.mid(programEnd);
        qsizetype i = 0;
        while (i < rest.size() && rest[i] == QLatin1Char(' '))
            ++i;
        out.parameters = rest.mid(i);
    }
    const qsizetype slash = path::lastSeparator(out.program);
    if (slash >= 0) {
        // A root keeps its separator: C:\a.exe gives C:\, as C: alone would mean the current
        // folder of that drive, while C:\bin\a.exe gives C:\bin.
        const bool keep = slash == 0 || (slash > 0 && out.program[slash - 1] == QLatin1Char(':'));
        out.workingDir = out.program.left(keep ? slash + 1 : slash);
    }
    return out;
}

static void reportBadCommand(Dialogs& dialogs, const QString& command, const QString& supportContact) {
    dialogs.inform(QLatin1Char(' ') + command.toUpper() + QLatin1String(" string is incorrect...\r") +
                       QLatin1String(" Please check your settings (under the 'Tools -> Options' menu) or contact ") +
                       supportContact + QLatin1Char('.'),
                   QStringLiteral("Oops"));
}

void runCommandLine(Shell& shell, Dialogs& dialogs, const QString& commandLine, WindowMode mode,
                    const QString& supportContact) {
    const SplitCommand split = splitCommandLine(commandLine);
    if (shell.startProgram(split.program, split.parameters, split.workingDir, mode))
        return;
    if (shell.runDirect(commandLine, mode))
        return;
    reportBadCommand(dialogs, split.command, supportContact);
}

void exploreFolder(Shell& shell, Dialogs& dialogs, const QString& folder, const QString& supportContact) {
#ifdef Q_OS_WIN
    runCommandLine(shell, dialogs, QStringLiteral("explorer.exe /n,/e, ") + folder, WindowMode::Normal, supportContact);
#else
    if (!shell.openFolder(folder))
        reportBadCommand(dialogs, QStringLiteral("xdg-open ") + folder, supportContact);
#endif
}

void exploreFile(Shell& shell, Dialogs& dialogs, const QString& file, const QString& supportContact) {
#ifdef Q_OS_WIN
    runCommandLine(shell, dialogs, QStringLiteral("explorer.exe /n,/e,/select, ") + file, WindowMode::Normal,
                   supportContact);
#else
    if (!shell.showFile(file))
        reportBadCommand(dialogs, QStringLiteral("xdg-open ") + file, supportContact);
#endif
}

} // namespace platform
