#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class SettingsStore;
}

namespace base {

// The tip of the day: the tips file (one tip a line, DATA/tips.txt) and the tip on display.
class Tips {
public:
    // The most tips held (numbers 0 to 100); later lines of the file are left out.
    static constexpr int kMaxTips = 101;

    enum class Source { Read, Empty, Missing };

    // Reads the tips file. A file that cannot be read counts as missing.
    static Tips read(const QString& path);
    static Tips fromLines(const QStringList& lines);

    Source source() const { return m_source; }
    bool hasTips() const { return !m_tips.isEmpty(); }
    int count() const { return int(m_tips.size()); }
    // The number of the tip on display, from 0.
    int current() const { return m_current; }

    // The first tip of a run: the one after storedNumber, or the first when there is none after it.
    void start(int storedNumber);
    // Next and previous wrap around at either end.
    void next();
    void previous();

    // The tip on display (paragraph breaks as two CR LF), or what the window says instead.
    QString text() const;
    // "Tip n/m", counted from 1; empty when there are no tips.
    QString label() const;

private:
    QStringList m_tips;
    Source m_source = Source::Missing;
    int m_current = 0;
};

// A line of the tips file as it is shown: every pair of blanks is a paragraph break.
QString tipText(const QString& line);

QString tipsEmptyText();
QString tipsMissingText();

// "Startup"/"TipNumber": the tip on display when the window was last closed (0 when unset or bad).
int readTipNumber(const platform::SettingsStore& store);
void writeTipNumber(platform::SettingsStore& store, int number);
// "Startup"/"TipsShow", written the moment the user clicks the box.
void writeTipsShow(platform::SettingsStore& store, bool show);

} // namespace base
