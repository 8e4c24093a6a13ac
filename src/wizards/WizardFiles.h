#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>

namespace platform {
class Dialogs;
}

namespace wizards {

// One kind of wizard file: the named templates in DATA and the per-user state file share a format
// of a fixed number of lines, one field a line, values as they stand.
struct WizardFileKind {
    QString extension;   // of the templates: ".TBW", ".ltw"
    QString stateEnding; // after the login name: "-tbw.tmp", "-LTW.tmp"
    int lines = 0;       // 101, 100
    QString form;        // the window the messages name
    QString saveRoutine; // the routine the messages name: "SaveTBW", "SaveLTW"
    QString loadRoutine;
};

const WizardFileKind& titleBlockFiles();
const WizardFileKind& layoutFiles();

struct WizardFileRead {
    bool found = false;    // the file was there and could be read
    QStringList lines;     // at most the kind's number of lines
    bool complete = false; // it held all of them
};

enum class DeleteOutcome { Deleted, NotFound, Locked, Failed };

// The templates and the state file of one wizard kind in DATA. Template names are matched against
// files without regard to case, as on Windows, so that a name the list shows in capitals finds its
// file on a case-sensitive file system too.
class WizardFiles {
public:
    WizardFiles(const QString& dataDir, const WizardFileKind& kind) : m_dataDir(dataDir), m_kind(kind) {}
    const WizardFileKind& kind() const { return m_kind; }

    // The template names: every file of DATA ending in the extension (any case), without it, in
    // capitals, sorted as the program sorts text, each once.
    QStringList names() const;

    // The file of a template: the existing one whose name matches without regard to case, else
    // DATA, the name and the extension. Empty for a name that reaches out of DATA.
    QString templatePath(const QString& name) const;
    // The per-user state file: DATA, the login name and the state ending.
    QString statePath(const QString& login) const;

    // Reads up to the kind's number of lines. A missing file gives nothing and shows nothing; one
    // that is there but cannot be read shows "Error n (description) in procedure <load routine>".
    WizardFileRead read(platform::Dialogs& dialogs, const QString& path) const;
    // The message for a file that ended before its last field.
    void reportShortFile(platform::Dialogs& dialogs, const QString& path) const;

    // Writes the fields, each followed by CR LF (missing ones empty, line ends inside one as a
    // blank). Failures are shown: a missing DATA, a write-protected file, anything else.
    platform::FileError saveTemplate(platform::Dialogs& dialogs, const QString& name, const QStringList& fields) const;
    platform::FileError saveState(platform::Dialogs& dialogs, const QString& login, const QStringList& fields) const;

    // Deletes the template's file. A missing one shows "File not found!!"; a read-only one (which
    // Windows refuses to delete) or any other failure ends it without a message.
    DeleteOutcome deleteTemplate(platform::Dialogs& dialogs, const QString& name) const;

private:
    platform::FileError write(platform::Dialogs& dialogs, const QString& path, const QStringList& fields) const;
    void reportError(platform::Dialogs& dialogs, int number, const QString& description, const QString& routine) const;

    QString m_dataDir;
    WizardFileKind m_kind;
};

} // namespace wizards
