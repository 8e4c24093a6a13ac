/*
 * Holds the pieces the script wizards have in common: the AutoLISP load line, the tag list for
 * value boxes, the question before a script is overwritten and the wording of notes and messages.
 * The functions keep no state apart from the tag list, which is built once. startScript() belongs
 * before a wizard writes its script, because it may empty the user script, and
 * reportScriptCreated() belongs after it.
 */
#include "wizards/WizardCommon.h"

#include "platform/Dialogs.h"
#include "wizards/TextSearchScripts.h"
#include "wizards/WizardHost.h"

namespace wizards {

QString lispLoadLine(const QString& appDir, const QString& fileName) {
    QString line = QStringLiteral("(LOAD \"") + appDir + QStringLiteral("/LISP/") + fileName + QStringLiteral("\")");
    // A backslash starts an escape sequence in an AutoLISP string, so the separators are turned
    // round after the line is put together. With the folder C:\App and the file tb_wiz1.lsp the
    // line becomes (LOAD "C:/APP/LISP/TB_WIZ1.LSP"). The upper-casing covers the folder as well as
    // the file name.
    return line.toUpper().replace(QLatin1Char('\\'), QLatin1Char('/'));
}

const QStringList& tagPickList() {
    // Built on the first call and then shared, so callers get a reference that stays valid while
    // the program runs. The list offers fewer tags than outputExample() knows: it stops at
    // $FILEPATH-3$ and $FILEDRIVE+3$, where that function accepts digits up to 9.
    static const QStringList list = [] {
        QStringList l{QString(),
                      QStringLiteral("$DATE$"),
                      QStringLiteral("$MM/DD/YY$"),
                      QStringLiteral("$DD/MM/YY$"),
                      QStringLiteral("$YY/MM/DD$"),
                      QStringLiteral("$YYYY$"),
                      QStringLiteral("$YY$"),
                      QStringLiteral("$MM$"),
                      QStringLiteral("$MM-1$"),
                      QStringLiteral("$MM-2$"),
                      QStringLiteral("$MM-3$"),
                      QStringLiteral("$DD$"),
                      QStringLiteral("$TIME_12$"),
                      QStringLiteral("$TIME_24$"),
                      QStringLiteral("$FILENAME$"),
                      QStringLiteral("$FILEPATH$"),
                      QStringLiteral("$FILEPATH-1$"),
                      QStringLiteral("$FILEPATH-2$"),
                      QStringLiteral("$FILEPATH-3$"),
                      QStringLiteral("$FILEDRIVE$"),
                      QStringLiteral("$FILEDRIVE+1$"),
                      QStringLiteral("$FILEDRIVE+2$"),
                      QStringLiteral("$FILEDRIVE+3$"),
                      QStringLiteral("$FIRSTFILECHARS$"),
                      QStringLiteral("$SHEET$"),
                      QStringLiteral("$COUNTER$"),
                      QStringLiteral("$FILECOUNTINQUEUE$"),
                      QStringLiteral("$BRX_PATH$"),
                      QStringLiteral("$USER$"),
                      QStringLiteral("$COMPUTER$")};
        // The thirty entries above take indexes 0 to 29, so $TAG1$ lands at index 30 and $TAG50$
        // at 79.
        for (int n = 1; n <= 50; ++n)
            l.append(QStringLiteral("$TAG%1$").arg(n));
        return l;
    }();
    return list;
}

bool startScript(platform::Dialogs& dialogs, WizardHost& host, bool overwrite) {
    // Without overwriting there is nothing to lose: the script stays as it is, no question is
    // asked and the wizard may go on.
    if (!overwrite)
        return true;
    // Anything but a clear Yes counts as a refusal, and the script is emptied only after that
    // answer, so a caller that gets false has changed nothing.
    if (dialogs.ask(QStringLiteral("Continuing will overwrite any currently displayed script\r\n"
                                   "in the Brixondel user-script editor....\r\n\r\nContinue?\r\n"),
                    QStringLiteral("Warning"), platform::Buttons::YesNo,
                    platform::Icon::Warning) != platform::Answer::Yes)
        return false;
    host.setUserScript(QString());
    return true;
}

void reportScriptCreated(platform::Dialogs& dialogs) {
    dialogs.inform(QStringLiteral("The Wizard has created the user-script.\r\n\r\n"
                                  "You can now use this script to create a BATCH script.\r\n"
                                  "1)  Add your drawings to the queue and press CREATE."),
                   QStringLiteral("Done"), platform::Icon::Warning);
}

QString unattendedRunNote(const QString& lispFolder) {
    // The folder is put in as the caller gives it, so it should be the one the load line reads
    // from; trusting another folder wouldn't stop the question.
    return QStringLiteral("Before a run nobody watches, add the folder ") + lispFolder +
           QStringLiteral(" to AutoCAD's trusted locations (Options, Files, Trusted Locations: the TRUSTEDPATHS "
                          "setting); otherwise AutoCAD stops at every drawing to ask whether it may load the "
                          "file. Then try the script on one drawing first.");
}

QString reportFileNote() {
    return QStringLiteral("A report file named without a folder goes into your Documents folder, where you "
                          "can always write. Each batch adds its part to the end of the report, starting "
                          "with a line that names the batch and when it started.");
}

QString wizardLogNote() {
    // The file name comes from a shared constant, so this note follows when the log is renamed
    // there.
    return QStringLiteral("What goes wrong in a drawing is noted in ") + kWizardLogName +
           QStringLiteral(" in your Documents folder, and the batch goes on.");
}

} // namespace wizards
