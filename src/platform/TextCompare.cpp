#include "platform/TextCompare.h"

#include <QLocale>

namespace platform {

static QLocale collationLocale() {
    const QLocale sys = QLocale::system();
    if (sys.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return sys;
}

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

QCollatorSortKey TextCompare::sortKey(const QString& s) {
    return collator().sortKey(s);
}

} // namespace platform
