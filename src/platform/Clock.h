#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {

// The current date and time and the regional formats that the header, the tags and the run log
// use. Tests hand in a FixedClock with a chosen moment and locale.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The regional settings; a C or POSIX system locale stands for United States English.
    virtual QLocale locale() const = 0;

    // The system's short date (e.g. 12/21/2003) and long time (e.g. 10:15:32 AM) of a moment.
    QString shortDate(const QDate& d) const;
    QString longTime(const QTime& t) const;
    QString shortDateFormat() const; // in QDate::toString notation, four-digit year
    QString longTimeFormat() const;  // in QTime::toString notation, no time zone
    QString dateSeparator() const;
    QString timeSeparator() const;
    QString amText() const;
    QString pmText() const;
    QString monthName(int month, QLocale::FormatType type = QLocale::LongFormat) const;
    QString dayName(int dayOfWeek, QLocale::FormatType type = QLocale::LongFormat) const;
};

// The real clock and QLocale::system().
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QLocale locale() const override;
};

// A clock that stands still (or is moved by hand), for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment, QLocale loc = QLocale(QLocale::English, QLocale::UnitedStates))
        : m_now(std::move(moment)), m_locale(std::move(loc)) {}
    QDateTime now() const override { return m_now; }
    QLocale locale() const override { return m_locale; }
    void set(const QDateTime& moment) { m_now = moment; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
    QLocale m_locale;
};

} // namespace platform
