#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>
#include <array>

namespace platform {
class Dialogs;
}

namespace tags {

// The number of static user tags a template carries, "$TAG1$" to "$TAG50$".
inline constexpr int kTemplateTags = 50;

// What a template load found.
struct TemplateLoad {
    bool found = false; // the file was there and was read
    QStringList lines;  // line n is the text of tag n + 1; at most fifty, fewer for a short file
    platform::FileError error = platform::FileError::None;
    QString status; // for the main window's progress label: "<file> Found" or ".TAG File Not Found"
};

enum class DeleteOutcome { Deleted, NotFound, Locked, Failed };

// The named templates of the fifty static user tags: "*.TAG" files in DATA of exactly fifty lines,
// line n holding the text of tag n as it stands. A template's name is its file name less the last
// four characters. Names are matched against files without regard to case, as on Windows, so that
// a name shown in capitals finds its file on a case-sensitive file system as well. A template is
// locked while its file is read-only: it can be loaded but neither saved over nor deleted.
class TagTemplates {
public:
    explicit TagTemplates(const QString& dataDir) : m_dataDir(dataDir) {}
    const QString& dataDir() const { return m_dataDir; }

    // The file name a template name stands for: name + ".TAG".
    static QString fileName(const QString& name);

    // The names of the templates in DATA (files matching "*.TAG" in any case), in capitals, sorted
    // as the program sorts text, each name once.
    QStringList names() const;

    // The file of DATA whose name equals fileName without regard to case (the exactly named one
    // when there are several); empty when there is none. A name that holds a path separator names
    // no file of DATA.
    QString locate(const QString& fileName) const;

    // Whether the template's file exists and is read-only.
    bool isLocked(const QString& fileName) const;
    // Sets or removes the read-only attribute of the template's file.
    platform::FileError setLocked(const QString& fileName, bool locked) const;

    // Reads up to fifty lines of the template. A missing file is no error for the user: the status
    // tells. A file that is there but cannot be read shows "Error n (description) in procedure
    // LoadTAG of Form frmVARSetup" and gives nothing.
    TemplateLoad loadFile(platform::Dialogs& dialogs, const QString& fileName) const;

    // Creates or replaces the template with the fifty values (missing ones empty), each line
    // followed by CR LF. A line end inside a value would add lines and shift every later tag, so it
    // is written as a blank, which means the same to AutoCAD. Failures are shown: a missing DATA
    // as its own message, anything else (a locked template included) as "Error n (description)
    // in procedure SaveTAG of Form frmVARSetup".
    platform::FileError saveFile(platform::Dialogs& dialogs, const QString& fileName, const QStringList& values) const;

    // Deletes the template's file. A missing one shows "File not found!!"; a locked one, or any
    // other failure, ends it without a message.
    DeleteOutcome deleteTemplate(platform::Dialogs& dialogs, const QString& fileName) const;

private:
    QString m_dataDir;
};

// Puts the loaded lines into tags[1] to tags[50]; tags a short file has no line for keep their
// texts. tags is the main window's TAG array, whose element 0 is unused.
void applyTemplate(const QStringList& lines, std::array<QString, kTemplateTags + 1>& tags);

// Loads the template of that name (without ".TAG") from dataDir into tags, for callers that work
// without the user tag manager's window (the meta-command that names a template). Returns what
// the load found; tags change only when it was found.
TemplateLoad loadNamedTemplate(platform::Dialogs& dialogs, const QString& dataDir, const QString& name,
                               std::array<QString, kTemplateTags + 1>& tags);

} // namespace tags
