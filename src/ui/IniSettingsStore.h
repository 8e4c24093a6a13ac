#pragma once

#include "ui/SettingsStore.h"

#include <QList>

namespace ui {

// The settings store as one INI file. The whole file is rewritten through a new file renamed into
// place on every write, so a crash never leaves it half-written. Values are escaped (\r, \n, \\)
// so any text fits on one line. A file that cannot be read or parsed is never overwritten in a
// way that loses what it held: an unreadable file refuses writes, and a malformed one is copied
// aside once before the first write.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString filePath);

    QString ReadSetting(const QString& app, const QString& section, const QString& key,
                        const QString& def = QString()) const override;
    bool WriteSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    bool DeleteSection(const QString& app, const QString& section) override;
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

    void load();
    bool save();
    Section* findSection(const QString& full);
    const Section* findSection(const QString& full) const;

    QString m_path;
    QList<Section> m_sections;
    QString m_problem;
    bool m_readOnly = false;   // the file exists but could not be read: never overwrite it
    bool m_keepBackup = false; // the file had lines we could not parse: copy it aside first
};

} // namespace ui
