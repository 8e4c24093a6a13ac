#include "platform/TextCodec.h"

#include <QList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform::textcodec {

bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false; // a continuation byte, an overlong lead or beyond U+10FFFF
        }
        if (i + extra >= n)
            return false; // cut short
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

static bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

static bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

#ifdef Q_OS_WIN

QString decodeLegacy(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    QString out(n, Qt::Uninitialized);
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t*>(out.data()), n);
    return out;
}

std::optional<QByteArray> encodeLegacy(QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    const auto* w = reinterpret_cast<const wchar_t*>(text.utf16());
    // No best-fit: an "ă" must not quietly become "a" in a drawing's path.
    BOOL usedDefault = FALSE;
    const UINT cp = GetACP();
    // UTF-8 and UTF-7 take neither the flag nor the used-default question; they hold everything.
    const bool utf = cp == CP_UTF8 || cp == CP_UTF7;
    const DWORD flags = utf ? 0 : WC_NO_BEST_FIT_CHARS;
    const int n =
        WideCharToMultiByte(cp, flags, w, int(text.size()), nullptr, 0, nullptr, utf ? nullptr : &usedDefault);
    if (n <= 0 || usedDefault)
        return std::nullopt;
    QByteArray out(n, Qt::Uninitialized);
    WideCharToMultiByte(cp, flags, w, int(text.size()), out.data(), n, nullptr, utf ? nullptr : &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return out;
}

#else

// Windows-1252 at 0x80 to 0x9F; the five bytes it leaves undefined read as the C1 controls of the
// same number, as Windows reads them, so that they come back as they were.
static const char16_t k1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeLegacy(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *d++ = (b >= 0x80 && b < 0xA0) ? QChar(k1252[b - 0x80]) : QChar(b);
    }
    return out;
}

std::optional<QByteArray> encodeLegacy(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *d++ = char(u);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i) {
            if (k1252[i] == u) {
                found = i;
                break;
            }
        }
        if (found < 0)
            return std::nullopt;
        *d++ = char(0x80 + found);
    }
    return out;
}

#endif

Format Format::newFile() {
    Format f;
#ifdef Q_OS_WIN
    f.main = Encoding::Legacy;
#else
    f.main = Encoding::Utf8;
#endif
    return f;
}

// A line's text as the encodings map knows it: without the CR of its CR LF.
static QStringView lineKey(QStringView line) {
    return line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
}

Decoded decode(const QByteArray& bytes) {
    Decoded d;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        d.format.main = Encoding::Utf8Bom;
        d.text = QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        d.format.main = le ? Encoding::Utf16LeBom : Encoding::Utf16BeBom;
        const qsizetype units = (bytes.size() - 2) / 2;
        QString text(units, Qt::Uninitialized);
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + 2;
        for (qsizetype i = 0; i < units; ++i) {
            const unsigned char a = p[2 * i];
            const unsigned char b = p[2 * i + 1];
            text[i] = QChar(char16_t(le ? (a | (b << 8)) : ((a << 8) | b)));
        }
        d.text = std::move(text);
    } else {
        int utf8Lines = 0;
        int legacyLines = 0;
        QList<std::pair<QString, Encoding>> nonAscii;
        d.text.reserve(bytes.size());
        qsizetype start = 0;
        while (start <= bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            const bool last = end < 0;
            if (last)
                end = bytes.size();
            const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
            if (isAscii(line)) {
                d.text += QLatin1String(line.data(), line.size());
            } else {
                const bool utf8 = isValidUtf8(line);
                const QString text = utf8 ? QString::fromUtf8(line) : decodeLegacy(line);
                (utf8 ? utf8Lines : legacyLines) += 1;
                nonAscii.append({lineKey(text).toString(), utf8 ? Encoding::Utf8 : Encoding::Legacy});
                d.text += text;
            }
            if (last)
                break;
            d.text += QLatin1Char('\n');
            start = end + 1;
        }
        if (utf8Lines == 0 && legacyLines == 0)
            d.format.main = Format::newFile().main;
        else
            d.format.main = legacyLines > utf8Lines ? Encoding::Legacy : Encoding::Utf8;
        for (const auto& [line, encoding] : nonAscii) {
            if (encoding != d.format.main)
                d.format.lineEncodings.insert(line, encoding);
        }
    }
    d.format.lfOnly = d.text.contains(QLatin1Char('\n')) && !d.text.contains(QLatin1String("\r\n"));
    return d;
}

static QByteArray utf16(const QString& text, bool le) {
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    out += le ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char hi = char(u >> 8);
        const char lo = char(u & 0xFF);
        out += le ? lo : hi;
        out += le ? hi : lo;
    }
    return out;
}

// The first line of text that holds a character outside what fits (by fits on each line).
template <typename Fits> static std::optional<QString> firstUnfitLine(const QString& text, Fits fits) {
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QStringView line = lineKey(QStringView(text).mid(start, end - start));
        if (!fits(line))
            return line.toString();
        start = end + 1;
    }
    return std::nullopt;
}

Encoded encodeSystem(const QString& text) {
    Encoded e;
#ifdef Q_OS_WIN
    if (std::optional<QByteArray> b = encodeLegacy(text)) {
        e.bytes = std::move(*b);
    } else {
        e.unfit = firstUnfitLine(text, [](QStringView line) { return encodeLegacy(line).has_value(); });
        if (!e.unfit)
            e.unfit = text; // a character that fits on no line alone: name the whole text
    }
#else
    e.bytes = text.toUtf8();
#endif
    return e;
}

Encoded encode(const QString& input, const Format& format) {
    QString lfText;
    const QString* textPtr = &input;
    if (format.lfOnly && input.contains(QLatin1String("\r\n"))) {
        lfText = input;
        lfText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        textPtr = &lfText;
    }
    const QString& text = *textPtr;
    Encoded e;
    switch (format.main) {
    case Encoding::Utf8Bom:
        e.bytes = "\xEF\xBB\xBF" + text.toUtf8();
        return e;
    case Encoding::Utf16LeBom:
    case Encoding::Utf16BeBom:
        e.bytes = utf16(text, format.main == Encoding::Utf16LeBom);
        return e;
    case Encoding::Utf8:
    case Encoding::Legacy:
        break;
    }
    if (isAscii(QStringView(text))) {
        e.bytes = text.toLatin1();
        return e;
    }
    QByteArray out;
    out.reserve(text.size() + 16);
    qsizetype start = 0;
    bool fits = true;
    while (fits && start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        const QStringView line = QStringView(text).mid(start, end - start);
        if (isAscii(line)) {
            out += line.toLatin1();
        } else {
            const Encoding enc = format.lineEncodings.value(lineKey(line).toString(), format.main);
            if (enc == Encoding::Utf8) {
                out += line.toUtf8();
            } else if (std::optional<QByteArray> b = encodeLegacy(line)) {
                out += *b;
            } else {
                fits = false;
            }
        }
        if (last)
            break;
        out += '\n';
        start = end + 1;
    }
    if (fits) {
        e.bytes = std::move(out);
        return e;
    }
    // A character the file's own encoding cannot hold: the whole file in the system's encoding.
    return encodeSystem(text);
}

} // namespace platform::textcodec
