#include "tags/ProjectTags.h"

#include "app/AppDirs.h"
#include "app/Version.h"
#include "batch/TagText.h"
#include "batch/Tags.h"
#include "ui/Dialogs.h"
#include "ui/TextFile.h"

namespace tags {

namespace {

constexpr int kValueCount = 40;

const batch::TagNames& names() {
    static const batch::TagNames n(projectTagList());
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

ProjectTagSet ProjectTagSet::load(const app::AppDirs& dirs) {
    ProjectTagSet set;
    const ui::textfile::LinesResult index = ui::textfile::readLines(dirs.dataFile(QStringLiteral("PTAGMAN.DAT")));
    if (index.error == ui::FileError::NotFound || index.error == ui::FileError::PathNotFound)
        return set;
    set.m_hasIndex = true;
    set.m_indexError = index.error;
    for (const QString& name : index.lines) {
        Project p;
        const ui::textfile::LinesResult file = ui::textfile::readLines(dirs.dataFile(name));
        p.error = file.error;
        if (file.ok()) {
            p.empty = file.lines.isEmpty();
            if (!p.empty) {
                p.pattern.emplace(QString(QLatin1Char('*') + file.lines.first() + QLatin1Char('*')));
                p.values = file.lines.mid(1, kValueCount);
            }
        }
        const bool last = !file.ok() || p.empty;
        set.m_projects.push_back(std::move(p));
        if (last)
            break; // a substitution always stops here
    }
    return set;
}

std::optional<QString> ProjectTagSet::substitute(const QString& text, const QString& filename, Failure& failure) const {
    if (!m_hasIndex)
        return text;
    if (m_indexError != ui::FileError::None) {
        failure = {ui::errorNumber(m_indexError), ui::errorDescription(m_indexError)};
        return std::nullopt;
    }
    std::optional<batch::TagText> t;
    const bool hasDollar = text.contains(QLatin1Char('$'));
    for (const Project& p : m_projects) {
        if (p.error == ui::FileError::NotFound)
            break;
        if (p.error != ui::FileError::None) {
            failure = {ui::errorNumber(p.error), ui::errorDescription(p.error)};
            return std::nullopt;
        }
        const bool matches = !p.empty && p.pattern->matches(filename);
        if (p.empty || (matches && p.values.size() < kValueCount)) {
            failure = {62, QStringLiteral("Input past end of file")}; // reading past the last line
            return std::nullopt;
        }
        if (!matches || !hasDollar)
            continue;
        if (!t)
            t.emplace(text, names());
        for (qsizetype i = 0; i < kValueCount; ++i)
            t->replace(i, [&] { return std::optional<QString>(p.values[i]); });
    }
    return t ? t->take() : text;
}

void ProjectTagSet::report(ui::Dialogs& dialogs, const Failure& failure, const char* routine) {
    dialogs.inform(QStringLiteral("Error %1 (%2) in procedure %3 of Form frmMain")
                       .arg(failure.number)
                       .arg(failure.description, QLatin1String(routine)),
                   app::kProductName);
}

QString ProjectTagSet::SubstituteProjectTAGS(ui::Dialogs& dialogs, const QString& textbox, qint32 CNT,
                                             const QString& filename) const {
    Q_UNUSED(CNT);
    Failure failure;
    if (std::optional<QString> out = substitute(textbox, filename, failure))
        return *std::move(out);
    report(dialogs, failure, "SubstituteProjectTAGS");
    return QString();
}

QString ProjectTagSet::SpSubstituteProjectTAGS(const batch::TagContext& context, const QString& text, qint32 CNT,
                                               const QString& filename) const {
    Failure failure;
    if (std::optional<QString> out = substitute(text, filename, failure))
        return batch::SubstituteTAGS(context, *out, CNT, filename, 0);
    report(context.dialogs, failure, "SpSubstituteProjectTAGS");
    return QString();
}

QString SubstituteProjectTAGS(const app::AppDirs& dirs, ui::Dialogs& dialogs, const QString& textbox, qint32 CNT,
                              const QString& filename) {
    return ProjectTagSet::load(dirs).SubstituteProjectTAGS(dialogs, textbox, CNT, filename);
}

QString SpSubstituteProjectTAGS(const app::AppDirs& dirs, const batch::TagContext& context, const QString& text,
                                qint32 CNT, const QString& filename) {
    return ProjectTagSet::load(dirs).SpSubstituteProjectTAGS(context, text, CNT, filename);
}

} // namespace tags
