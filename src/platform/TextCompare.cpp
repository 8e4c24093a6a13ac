#include "platform/TextCompare.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

static QLocale collationLocale() {
    const QLocale sys = QLocale::system();
    if (sys.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return sys;
}

#ifdef Q_OS_WIN

// The locale's name as the Windows collation functions take it ("en-US").
static const std::wstring& localeName() {
    static const std::wstring name = collationLocale().bcp47Name().toStdWString();
    return name;
}

int TextCompare::compare(const QString& a, const QString& b) {
    const int r =
        CompareStringEx(localeName().c_str(), NORM_IGNORECASE, reinterpret_cast<LPCWSTR>(a.utf16()), int(a.size()),
                        reinterpret_cast<LPCWSTR>(b.utf16()), int(b.size()), nullptr, nullptr, 0);
    return r == CSTR_LESS_THAN ? -1 : (r == CSTR_GREATER_THAN ? 1 : 0);
}

SortKey TextCompare::sortKey(const QString& s) {
    const auto text = reinterpret_cast<LPCWSTR>(s.utf16());
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int size = LCMapStringEx(localeName().c_str(), flags, text, int(s.size()), nullptr, 0, nullptr, nullptr, 0);
    QByteArray bytes(qMax(size, 0), Qt::Uninitialized);
    // The key is a run of bytes, written into the buffer as such and cut to the length returned.
    const int written = size > 0 ? LCMapStringEx(localeName().c_str(), flags, text, int(s.size()),
                                                 reinterpret_cast<LPWSTR>(bytes.data()), size, nullptr, nullptr, 0)
                                 : 0;
    bytes.truncate(qMax(written, 0));
    return SortKey(std::move(bytes));
}

int SortKey::compare(const SortKey& other) const {
    const int r = m_bytes.compare(other.m_bytes);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

#else

const QCollator& TextCompare::collator() {
    static const QCollator c = [] {
        QCollator col(collationLocale());
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(false);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

int TextCompare::compare(const QString& a, const QString& b) {
    const int r = collator().compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

SortKey TextCompare::sortKey(const QString& s) {
    return SortKey(collator().sortKey(s));
}

int SortKey::compare(const SortKey& other) const {
    const int r = m_key.compare(other.m_key);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

#endif

} // namespace platform
