/*
 * Supplies regional date and time formats, separators and names from the locale, which is asked
 * for anew on each call. The texts and separators are derived from the same format strings, so
 * they agree with one another.
 */
#include "ui/Clock.h"

namespace ui {

QLocale SystemClock::locale() const {
    const QLocale sys = QLocale::system();
    // The C locale carries no regional conventions, so US English stands in for it.
    if (sys.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return sys;
}

QString Clock::shortDateFormat() const {
    return locale().dateFormat(QLocale::ShortFormat);
}

QString Clock::longTimeFormat() const {
    // Qt's long time carries the time zone ("t"); the regional long time of the header does not.
    QString f = locale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : f) {
        // Quote marks are copied too, because toString needs them to tell literal text from
        // fields. A "t" inside quotes is kept.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out += c;
    }
    // Removes the space left beside a dropped zone: "HH:mm:ss t" ends as "HH:mm:ss".
    return out.trimmed();
}

QString Clock::shortDate(const QDate& d) const {
    return locale().toString(d, shortDateFormat());
}

QString Clock::longTime(const QTime& t) const {
    return locale().toString(t, longTimeFormat());
}

// The first character of a format that is not part of a field or a quoted literal.
static QString firstSeparator(const QString& format, const QString& fieldLetters, const QString& fallback) {
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        // Spaces are passed over as well: "d. M. yyyy" gives "." and "yyyy-MM-dd" gives "-".
        if (quoted || fieldLetters.contains(c) || c.isSpace())
            continue;
        return QString(c);
    }
    return fallback;
}

QString Clock::dateSeparator() const {
    return firstSeparator(shortDateFormat(), QStringLiteral("dMy"), QStringLiteral("/"));
}

QString Clock::timeSeparator() const {
    return firstSeparator(longTimeFormat(), QStringLiteral("hHmszAaPp"), QStringLiteral(":"));
}

QString Clock::amText() const {
    return locale().amText();
}
QString Clock::pmText() const {
    return locale().pmText();
}

QString Clock::monthName(int month, QLocale::FormatType type) const {
    return locale().monthName(month, type);
}
QString Clock::dayName(int dayOfWeek, QLocale::FormatType type) const {
    return locale().dayName(dayOfWeek, type);
}

} // namespace ui
