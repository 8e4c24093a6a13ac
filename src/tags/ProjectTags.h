#pragma once

#include "platform/FileError.h"
#include "platform/Like.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace base {
struct AppDirs;
}
namespace platform {
class Dialogs;
}
namespace batch {
struct TagContext;
}

namespace tags {

// The active projects as the index "PTAGMAN.DAT" and the project files it names held them when the
// set was loaded. A batch run loads one set at its start and substitutes every drawing from it,
// so the files are read once per run while the manager's changes still count from the next run.
// Substituting from a set behaves exactly as reading the files afresh for the call would.
class ProjectTagSet {
public:
    // Reads the index and, in index order, the project files it names, up to the first one that is
    // missing or cannot be read (substitution never gets past that one).
    static ProjectTagSet load(const base::AppDirs& dirs);

    // textbox with "$PROJECTTAG1$" to "$PROJECTTAG40$" replaced for the drawing filename: every
    // project in index order whose associated path occurs in filename (without regard to case,
    // wildcards allowed) replaces its forty tags in ascending order. No index: the text unchanged.
    // A project file named in the index but missing: the text as replaced up to there. A project
    // file that matches but holds fewer than forty values, or any other failure: an empty text and
    // "Error n (description) in procedure SubstituteProjectTAGS of Form frmMain". CNT is unused.
    QString substituteProjectTags(platform::Dialogs& dialogs, const QString& textbox, qint32 CNT,
                                  const QString& filename) const;

    // The same for a plain text, named SpSubstituteProjectTAGS in its message; when the project
    // step did not fail, the result goes once more through SubstituteTAGS with the counter CNT, the
    // same filename and drawing number 0.
    QString substituteProjectTagsInText(const batch::TagContext& context, const QString& text, qint32 CNT,
                                        const QString& filename) const;

private:
    struct Project {
        platform::FileError error = platform::FileError::None; // NotFound: named in the index but missing
        std::optional<platform::LikePattern> pattern;          // "*" + associated path + "*"
        QString literal;    // the associated path, when it holds no wildcard: then it need only occur
        QStringList values; // at most forty
        bool empty = false; // not even an associated path
    };
    bool m_hasIndex = false;
    platform::FileError m_indexError = platform::FileError::None;
    std::vector<Project> m_projects;

    struct Failure {
        int number = 0;
        QString description;
    };
    std::optional<QString> substitute(const QString& text, const QString& filename, Failure& failure) const;
    // Which projects match filename. The composer asks for the same drawing several times in a
    // row (user script, prefix, suffix), so the answer for the last drawing is kept.
    const std::vector<bool>& matches(const QString& filename) const;
    mutable QString m_matchedPath;
    mutable std::vector<bool> m_matched;
    mutable bool m_haveMatched = false;
    struct Memo {
        QString text;
        std::vector<size_t> projects; // the projects that replaced their tags
        QString result;
    };
    mutable std::vector<Memo> m_memo;
    static void report(platform::Dialogs& dialogs, const Failure& failure, const char* routine);
};

// The tags a project file can fill, "$PROJECTTAG1$" to "$PROJECTTAG40$".
const QStringList& projectTagList();

// One-off substitutions that read the files afresh (for callers outside a batch run).
QString substituteProjectTags(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& textbox, qint32 CNT,
                              const QString& filename);
QString substituteProjectTagsInText(const base::AppDirs& dirs, const batch::TagContext& context, const QString& text,
                                    qint32 CNT, const QString& filename);

} // namespace tags
