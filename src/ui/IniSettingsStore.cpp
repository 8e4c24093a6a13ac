/*
 * Keeps the settings in memory as a list of sections with their keys and mirrors that list to one
 * INI file. The constructor loads the file once; after that, reads come from memory, and a write
 * or deletion changes the list and rewrites the whole file through save. Sections are named
 * app\section, and both sections and keys are matched without regard to case. load decides how
 * careful later saves must be: m_readOnly blocks them, and m_keepBackup makes the first one copy
 * the old file aside.
 */
#include "ui/IniSettingsStore.h"

#include "ui/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ui {

static QString fullSection(const QString& app, const QString& section) {
    return app + QLatin1Char('\\') + section;
}

IniSettingsStore::IniSettingsStore(QString filePath) : m_path(std::move(filePath)) {
    load();
}

// The backslash is doubled as well, so that text which already holds a backslash followed by n is
// not read back as a line break.
QString IniSettingsStore::escape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return out;
}

// Reads left to right in one pass, taking two characters for each known escape. The stored text
// C:\\new gives C:\new, because the second backslash is used up before the n is seen; replacing
// one kind of pair after another could find a line break there. An unknown pair such as \t stays
// as it is.
QString IniSettingsStore::unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[i + 1];
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
            if (n == QLatin1Char('r')) {
                out += QLatin1Char('\r');
                ++i;
                continue;
            }
            if (n == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
        }
        out += c; // a lone backslash, as a hand edit might leave it, stands for itself
    }
    return out;
}

void IniSettingsStore::load() {
    m_sections.clear();
    // A missing file is an ordinary first start: no problem is reported and writes stay allowed.
    if (!QFileInfo::exists(m_path))
        return;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_readOnly = true;
        m_problem = QStringLiteral("The settings file %1 could not be read, so the defaults are used and "
                                   "nothing will be saved to it.")
                        .arg(QDir::toNativeSeparators(m_path));
        return;
    }
    const QByteArray bytes = f.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to replacement characters, so encoding the text again
    // gives other bytes. A save would lose the originals, hence the backup.
    if (text.toUtf8() != bytes)
        m_keepBackup = true;

    int lineNo = 0;
    int firstBad = 0;
    Section* current = nullptr;
    for (const QString& raw : textfile::splitLines(text)) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            current = findSection(name);
            if (!current) {
                m_sections.append(Section{name, {}});
                // current points into m_sections, and an append may move the elements, so the
                // pointer is taken after it.
                current = &m_sections.last();
            }
            continue;
        }
        // The split uses raw, not the trimmed line, so spaces around a value survive. It cuts at
        // the first = only: a=x=1 gives the key a and the value x=1. A line that starts with = has
        // no key and counts as bad.
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        const QString key = eq > 0 ? raw.left(eq).trimmed() : QString();
        if (!current || key.isEmpty()) {
            if (!firstBad)
                firstBad = lineNo;
            continue;
        }
        const QString value = unescape(raw.mid(eq + 1));
        bool replaced = false;
        // When a key is repeated, the last value wins but keeps the first one's place. Repeated
        // sections are merged in the same way, since findSection returns the earlier one.
        for (Key& k : current->keys) {
            if (k.name.compare(key, Qt::CaseInsensitive) == 0) {
                k.value = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            current->keys.append(Key{key, value});
    }
    if (firstBad || m_keepBackup) {
        m_keepBackup = true;
        m_problem = QStringLiteral("The settings file %1 holds text that is not a setting (first at line %2). "
                                   "The settings that could be read are used; the file will be kept as %1.bad "
                                   "before it is next saved.")
                        .arg(QDir::toNativeSeparators(m_path))
                        .arg(firstBad ? firstBad : 1);
    }
}

bool IniSettingsStore::save() {
    if (m_readOnly)
        return false;
    const QFileInfo fi(m_path);
    if (!QDir().mkpath(fi.absolutePath()))
        return false;
    if (m_keepBackup) {
        const QString bad = m_path + QLatin1String(".bad");
        // QFile::copy refuses to overwrite, so an older .bad goes first. If the copy fails, the
        // flag stays set and the save is given up with the settings file untouched. Once it
        // succeeds, later saves leave the .bad alone.
        QFile::remove(bad);
        if (!QFile::copy(m_path, bad))
            return false;
        m_keepBackup = false;
    }
    QString text;
    for (const Section& s : m_sections) {
        // Sections without keys are not written, so they are gone at the next load.
        if (s.keys.isEmpty())
            continue;
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Key& k : s.keys)
            text += k.name + QLatin1Char('=') + escape(k.value) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

IniSettingsStore::Section* IniSettingsStore::findSection(const QString& full) {
    for (Section& s : m_sections) {
        if (s.name.compare(full, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const IniSettingsStore::Section* IniSettingsStore::findSection(const QString& full) const {
    return const_cast<IniSettingsStore*>(this)->findSection(full);
}

QString IniSettingsStore::ReadSetting(const QString& app, const QString& section, const QString& key,
                                      const QString& def) const {
    // A key stored with an empty value returns that empty value; def is for a missing section or
    // key.
    if (const Section* s = findSection(fullSection(app, section))) {
        for (const Key& k : s->keys) {
            if (k.name.compare(key, Qt::CaseInsensitive) == 0)
                return k.value;
        }
    }
    return def;
}

// The value changes in memory before the save, so after a failed save the file is behind while
// ReadSetting already returns the new value. In read-only mode nothing changes in memory either.
bool IniSettingsStore::WriteSetting(const QString& app, const QString& section, const QString& key,
                                    const QString& value) {
    if (m_readOnly)
        return false;
    Section* s = findSection(fullSection(app, section));
    if (!s) {
        m_sections.append(Section{fullSection(app, section), {}});
        s = &m_sections.last();
    }
    bool found = false;
    for (Key& k : s->keys) {
        if (k.name.compare(key, Qt::CaseInsensitive) == 0) {
            k.value = value;
            found = true;
            break;
        }
    }
    if (!found)
        s->keys.append(Key{key, value});
    return save();
}

bool IniSettingsStore::DeleteSection(const QString& app, const QString& section) {
    if (m_readOnly)
        return false;
    const QString full = fullSection(app, section);
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name.compare(full, Qt::CaseInsensitive) == 0) {
            const bool hadKeys = !m_sections[i].keys.isEmpty();
            m_sections.removeAt(i);
            // save stands first so that it runs even for a section without keys; the result is
            // then still false, as no setting was removed.
            return save() && hadKeys;
        }
    }
    return false;
}

} // namespace ui
