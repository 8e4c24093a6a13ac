/*
 * Reads a typed start time and turns it, with the current time of day, into one tick of a
 * countdown. nightRunTick parses the text afresh on every call and nothing is kept between calls,
 * so an edited start time counts from the next tick. The caller has to tick at least once in each
 * second, because startNow is set only for a span of exactly one second.
 */
#include "batch/NightRun.h"

#include <QRegularExpression>

namespace batch {

std::optional<QTime> parseStartTime(const QString& text, const QString& amText, const QString& pmText) {
    // Groups 1 to 4 are the hour, minutes, seconds and AM or PM marker; the date is matched but
    // not captured, and needs a blank after it. The pattern limits only the number of digits, so
    // the ranges are checked further down.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:\d{1,4}[/.-]\d{1,2}[/.-]\d{1,4}\s+)?(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?\s*(\S+)?\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const bool hasMinutes = m.hasCaptured(2);
    const int min = hasMinutes ? m.captured(2).toInt() : 0;
    const int sec = m.hasCaptured(3) ? m.captured(3).toInt() : 0;
    const QString marker = m.captured(4);
    const auto is = [&](const QString& designator, const char* english) {
        return marker.compare(QLatin1String(english), Qt::CaseInsensitive) == 0 ||
               (!designator.isEmpty() && marker.compare(designator, Qt::CaseInsensitive) == 0);
    };
    if (!marker.isEmpty()) {
        const bool am = is(amText, "AM") || is(QString(), "A.M.");
        const bool pm = is(pmText, "PM") || is(QString(), "P.M.");
        if ((!am && !pm) || h < 1 || h > 12)
            return std::nullopt;
        // On the 12-hour clock 12 stands for zero: 12 AM gives 0, 12 PM gives 0 + 12 = 12 and 8 PM
        // gives 8 + 12 = 20.
        h = h % 12 + (pm ? 12 : 0);
    } else if (!hasMinutes) {
        return std::nullopt; // a bare number is no time of day
    }
    if (h > 23 || min > 59 || sec > 59)
        return std::nullopt;
    return QTime(h, min, sec);
}

NightRunTick nightRunTick(const QString& startText, const QTime& now, const QString& amText, const QString& pmText) {
    NightRunTick t;
    const std::optional<QTime> start = parseStartTime(startText, amText, pmText);
    if (!start)
        return t;
    t.readable = true;
    const int nowSecs = now.hour() * 3600 + now.minute() * 60 + now.second();
    const int startSecs = start->hour() * 3600 + start->minute() * 60 + start->second();
    // Start 20:30:00 is 73800 and now 18:15:30 is 65730, a span of 8070 seconds: 2 hours, 14
    // minutes and 30 seconds, shown as 2:14:30.
    const int span = qAbs(startSecs - nowSecs);
    t.h = span / 3600;
    t.m = span / 60 % 60;
    t.s = span % 60;
    const QString hms =
        QStringLiteral("%1:%2:%3").arg(t.h).arg(t.m, 2, 10, QLatin1Char('0')).arg(t.s, 2, 10, QLatin1Char('0'));
    t.countdown = QStringLiteral(" Batch will Start in ") + hms;
    t.runCaption = QStringLiteral(" Batch Starts in ") + hms;
    t.startNow = t.h == 0 && t.m == 0 && t.s == 1;
    return t;
}

} // namespace batch
