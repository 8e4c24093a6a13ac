#include "platform/Clock.h"

namespace platform {

QLocale SystemClock::locale() const {
    const QLocale sys = QLocale::system();
    if (sys.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return sys;
}

QString Clock::shortDateFormat() const {
    // Qt's short formats carry two-digit years ("M/d/yy"); the regional short date that dates a
    // batch script and a log line has four (12/21/2003), as on Windows.
    const QString f = locale().dateFormat(QLocale::ShortFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('y')) {
            qsizetype run = 0;
            while (i + run < f.size() && f[i + run] == QLatin1Char('y'))
                ++run;
            out += QString(run == 2 ? 4 : run, QLatin1Char('y'));
            i += run - 1;
            continue;
        }
        out += c;
    }
    return out;
}

QString Clock::longTimeFormat() const {
    // Qt's long time carries the time zone ("t"); the regional long time of the header does not.
    QString f = locale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : f) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out += c;
    }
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

} // namespace platform
