/*
 * Replaces the dollar-sign tags of a text with values formed from the clock, the drawing's path,
 * its neighbours in the queue and the user's settings. substituteTags walks the tag positions in
 * ascending order and lets a TagText do each replacement; Values is called back with the position
 * and forms a value just when the tag turns up. The enum, the list from buildTagList and the
 * branches in Values share one numbering, so they must change together. A value that cannot be
 * formed leaves its reason in Values and empties the whole result.
 */
#include "batch/Tags.h"

#include "base/Version.h"
#include "batch/PathPieces.h"
#include "batch/TagText.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <deque>

namespace batch {

namespace {

// Positions in tagList().
enum Tag : qsizetype {
    // The number is also the turn in which a tag is replaced. Values relies on the grouping: the
    // date and time tags come first, up to TIME_24, and the user tags come last.
    MMDDYY,
    DDMMYY,
    YYMMDD,
    DATE,
    YYYY,
    YY,
    MM,
    MM_1,
    MM_2,
    MM_3,
    DD,
    TIME_12,
    TIME_24,
    COUNTER,
    FILECOUNTINQUEUE,
    BRX_PATH,
    USER,
    COMPUTER,
    FILENAME,
    FILENAME_PREV,
    FILENAME_NEXT,
    FILEPATH,
    FILEPATH_1, // to FILEPATH_9
    // The nine numbered tags have no enumerators of their own: FILEPATH_1 is 22, FILEPATH-9 sits
    // at 30, so this is 31.
    FILEDRIVE = FILEPATH_1 + 9,
    FILEDRIVE_1, // to FILEDRIVE_9
    FIRSTFILECHARS = FILEDRIVE_1 + 9,
    SHEET,
    SHEET_PREV,
    SHEET_NEXT,
    TAG_1, // to TAG_50
    TAG_COUNT = TAG_1 + 50,
};

// The entries must stand in the order of the enum, since TagText knows a tag by its index here and
// Values by the enumerator.
QStringList buildTagList() {
    QStringList t{QStringLiteral("$MM/DD/YY$"),
                  QStringLiteral("$DD/MM/YY$"),
                  QStringLiteral("$YY/MM/DD$"),
                  QStringLiteral("$DATE$"),
                  QStringLiteral("$YYYY$"),
                  QStringLiteral("$YY$"),
                  QStringLiteral("$MM$"),
                  QStringLiteral("$MM-1$"),
                  QStringLiteral("$MM-2$"),
                  QStringLiteral("$MM-3$"),
                  QStringLiteral("$DD$"),
                  QStringLiteral("$TIME_12$"),
                  QStringLiteral("$TIME_24$"),
                  QStringLiteral("$COUNTER$"),
                  QStringLiteral("$FILECOUNTINQUEUE$"),
                  QStringLiteral("$BRX_PATH$"),
                  QStringLiteral("$USER$"),
                  QStringLiteral("$COMPUTER$"),
                  QStringLiteral("$FILENAME$"),
                  QStringLiteral("$FILENAME-PREV$"),
                  QStringLiteral("$FILENAME-NEXT$"),
                  QStringLiteral("$FILEPATH$")};
    for (int n = 1; n <= 9; ++n)
        t.append(QStringLiteral("$FILEPATH-%1$").arg(n));
    t.append(QStringLiteral("$FILEDRIVE$"));
    for (int n = 1; n <= 9; ++n)
        t.append(QStringLiteral("$FILEDRIVE+%1$").arg(n));
    t << QStringLiteral("$FIRSTFILECHARS$") << QStringLiteral("$SHEET$") << QStringLiteral("$SHEET-PREV$")
      << QStringLiteral("$SHEET-NEXT$");
    for (int n = 1; n <= 50; ++n)
        t.append(QStringLiteral("$TAG%1$").arg(n));
    // This compares the count alone, 95 on both sides; two entries in swapped places would pass
    // and exchange their values.
    Q_ASSERT(t.size() == TAG_COUNT);
    return t;
}

// Each TagText holds a reference to this object, the ones kept by prepared() included, so it has
// to be a static and not a temporary.
const tagNames& names() {
    static const tagNames n(tagList());
    return n;
}

// Why a value could not be formed, numbered as the classic runtime numbers its errors. An invalid
// argument is the expected kind (a count that does not fit the text) and shows nothing.
enum class Failure { None, InvalidArgument = 5, Overflow = 6, TypeMismatch = 13 };

QString failureDescription(Failure f) {
    switch (f) {
    case Failure::Overflow:
        return QStringLiteral("Overflow");
    case Failure::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case Failure::InvalidArgument:
        return QStringLiteral("Invalid procedure call or argument");
    case Failure::None:
        break;
    }
    return QString();
}

// A count the user tag manager keeps as text: blanks around it allowed, a fraction rounded to the
// nearest whole number (a half to the even one).
Failure parseCount(const QString& text, qsizetype& out) {
    bool ok = false;
    // The C locale makes the decimal sign a point whatever the user's locale is. An empty text
    // fails here and counts as a type mismatch.
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(d))
        return Failure::TypeMismatch;
    // With the default rounding mode "2.5" gives 2 and "3.5" gives 4. The range is tested after
    // rounding, so "2147483647.4" still fits.
    const double r = std::nearbyint(d);
    if (r < -2147483648.0 || r > 2147483647.0)
        return Failure::Overflow;
    out = qsizetype(r);
    return Failure::None;
}

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Everything one call needs to form a value on demand.
struct Values {
    const TagContext& ctx;
    qint32 counter;
    const QString& filename;
    int filenumber;
    Failure failure = Failure::None;

    // The queue entry at a position counted from 1, when there is one and a drawing is meant.
    const QString* entry(qsizetype position) const {
        // The test of filenumber is not covered by the one of position: with filenumber 0 the next
        // entry would be position 1, a real drawing. For the first drawing the previous position
        // is 0, and for the last the next one is past the size; both give null.
        if (filenumber <= 0 || position < 1 || position > ctx.queue.size())
            return nullptr;
        return &ctx.queue[position - 1];
    }

    // TagText::replace reports a failure only as false, so the reason is stored here for
    // substituteTags to read.
    std::optional<QString> fail(Failure f) {
        failure = f;
        return std::nullopt;
    }

    // A missing neighbour gives an empty value, not a failure. Short paths return before the
    // setting is parsed, so a malformed character count goes unnoticed for them.
    std::optional<QString> sheet(const QString* path) {
        if (!path)
            return QString();
        qsizetype chars = 0;
        if (path->size() <= 3)
            return QString();
        if (const Failure f = parseCount(ctx.settings.sheetChars, chars); f != Failure::None)
            return fail(f);
        const std::optional<QString> v = sheetValue(*path, chars, ctx.settings.trimSheetZeros);
        return v ? v : fail(Failure::InvalidArgument);
    }

    std::optional<QString> counterText() {
        // The widening comes first because the absolute value of -2147483648 does not fit 32 bits.
        QString digits = QString::number(qAbs(qint64(counter)));
        if (ctx.settings.padCounter) {
            if (ctx.settings.counterDigits < 0)
                return fail(Failure::InvalidArgument);
            // Padding never cuts: with 2 digits, 5 becomes "05" and 123 stays "123". The sign is
            // added afterwards and is not counted, so -5 becomes "-05".
            digits = digits.rightJustified(ctx.settings.counterDigits, QLatin1Char('0'));
        }
        return counter < 0 ? QLatin1Char('-') + digits : digits;
    }

    std::optional<QString> operator()(qsizetype id) {
        const platform::Clock& clock = ctx.clock;
        if (id <= TIME_24) {
            // One reading serves the whole value, so date and time within a tag agree; two
            // different tags may see different moments.
            const QDateTime now = clock.now();
            const QDate d = now.date();
            const QTime t = now.time();
            const QString ds = clock.dateSeparator();
            const QString ts = clock.timeSeparator();
            switch (id) {
            case MMDDYY:
                return two(d.month()) + ds + two(d.day()) + ds + two(d.year() % 100);
            case DDMMYY:
                return two(d.day()) + ds + two(d.month()) + ds + two(d.year() % 100);
            case YYMMDD:
                return two(d.year() % 100) + ds + two(d.month()) + ds + two(d.day());
            case DATE:
                return clock.dayName(d.dayOfWeek()) + QLatin1String(", ") +
                       clock.monthName(d.month(), QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(d.day()) +
                       QLatin1String(", ") + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            case YYYY:
                return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            case YY:
                return two(d.year() % 100);
            case MM:
                return two(d.month());
            case MM_1:
                // The step is 30 days, not a calendar month: on 31 March it lands on 1 March and
                // gives "03". The next two go back 60 and 90 days in the same way.
                return two(d.addDays(-30).month());
            case MM_2:
                return two(d.addDays(-60).month());
            case MM_3:
                return two(d.addDays(-90).month());
            case DD:
                return two(d.day());
            case TIME_12: {
                // Hours 0 and 12 both show as 12, and 13 shows as 01.
                const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
                return two(h) + ts + two(t.minute()) + ts + two(t.second()) + QLatin1Char(' ') +
                       (t.hour() < 12 ? clock.amText() : clock.pmText());
            }
            default: // TIME_24
                // The hour is not padded here, unlike in the 12-hour form: five past nine starts
                // with "9", not "09".
                return QString::number(t.hour()) + ts + two(t.minute()) + ts + two(t.second());
            }
        }
        if (id >= FILEPATH_1 && id < FILEPATH_1 + 9)
            return parentPath(filename, int(id - FILEPATH_1 + 1));
        if (id >= FILEDRIVE_1 && id < FILEDRIVE_1 + 9)
            return childPath(filename, int(id - FILEDRIVE_1 + 1));
        // No upper bound is needed because the user tags end the list. Position 45 reads
        // userTags[1] and position 94 reads userTags[50]; element 0 is not used.
        if (id >= TAG_1)
            return ctx.settings.userTags[id - TAG_1 + 1];
        switch (id) {
        case COUNTER:
            return counterText();
        case FILECOUNTINQUEUE:
            return QString::number(ctx.queue.size());
        case BRX_PATH:
            return platform::path::toForwardSlashes(ctx.appDir) + QLatin1Char('/');
        case USER:
            return ctx.user;
        case COMPUTER:
            return ctx.computer;
        case FILENAME:
            return fileBaseName(filename);
        case FILENAME_PREV: {
            const QString* e = entry(filenumber - 1);
            return e ? fileBaseName(*e) : QString();
        }
        case FILENAME_NEXT: {
            const QString* e = entry(filenumber + 1);
            return e ? fileBaseName(*e) : QString();
        }
        case FILEPATH:
            return folderOf(filename);
        case FILEDRIVE:
            return fileDrive(filename);
        case FIRSTFILECHARS: {
            qsizetype chars = 0;
            if (const Failure f = parseCount(ctx.settings.firstFileChars, chars); f != Failure::None)
                return fail(f);
            // left() returns the whole string for a negative count, so that case has to be refused
            // here. A count longer than the name simply gives the whole name.
            if (chars < 0)
                return fail(Failure::InvalidArgument);
            return fileBaseName(filename).left(chars);
        }
        case SHEET:
            return sheet(&filename);
        case SHEET_PREV:
            return sheet(entry(filenumber - 1));
        case SHEET_NEXT:
            return sheet(entry(filenumber + 1));
        default:
            return QString();
        }
    }
};

// A run substitutes the same long texts (the user script of each project) for every drawing:
// the search for the tags they may hold is done once for each of the last few.
TagText prepared(const QString& text) {
    // Shorter texts are scanned anew each time and do not push a long one out of the store.
    constexpr qsizetype kWorthKeeping = 256;
    if (text.size() < kWorthKeeping)
        return TagText(text, names());
    // One store per thread, so no lock is needed. The entries stay as first scanned: callers get a
    // copy, which replace() and take() may then change.
    thread_local std::deque<TagText> kept;
    for (const TagText& t : kept) {
        if (t.text() == text)
            return t;
    }
    // At most eight texts are kept, and the one added first goes, however recently it was used. A
    // TagText has a reference member and cannot be assigned, so entries are only added and removed
    // at the ends.
    if (kept.size() >= 8)
        kept.pop_front();
    kept.emplace_back(text, names());
    return kept.back();
}

} // namespace

const QStringList& tagList() {
    static const QStringList list = buildTagList();
    return list;
}

std::optional<QString> sheetValue(const QString& path, qsizetype chars, bool trimZeros) {
    if (path.size() <= 3)
        return QString();
    // The last four characters are passed over, as in ".dwg". For "C:/A-012.dwg", 12 characters
    // long, a count of 3 starts at 5 and gives "012", or "12" once trimmed; 8 starts at 0, and 9
    // gives no value.
    const qsizetype start = path.size() - chars - 4; // from 0
    // A negative count needs its own test: it moves start to the right, and mid() with -1 would
    // return the rest of the path.
    if (chars < 0 || start < 0)
        return std::nullopt;
    QString v = path.mid(start, chars);
    if (trimZeros) {
        qsizetype zeros = 0;
        // A value made up of zeros is trimmed to nothing; no last zero is kept.
        while (zeros < v.size() && v[zeros] == QLatin1Char('0'))
            ++zeros;
        v.remove(0, zeros);
    }
    return v;
}

QString substituteTags(const TagContext& context, const QString& source, qint32 processedBefore,
                       const QString& filename, int filenumber) {
    if (!source.contains(QLatin1Char('$')))
        return source;
    const tagNames& tags = names();
    TagText text = prepared(source);
    Values values{context, processedBefore, filename, filenumber};
    // The order shows in the result: if TAG1 holds "$TAG2$", the text ends up with the value of
    // TAG2, but if TAG2 holds "$TAG1$", that tag stays in the text because its turn is over.
    for (qsizetype id = 0; id < tags.size(); ++id) {
        // True also covers a tag that does not occur, so a malformed setting does no harm until
        // its tag is used.
        if (text.replace(id, [&] { return values(id); }))
            continue;
        // A count of "abc" shows error 13, while one too large for the path is silent. Either way
        // the replacements already made are dropped with the rest.
        if (values.failure != Failure::InvalidArgument) {
            context.dialogs.inform(QStringLiteral("Error %1 (%2) in procedure SubstituteTAGS of Form frmMain")
                                       .arg(int(values.failure))
                                       .arg(failureDescription(values.failure)),
                                   base::kProductName);
        }
        return QString();
    }
    return text.take();
}

} // namespace batch
