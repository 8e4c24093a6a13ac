// Prints the collation table: for each character of the repertoire, its primary group and its
// secondary rank within the group, as Qt's collator (ICU, English) orders them without regard to
// case. Expansions (a character equal to two others) are printed as such.
#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCollator c(QLocale(QLocale::English, QLocale::UnitedStates));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QString> chars;
    for (int u = 0x01; u < 0x250; ++u) chars << QString(QChar(u));
    // ignorable
    QList<QString> table;
    for (const QString& s : chars) {
        if (c.compare(s + "a", "a") == 0) { std::printf("IGN %04X\n", s[0].unicode()); continue; }
        table << s;
    }
    // expansions: equal to some two-character ASCII letter string
    QList<QString> rest;
    for (const QString& s : table) {
        QString exp;
        for (char x = 'a'; x <= 'z' && exp.isEmpty(); ++x)
            for (char y = 'a'; y <= 'z' && exp.isEmpty(); ++y) {
                QString t; t += QChar(x); t += QChar(y);
                const QString low = QStringLiteral(" "), high = QString(QChar(0x4E00));
                const auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
                if (c.compare(s + "b", t + "a") > 0 && c.compare(s + "a", t + "b") < 0 &&
                    sign(c.compare(s + low, t + low)) == sign(c.compare(s + high, t + high)))
                    exp = t;
            }
        if (!exp.isEmpty()) { std::printf("EXP %04X %s %d\n", s[0].unicode(), qPrintable(exp), c.compare(s, exp)); continue; }
        rest << s;
    }
    std::stable_sort(rest.begin(), rest.end(), [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    int primary = 0, secondary = 0;
    for (int i = 0; i < rest.size(); ++i) {
        if (i > 0) {
            const QString& a = rest[i - 1];
            const QString& b = rest[i];
            if (c.compare(a, b) == 0) {
            } else if (c.compare(a + "b", b + "a") > 0) {
                ++secondary;
            } else {
                ++primary;
                secondary = 0;
            }
        }
        std::printf("CHR %04X %d %d\n", rest[i][0].unicode(), primary, secondary);
    }
}
