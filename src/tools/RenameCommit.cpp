#include "tools/RenameCommit.h"

#include "base/Version.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QHash>
#include <QSet>

namespace tools {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

class RealDisk : public RenameDisk {
public:
    bool exists(const QString& path) override { return platform::fs::exists(path); }
    platform::FileError rename(const QString& from, const QString& to) override {
        // A drawing held open by another program stays as it is, on every system (elsewhere than
        // on Windows the rename itself would go through under that program's feet).
        if (platform::fs::exists(from) && platform::fs::isLocked(from))
            return platform::FileError::InUse;
        return platform::fs::renameFile(from, to);
    }
};

QString newNameOf(const RenameRequest& r, qsizetype i) {
    return i < r.newNames.size() ? r.newNames[i] : r.oldNames[i];
}

QString folderOf(const RenameRequest& r, qsizetype i) {
    return r.folders.value(i);
}

bool changes(const RenameRequest& r, qsizetype i) {
    return newNameOf(r, i) != r.oldNames[i];
}

// A name that would take the file out of its folder, or names no file at all.
bool badName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return true;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || platform::path::isSeparator(c))
            return true;
    }
    return false;
}

// A free name beside from for a file of a cycle to wait under.
QString temporaryName(const QString& folder, const QString& oldName, const QSet<QString>& taken, RenameDisk& disk) {
    for (int n = 1;; ++n) {
        const QString candidate = folder + oldName + QStringLiteral(".~ren") + QString::number(n);
        if (!taken.contains(platform::path::fileKey(candidate)) && !disk.exists(candidate))
            return candidate;
    }
}

} // namespace

RenameDisk& realDisk() {
    static RealDisk disk;
    return disk;
}

RenamePlan planRenames(const RenameRequest& request, platform::Dialogs& dialogs, RenameDisk& disk) {
    RenamePlan plan;
    const qsizetype n = request.oldNames.size();

    for (qsizetype i = 0; i < n; ++i) {
        if (changes(request, i) && badName(newNameOf(request, i))) {
            dialogs.inform(QStringLiteral("The new name") + kCRLF + newNameOf(request, i) + kCRLF +
                               QStringLiteral("is not a valid file name, can't rename."),
                           base::kProductName, platform::Icon::Information);
            plan.refused = true;
            return plan;
        }
    }

    // Equal new names collide even in different folders; the check goes by the names alone.
    QSet<QString> names;
    QSet<QString> targets;
    bool collision = false;
    for (qsizetype i = 0; i < n && !collision; ++i) {
        const QString name = newNameOf(request, i);
        const QString target = platform::path::fileKey(folderOf(request, i) + name);
        collision = names.contains(name) || targets.contains(target);
        names.insert(name);
        targets.insert(target);
    }
    if (collision) {
        dialogs.inform(QStringLiteral("FileName Collisions Detected, can't rename."), base::kProductName,
                       platform::Icon::Information);
        plan.refused = true;
    }

    // The files that move away: a new name may be one of these, the rename order sees to it.
    QHash<QString, int> sources;
    for (qsizetype i = 0; i < n; ++i) {
        if (changes(request, i))
            sources.insert(platform::path::fileKey(folderOf(request, i) + request.oldNames[i]), int(i));
    }
    QList<int> next(n, -1); // next[i]: the entry that must leave i's new name first
    for (qsizetype i = 0; i < n; ++i) {
        if (!changes(request, i))
            continue;
        const QString target = folderOf(request, i) + newNameOf(request, i);
        const auto vacated = sources.constFind(platform::path::fileKey(target));
        if (vacated != sources.constEnd()) {
            next[i] = vacated.value();
            continue;
        }
        if (!disk.exists(target))
            continue;
        plan.refused = true;
        const platform::Answer a =
            dialogs.ask(QStringLiteral("The file") + kCRLF + target + kCRLF +
                            QStringLiteral("already exists.. (Collision Detected)") + kCRLF + kCRLF +
                            QStringLiteral("Would you like to continue?"),
                        base::kProductName, platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::No);
        if (a != platform::Answer::Yes)
            break;
    }
    if (plan.refused)
        return plan;

    // Every new name is taken by at most one file and names are unique, so the waits form
    // separate chains and cycles.
    QList<int> previous(n, -1);
    for (qsizetype i = 0; i < n; ++i) {
        if (next[i] >= 0)
            previous[next[i]] = int(i);
    }
    QSet<QString> taken = targets;
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it)
        taken.insert(it.key());
    QList<bool> placed(n, false);
    const auto step = [&](int i, RenameStep::Kind kind = RenameStep::Direct) {
        return RenameStep{i, folderOf(request, i) + request.oldNames[i], folderOf(request, i) + newNameOf(request, i),
                          kind};
    };
    for (qsizetype start = 0; start < n; ++start) {
        if (!changes(request, start) || placed[start])
            continue;
        // Back to the head of the chain, or once round the cycle.
        int head = int(start);
        while (previous[head] >= 0 && previous[head] != int(start))
            head = previous[head];
        const bool cycle = previous[head] == int(start);
        RenameGroup group;
        group.cycle = cycle;
        QList<int> order; // head first, each waiting on the one after it
        for (int i = cycle ? int(start) : head; i >= 0 && !placed[i]; i = next[i]) {
            placed[i] = true;
            order.append(i);
        }
        if (cycle) {
            // The first file waits under a temporary name while the others move round.
            const int first = order.first();
            RenameStep aside = step(first, RenameStep::ToTemporary);
            aside.to = temporaryName(folderOf(request, first), request.oldNames[first], taken, disk);
            taken.insert(platform::path::fileKey(aside.to));
            group.steps.append(aside);
            for (qsizetype k = order.size() - 1; k >= 1; --k)
                group.steps.append(step(order[k]));
            RenameStep back = step(first, RenameStep::FromTemporary);
            back.from = aside.to;
            group.steps.append(back);
        } else {
            for (qsizetype k = order.size() - 1; k >= 0; --k)
                group.steps.append(step(order[k]));
        }
        plan.groups.append(group);
    }
    return plan;
}

namespace {

// Carries out a plan, keeping for each entry the name its file has now.
class Commit {
public:
    Commit(const RenameRequest& request, platform::Dialogs& dialogs, RenameDisk& disk, CommitResult& result)
        : m_request(request), m_dialogs(dialogs), m_disk(disk), m_result(result) {}

    void run(const RenamePlan& plan) {
        for (const RenameGroup& group : plan.groups) {
            runGroup(group);
            if (m_result.ended)
                break;
        }
        tellLeftovers();
    }

private:
    QString nameIn(const QString& path) const { return path.mid(platform::path::lastSeparator(path) + 1); }

    void setName(int entry, const QString& path) { m_result.names[entry] = nameIn(path); }

    // One rename, told as the user's when it fails; false when it did not happen. A rename to a
    // temporary name gives the entry that name for now but does not count as done.
    bool rename(const RenameStep& s) {
        if (m_disk.exists(s.to)) {
            m_waiting.append(s.entry);
            return false;
        }
        const platform::FileError e = m_disk.rename(s.from, s.to);
        switch (e) {
        case platform::FileError::None:
            setName(s.entry, s.to);
            if (s.kind != RenameStep::ToTemporary)
                ++m_result.renamed;
            return true;
        case platform::FileError::InUse:
            m_dialogs.inform(QStringLiteral("The file") + kCRLF + m_request.oldNames[s.entry] + kCRLF +
                                 QStringLiteral("was not able to be renamed due to the file being locked."),
                             base::kProductName, platform::Icon::Warning);
            return false;
        case platform::FileError::NotFound:
        case platform::FileError::PathNotFound:
            m_dialogs.inform(QStringLiteral("The file") + kCRLF + m_request.oldNames[s.entry] + kCRLF +
                                 QStringLiteral("in the source list, was not found."),
                             base::kProductName, platform::Icon::Warning);
            return false;
        default:
            m_dialogs.inform(QStringLiteral("Error %1 (%2) in procedure cmdDoIt_Click of Form frmFileRenamer")
                                 .arg(platform::errorNumber(e))
                                 .arg(platform::errorDescription(e)),
                             QString());
            m_result.ended = true;
            return false;
        }
    }

    // A rename of the program's own (to or from a temporary name, or undoing one): no messages.
    bool quietRename(const QString& from, const QString& to) {
        return !m_disk.exists(to) && m_disk.rename(from, to) == platform::FileError::None;
    }

    void runGroup(const RenameGroup& group) {
        if (!group.cycle) {
            for (const RenameStep& s : group.steps) {
                rename(s);
                if (m_result.ended)
                    return;
            }
            return;
        }
        const RenameStep& aside = group.steps.first();
        const RenameStep& back = group.steps.last();
        if (!rename(aside)) {
            // Nothing moved: the others of the cycle wait on this file and stay as they are.
            for (qsizetype k = 1; k + 1 < group.steps.size(); ++k)
                m_waiting.append(group.steps[k].entry);
            return;
        }
        QList<RenameStep> done;
        for (qsizetype k = 1; k + 1 < group.steps.size() && !m_result.ended; ++k) {
            if (rename(group.steps[k]))
                done.append(group.steps[k]);
        }
        // Closing the cycle is part of putting things straight, so it is tried even after an
        // unexpected error.
        if (quietRename(back.from, back.to)) {
            setName(back.entry, back.to);
            ++m_result.renamed;
            return;
        }
        // The cycle cannot be closed: every file goes back to the name it had, so that the one
        // waiting aside gets its own name again.
        for (qsizetype k = done.size() - 1; k >= 0; --k) {
            if (!quietRename(done[k].to, done[k].from))
                break;
            setName(done[k].entry, done[k].from);
            --m_result.renamed;
            m_waiting.append(done[k].entry);
        }
        if (quietRename(back.from, aside.from)) {
            setName(back.entry, aside.from);
            m_waiting.append(back.entry);
        } else {
            m_stranded.append({back.entry, back.from});
        }
    }

    void tellLeftovers() {
        if (!m_waiting.isEmpty()) {
            QString text = QStringLiteral("These files kept their old names, because the names they were to take are "
                                          "still held by files that could not be renamed:");
            QSet<int> told;
            for (int entry : std::as_const(m_waiting)) {
                if (told.contains(entry))
                    continue;
                told.insert(entry);
                text += kCRLF + m_request.oldNames[entry];
            }
            m_dialogs.inform(text, base::kProductName, platform::Icon::Warning);
        }
        for (const auto& [entry, path] : std::as_const(m_stranded)) {
            m_dialogs.inform(QStringLiteral("The file") + kCRLF + m_request.folders.value(entry) +
                                 m_request.oldNames[entry] + kCRLF +
                                 QStringLiteral("could not be given its new name or its old one back, and is now "
                                                "named") +
                                 kCRLF + path,
                             base::kProductName, platform::Icon::Warning);
        }
    }

    const RenameRequest& m_request;
    platform::Dialogs& m_dialogs;
    RenameDisk& m_disk;
    CommitResult& m_result;
    QList<int> m_waiting;                      // entries that kept their old names without a message of their own
    QList<std::pair<int, QString>> m_stranded; // entries left under a temporary name
};

} // namespace

CommitResult commitRenames(const RenameRequest& request, platform::Dialogs& dialogs, RenameDisk& disk) {
    CommitResult result;
    result.names = request.oldNames;
    const RenamePlan plan = planRenames(request, dialogs, disk);
    if (plan.refused) {
        result.refused = true;
        return result;
    }
    Commit(request, dialogs, disk, result).run(plan);
    return result;
}

} // namespace tools
