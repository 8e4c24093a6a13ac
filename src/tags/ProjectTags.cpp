/*
 * Replaces the project tags in a text with the values of the projects whose path matches a
 * drawing. Loading reads the index and its project files once and keeps read errors instead of
 * showing them. Each substitution then walks those projects in index order, which settles who
 * contributes or whether the call fails, and only after that builds the text. The last match
 * result and recent texts are cached in mutable members, so even const calls change the set and it
 * must not be used from two threads at once.
 */
#include "tags/ProjectTags.h"

#include "base/AppDirs.h"
#include "base/Version.h"
#include "batch/TagText.h"
#include "batch/Tags.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "tags/ProjectFiles.h"

#include <QRegularExpression>

namespace tags {

namespace {

constexpr int kValueCount = kProjectValueCount;

// Built from projectTagList on first use and then shared. Position v stands for tag v + 1, which
// is what the replace loop in substitute counts on.
const batch::tagNames& names() {
    static const batch::tagNames n(projectTagList());
    return n;
}

} // namespace

const QStringList& projectTagList() {
    static const QStringList list = [] {
        QStringList l;
        for (int i = 1; i <= kValueCount; ++i)
            l.append(QStringLiteral("$PROJECTTAG%1$").arg(i));
        return l;
    }();
    return list;
}

ProjectTagSet ProjectTagSet::load(const base::AppDirs& dirs) {
    ProjectTagSet set;
    const platform::textfile::LinesResult index = platform::textfile::readLines(dirs.dataFile(projectIndexName()));
    if (index.error == platform::FileError::NotFound || index.error == platform::FileError::PathNotFound)
        return set;
    // Set even when reading failed. A missing index means there is nothing to replace, while an
    // unreadable one has to make each substitution fail.
    set.m_hasIndex = true;
    set.m_indexError = index.error;
    for (const QString& name : index.lines) {
        Project p;
        // The manager lists project files without regard to case, so the index names them so too.
        ProjectFile file = readProjectFile(findDataFile(dirs, name));
        p.error = file.error;
        if (file.ok()) {
            p.empty = file.empty;
            if (!p.empty) {
                const QString& path = file.path;
                p.pattern.emplace(QString(QLatin1Char('*') + path + QLatin1Char('*')));
                // These characters have a meaning in the pattern. A path with none of them only
                // has to occur in the file name, so matches can use a plain search; JOBS\A
                // qualifies, JOBS\A# does not.
                static const QRegularExpression wildcard(QStringLiteral("[*?#\\[]"));
                if (!path.contains(wildcard))
                    p.literal = path;
                // Lines beyond the fortieth are dropped. A shorter list is not padded, because
                // substitute recognises an incomplete file by its size.
                file.values.resize(qMin(file.values.size(), qsizetype(kValueCount)));
                p.values = std::move(file.values);
            }
        }
        // The project that ends the loop is stored as well: substitute needs its error or its
        // empty flag to know how to finish.
        const bool last = !file.ok() || p.empty;
        set.m_projects.push_back(std::move(p));
        if (last)
            break; // a substitution always stops here
    }
    return set;
}

// An empty optional means failure, and only then is failure filled in. An empty string is a valid
// result.
std::optional<QString> ProjectTagSet::substitute(const QString& text, const QString& filename, Failure& failure) const {
    if (!m_hasIndex)
        return text;
    if (m_indexError != platform::FileError::None) {
        failure = {platform::errorNumber(m_indexError), platform::errorDescription(m_indexError)};
        return std::nullopt;
    }
    // The walk over the index decides everything but the text: which projects replace their tags,
    // or where it fails (a failure empties the result, so nothing replaced before it matters).
    std::vector<size_t> applied;
    const std::vector<bool>& matched = matches(filename);
    for (size_t i = 0; i < m_projects.size(); ++i) {
        const Project& p = m_projects[i];
        // A missing file ends the walk without an error, so the projects collected before it still
        // apply.
        if (p.error == platform::FileError::NotFound)
            break;
        if (p.error != platform::FileError::None) {
            failure = {platform::errorNumber(p.error), platform::errorDescription(p.error)};
            return std::nullopt;
        }
        // An empty file fails for every drawing that gets this far, a short one only for drawings
        // it matches: with 39 values it does no harm to a drawing outside its path.
        if (p.empty || (matched[i] && p.values.size() < kValueCount)) {
            failure = {62, QStringLiteral("Input past end of file")}; // reading past the last line
            return std::nullopt;
        }
        if (matched[i])
            applied.push_back(i);
    }
    if (applied.empty() || !text.contains(QLatin1Char('$')))
        return text;

    // A run substitutes the same few texts (the user script, the prefix, the suffix) for every
    // drawing, and the drawings of one project get the same results: keep them.
    for (const Memo& m : m_memo) {
        // The file name is not part of the key, since the result depends only on the text and on
        // which projects apply.
        if (m.projects == applied && m.text == text)
            return m.result;
    }
    // Keeps the cache at 64 entries at most, by dropping all of them at once.
    if (m_memo.size() >= 64)
        m_memo.clear();
    batch::TagText t(text, names());
    for (const size_t i : applied) {
        const QStringList& values = m_projects[i].values;
        for (qsizetype v = 0; v < kValueCount; ++v)
            t.replace(v, [&] { return std::optional<QString>(values[v]); });
    }
    // t.text() has to be stored before take() gives the text away. The list of applied projects
    // can be moved because the loop over it is done.
    m_memo.push_back({text, std::move(applied), t.text()});
    return t.take();
}

const std::vector<bool>& ProjectTagSet::matches(const QString& filename) const {
    // The flag is needed for the first call: m_matchedPath starts empty, so an empty file name
    // would otherwise pass for one already matched.
    if (!m_haveMatched || filename != m_matchedPath) {
        m_matched.assign(m_projects.size(), false);
        for (size_t i = 0; i < m_projects.size(); ++i) {
            // Failed and empty projects have no pattern and stay unmatched. An empty path leaves
            // literal empty and is therefore decided by the pattern.
            const Project& p = m_projects[i];
            if (p.pattern)
                m_matched[i] = p.literal.isEmpty() ? p.pattern->matches(filename)
                                                   : filename.contains(p.literal, Qt::CaseInsensitive);
        }
        m_matchedPath = filename;
        m_haveMatched = true;
    }
    return m_matched;
}

void ProjectTagSet::report(platform::Dialogs& dialogs, const Failure& failure, const char* routine) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure %3 of Form frmMain")
                       .arg(failure.number)
                       .arg(failure.description, QLatin1String(routine)),
                   base::kProductName);
}

QString ProjectTagSet::substituteProjectTags(platform::Dialogs& dialogs, const QString& textbox, qint32 CNT,
                                             const QString& filename) const {
    Q_UNUSED(CNT);
    Failure failure;
    if (std::optional<QString> out = substitute(textbox, filename, failure))
        return *std::move(out);
    report(dialogs, failure, "SubstituteProjectTAGS");
    return QString();
}

// The project step runs first, so general tags that stand inside a project's values are replaced
// in the second step.
QString ProjectTagSet::substituteProjectTagsInText(const batch::TagContext& context, const QString& text, qint32 CNT,
                                                   const QString& filename) const {
    Failure failure;
    if (std::optional<QString> out = substitute(text, filename, failure))
        return batch::substituteTags(context, *out, CNT, filename, 0);
    report(context.dialogs, failure, "SpSubstituteProjectTAGS");
    return QString();
}

QString substituteProjectTags(const base::AppDirs& dirs, platform::Dialogs& dialogs, const QString& textbox, qint32 CNT,
                              const QString& filename) {
    return ProjectTagSet::load(dirs).substituteProjectTags(dialogs, textbox, CNT, filename);
}

QString substituteProjectTagsInText(const base::AppDirs& dirs, const batch::TagContext& context, const QString& text,
                                    qint32 CNT, const QString& filename) {
    return ProjectTagSet::load(dirs).substituteProjectTagsInText(context, text, CNT, filename);
}

} // namespace tags
