/*
 * Settings are kept in memory as a list of sections, each a list of key and value pairs, and the
 * file is their text form. Every read, write and delete first calls refresh, which compares a
 * stamp of the file with the stored one and calls load again when they differ. A write or delete
 * then changes the list in memory, and save turns the whole list back into text and replaces the
 * file. The flags load sets decide whether save may write at all and whether it must first copy
 * the old file aside. Section and key names match without regard to case throughout.
 */
#include "platform/IniSettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace platform {

// Joins the two names into the text that stands between the brackets of a header, so app "A" and
// section "B" give "A\B". The backslash here is not escaped, since load takes header names as they
// are.
static QString fullSection(const QString& app, const QString& section) {
    return app + QLatin1Char('\\') + section;
}

IniSettingsStore::IniSettingsStore(QString filePath) : m_path(std::move(filePath)) {
    load();
}

// The backslash has to be doubled as well as the line breaks. Otherwise the value C:\new would be
// written unchanged and unescape would read its \n as a line break; doubled, it is stored as
// C:\\new and comes back whole.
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

QString IniSettingsStore::unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // Pairs are consumed from left to right, with the extra ++i skipping the second character.
        // In \\n the two backslashes therefore become one and the n stays a plain letter.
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

// A missing file gives the default stamp, so two looks at a missing file compare equal and cause
// no reload.
IniSettingsStore::Stamp IniSettingsStore::stampOf(const QString& path) {
    Stamp s;
#ifdef Q_OS_WIN
    const QFileInfo fi(path);
    s.exists = fi.exists();
    if (s.exists) {
        s.size = fi.size();
        s.modified = fi.lastModified().toMSecsSinceEpoch();
        s.id = quint64(fi.birthTime().toMSecsSinceEpoch());
    }
#else
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        s.exists = true;
        s.size = st.st_size;
        s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        s.id = quint64(st.st_ino);
    }
#endif
    return s;
}

void IniSettingsStore::load() const {
    m_sections.clear();
    m_problem.clear();
    m_readOnly = false;
    m_keepBackup = false;
    // The stamp is taken before the content is read. If another instance replaces the file in
    // between, the stored stamp is the older one and the next refresh loads again; taken
    // afterwards, it could hide that change.
    m_stamp = stampOf(m_path);
    if (!m_stamp.exists)
        return;
    QFile f(m_path);
    QByteArray bytes;
    bool readable = f.open(QIODevice::ReadOnly);
    if (readable) {
        bytes = f.readAll();
        readable = f.error() == QFileDevice::NoError;
    }
    if (!readable) {
        // This stays set until a changed stamp makes refresh load again, and until then writes and
        // deletes return false.
        m_readOnly = true;
        m_problem = QStringLiteral("The settings file %1 could not be read, so the defaults are used and "
                                   "nothing will be saved to it.")
                        .arg(QDir::toNativeSeparators(m_path));
        return;
    }
    // A byte order mark, as some editors write one, is no part of the settings.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // Decoding puts a replacement character where bytes are invalid, so encoding the text again
    // gives different bytes.
    const bool badEncoding = text.toUtf8() != bytes;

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
            // A repeated header continues the earlier section. The pointer leads into m_sections,
            // which an append may move, so it is set again right after one.
            current = const_cast<IniSettingsStore*>(this)->findSection(name);
            if (!current) {
                m_sections.append(Section{name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        // The untrimmed line is split at its first "=", so spaces around a value and further "="
        // signs belong to the value: "a = b=c" gives key "a" and value " b=c". A line starting
        // with "=" has no key and counts as bad.
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        const QString key = eq > 0 ? raw.left(eq).trimmed() : QString();
        if (!current || key.isEmpty()) {
            if (!firstBad)
                firstBad = lineNo;
            continue;
        }
        const QString value = unescape(raw.mid(eq + 1));
        bool replaced = false;
        // When a key is repeated, the last value wins, under the name as first spelled.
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
    if (firstBad || badEncoding) {
        m_keepBackup = true;
        const QString what = firstBad
                                 ? QStringLiteral("holds text that is not a setting (first at line %1)").arg(firstBad)
                                 : QStringLiteral("holds bytes that are not UTF-8 text");
        m_problem =
            QStringLiteral("The settings file %1 %2. The settings that could be read are used; the file "
                           "will be kept as %3 before it is next saved.")
                .arg(QDir::toNativeSeparators(m_path), what, QDir::toNativeSeparators(m_path + QLatin1String(".bad")));
    }
}

void IniSettingsStore::refresh() const {
    if (!(stampOf(m_path) == m_stamp))
        load();
}

bool IniSettingsStore::save() {
    if (m_readOnly)
        return false;
    const QFileInfo fi(m_path);
    if (!QDir().mkpath(fi.absolutePath()))
        return false;
    if (m_keepBackup) {
        const QString bad = m_path + QLatin1String(".bad");
        // QFile::copy does not overwrite an existing file, so an earlier copy has to go first. If
        // the copy fails, the save is given up with the settings file untouched.
        QFile::remove(bad);
        if (!QFile::copy(m_path, bad))
            return false;
        m_keepBackup = false;
    }
    QString text;
    for (const Section& s : m_sections) {
        if (s.keys.isEmpty())
            continue;
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Key& k : s.keys)
            text += k.name + QLatin1Char('=') + escape(k.value) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    if (replaceFile(m_path, text.toUtf8()) != FileError::None)
        return false;
    // Taking the new stamp keeps refresh from treating this store's own write as a change by
    // another instance.
    m_stamp = stampOf(m_path);
    return true;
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

// The default is returned only when the section or key is absent; a key stored with an empty value
// gives the empty text.
QString IniSettingsStore::readSetting(const QString& app, const QString& section, const QString& key,
                                      const QString& def) const {
    refresh();
    if (const Section* s = findSection(fullSection(app, section))) {
        for (const Key& k : s->keys) {
            if (k.name.compare(key, Qt::CaseInsensitive) == 0)
                return k.value;
        }
    }
    return def;
}

bool IniSettingsStore::writeSetting(const QString& app, const QString& section, const QString& key,
                                    const QString& value) {
    refresh();
    if (m_readOnly)
        return false;
    // Copied after refresh, so a rollback keeps what other instances wrote, and before
    // findSection. QList shares its data until one side is changed, so a pointer fetched before
    // the copy could write into both lists.
    const QList<Section> before = m_sections;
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
    if (save())
        return true;
    m_sections = before;
    return false;
}

// Removes just the section with this full name, and returns false without writing when there is
// none.
bool IniSettingsStore::deleteSection(const QString& app, const QString& section) {
    refresh();
    if (m_readOnly)
        return false;
    const QString full = fullSection(app, section);
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name.compare(full, Qt::CaseInsensitive) == 0) {
            const QList<Section> before = m_sections;
            m_sections.removeAt(i);
            if (save())
                return true;
            m_sections = before;
            return false;
        }
    }
    return false;
}

} // namespace platform
