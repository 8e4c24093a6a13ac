// Times the meta-command scan of a user script, which the live update runs after every keystroke:
// plain scripts without any keyword, and scripts carrying every keyword near their end.
//
//   bench_meta [--lines N,N,...]

#include "BenchTiming.h"
#include "batch/MetaCommands.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>

namespace {

// Lines as user scripts have them: commands, AutoLISP forms with "=" in them, comments.
QString generateScript(int lines, bool withKeywords) {
    static const char* const samples[] = {
        "_-LAYER _M A-ANNO-TEXT _C 7 ",
        "(if (= (getvar \"TILEMODE\") 1) (command \"_ZOOM\" \"_E\"))",
        "; sheet set update",
        "_-INSERT TITLEBLOCK 0,0 1 1 0",
        "(setq ss (ssget \"_X\" '((0 . \"TEXT\"))))",
        "_PURGE _A * _N",
    };
    QString s;
    for (int i = 0; i < lines; ++i) {
        s += QLatin1String(samples[i % 6]);
        s += QLatin1String("\r\n");
    }
    if (withKeywords)
        s += QStringLiteral(";TESTRUN=TRUE\r\n;SAVEAS.PREFIX=\"OLD-\"\r\n;SAVEAS.THISLOCATION=\"D:\\OUT\\\"\r\n"
                            ";TAGS.TEMPLATE=\"CLIENT\"\r\n;SMARTSORT.DESCENDING\r\n");
    return s;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<int> sizes{100, 1000, 10000, 100000};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--lines")) {
            sizes.clear();
            for (const QString& s : args[i + 1].split(QLatin1Char(',')))
                sizes.append(s.toInt());
        }
    }

    std::printf("%-26s %8s %10s %14s\n", "script", "lines", "chars", "ms (best of 5)");
    for (int n : sizes) {
        for (bool keywords : {false, true}) {
            const QString script = generateScript(n, keywords);
            qsizetype found = 0;
            const double ms = bestOf(5, [&] { found = batch::parseMetaCommands(script, false).size(); });
            std::printf("%-26s %8d %10lld %14.3f  (%lld found)\n", keywords ? "with keywords at its end" : "plain", n,
                        static_cast<long long>(script.size()), ms, static_cast<long long>(found));
            std::fflush(stdout);
        }
    }
    return 0;
}
