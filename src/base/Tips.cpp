#include "base/Tips.h"

#include "base/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

namespace base {

namespace {
const QString kStartup = QStringLiteral("Startup");
const QString kTipNumber = QStringLiteral("TipNumber");
const QString kTipsShow = QStringLiteral("TipsShow");
} // namespace

Tips Tips::read(const QString& path) {
    const platform::textfile::LinesResult r = platform::textfile::readLines(path);
    if (!r.ok())
        return Tips();
    return fromLines(r.lines);
}

Tips Tips::fromLines(const QStringList& lines) {
    Tips t;
    t.m_source = lines.isEmpty() ? Source::Empty : Source::Read;
    for (const QString& line : lines.mid(0, kMaxTips))
        t.m_tips.append(tipText(line));
    return t;
}

void Tips::start(int storedNumber) {
    const int n = storedNumber + 1;
    // A number the file no longer reaches (or a negative one) starts over at the first tip.
    m_current = (n < 0 || n >= count()) ? 0 : n;
}

void Tips::next() {
    if (hasTips())
        m_current = (m_current + 1) % count();
}

void Tips::previous() {
    if (hasTips())
        m_current = (m_current + count() - 1) % count();
}

QString Tips::text() const {
    switch (m_source) {
    case Source::Read:
        return m_tips.at(m_current);
    case Source::Empty:
        return tipsEmptyText();
    case Source::Missing:
        break;
    }
    return tipsMissingText();
}

QString Tips::label() const {
    if (!hasTips())
        return QString();
    return QStringLiteral("Tip %1/%2").arg(m_current + 1).arg(count());
}

QString tipText(const QString& line) {
    QString s = line;
    return s.replace(QStringLiteral("  "), QStringLiteral("\r\n\r\n"));
}

QString tipsEmptyText() {
    return QStringLiteral("TIPS.TXT file is empty");
}

QString tipsMissingText() {
    return QStringLiteral("TIPS.TXT file not found in Brixondel directory");
}

int readTipNumber(const platform::SettingsStore& store) {
    const QString text = store.readSetting(platform::kAppName, kStartup, kTipNumber, QStringLiteral("0"));
    return int(settings::parseWhole(text, -32768, 32767).value_or(0));
}

void writeTipNumber(platform::SettingsStore& store, int number) {
    store.writeSetting(platform::kAppName, kStartup, kTipNumber, QString::number(number));
}

void writeTipsShow(platform::SettingsStore& store, bool show) {
    store.writeSetting(platform::kAppName, kStartup, kTipsShow, show ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace base
