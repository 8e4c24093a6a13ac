#pragma once

#include "platform/SettingsStore.h"

#include <QList>

namespace platform {

// The settings store as one INI file. The whole file is rewritten through a new file renamed into
// place on every write, so a crash never leaves it half-written. Values are escaped (\r, \n, \\)
// so any text fits on one line. A file that cannot be read or parsed is never overwritten in a
// way that loses what it held: an unreadable file refuses writes, and a malformed one is copied
// aside once before the first write. When another instance of the program has rewritten the file
// since we last read it, it is read again before our next read or write, so that each instance
// changes only its own keys (as with the registry) instead of writing back a stale copy.
// A write that fails leaves both the file and what this store answers unchanged.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString filePath);

    QString readSetting(const QString& app, const QString& section, const QString& key,
                        const QString& def = QString()) const override;
    bool writeSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    bool deleteSection(const QString& app, const QString& section) override;
    QString problem() const override { return m_problem; }

    QString filePath() const { return m_path; }

    static QString escape(const QString& value);
    static QString unescape(const QString& value);

private:
    struct Key {
        QString name;
        QString value;
    };
    struct Section {
        QString name; // "app\section"
        QList<Key> keys;
    };

    // What tells us that the file changed under us: a rewrite renames a new file into place.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds where the system has them
        quint64 id = 0;      // inode where the system has one
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    void load() const;
    void refresh() const;
    bool save();
    Section* findSection(const QString& full);
    const Section* findSection(const QString& full) const;

    QString m_path;
    // The file's content as last read or written; reloaded by the const readers when the file
    // changed on disk, hence mutable.
    mutable QList<Section> m_sections;
    mutable QString m_problem;
    mutable Stamp m_stamp;
    mutable bool m_readOnly = false;   // the file exists but could not be read: never overwrite it
    mutable bool m_keepBackup = false; // the file had text we could not parse: copy it aside first
};

} // namespace platform
