#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace batch {

inline const QString kNightRunCaption = QStringLiteral(" Brixondel - Night Run");
inline const QString kNightRunActiveCaption = QStringLiteral(" Brixondel - Night Run - ACTIVATED");
inline const QString kDefaultRunTime = QStringLiteral("8:30:00 PM");

// A start time as the user types it: "8:30:00 PM", "20:30:00", "9:00 PM", "9 PM", with an
// optional date in front that is ignored. amText and pmText are the regional designators, which
// are accepted beside AM and PM. Nothing when the text is no time of day ("25:99", "tonight").
std::optional<QTime> parseStartTime(const QString& text, const QString& amText = QStringLiteral("AM"),
                                    const QString& pmText = QStringLiteral("PM"));

// One tick of an active Night Run.
struct NightRunTick {
    bool readable = false; // the start time could be read; nothing else is set when it could not
    int h = 0, m = 0, s = 0;
    QString countdown;     // the text the window shows
    QString runCaption;    // the main window's Create && RUN button
    bool startNow = false; // 0:00:01: switch off and start the run
};

// The countdown for a start time and the current time of day (only whole seconds count). Past
// today's start time it counts up: the span is the time since then.
NightRunTick nightRunTick(const QString& startText, const QTime& now, const QString& amText = QStringLiteral("AM"),
                          const QString& pmText = QStringLiteral("PM"));

} // namespace batch
