// Times the queue's reorderings and duplicate removal on large generated queues, and the
// folder-tree scan of a generated tree against find(1) on the same tree.
//
//   bench_queue [--entries N,N,...] [--files N] [--tree DIR]
//
// A --tree folder that does not exist yet is generated and kept for later runs.

#include "BenchTiming.h"
#include "platform/Progress.h"
#include "queue/Duplicates.h"
#include "queue/QueueSort.h"
#include "queue/TreeScan.h"
#include "queue/VerifyQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Paths as a drawing office has them: projects, disciplines, sheet numbers of varying length,
// and about one entry in ten repeated in another case.
QStringList generateQueue(int n, quint32 seed) {
    QRandomGenerator rng(seed);
    static const char* const disciplines[] = {"Arch", "Struct", "MEP", "Civil", "Landscape"};
    QStringList q;
    q.reserve(n);
    while (q.size() < n) {
        if (!q.isEmpty() && rng.bounded(10) == 0) {
            const QString twin = q[rng.bounded(int(q.size()))];
            q.append(rng.bounded(2) ? twin.toUpper() : twin.toLower());
            continue;
        }
        q.append(
            QStringLiteral("C:\\Projects\\P%1-%2\\%3\\Sheets\\%4-%5%6.dwg")
                .arg(rng.bounded(2019, 2026))
                .arg(rng.bounded(1, 400), 3, 10, QLatin1Char('0'))
                .arg(QLatin1String(disciplines[rng.bounded(5)]))
                .arg(QChar(u'A' + rng.bounded(6)))
                .arg(rng.bounded(1, 3000))
                .arg(rng.bounded(4) == 0 ? QStringLiteral("_rev") + QString::number(rng.bounded(1, 9)) : QString()));
    }
    return q;
}

// 100,000 files by default: folders of folders, a quarter of them drawings in either case.
int generateTree(const QString& root, int files) {
    static const char* const exts[] = {".dwg", ".DWG", ".dxf", ".bak", ".pdf", ".dwl", ".txt", ".Dwg"};
    QRandomGenerator rng(11);
    int made = 0;
    for (int a = 0; made < files; ++a) {
        for (int b = 0; b < 25 && made < files; ++b) {
            const QString dir = QStringLiteral("%1/project%2/sheets%3").arg(root).arg(a).arg(b);
            QDir().mkpath(dir);
            for (int c = 0; c < 200 && made < files; ++c, ++made) {
                QFile f(QStringLiteral("%1/S-%2-%3%4")
                            .arg(dir)
                            .arg(rng.bounded(100000))
                            .arg(c)
                            .arg(QLatin1String(exts[rng.bounded(8)])));
                (void)f.open(QIODevice::WriteOnly);
            }
        }
    }
    return made;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<int> sizes{15000, 100000};
    int files = 100000;
    QString treeDir;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--entries")) {
            sizes.clear();
            for (const QString& s : args[i + 1].split(QLatin1Char(',')))
                sizes.append(s.toInt());
        } else if (args[i] == QLatin1String("--files")) {
            files = args[i + 1].toInt();
        } else if (args[i] == QLatin1String("--tree")) {
            treeDir = args[i + 1];
        }
    }

    std::printf("%-22s %10s %12s\n", "operation", "entries", "ms (best of 3)");
    for (int n : sizes) {
        const QStringList q = generateQueue(n, 42);
        const auto row = [&](const char* name, const std::function<void()>& f) {
            std::printf("%-22s %10d %12.1f\n", name, n, bestOf(3, f));
            std::fflush(stdout);
        };
        row("sort ascending", [&] { (void)queue::sortAscending(q); });
        row("sort descending", [&] { (void)queue::sortDescending(q); });
        row("smart sort", [&] { (void)queue::smartSort(q); });
        row("reverse", [&] { (void)queue::reversed(q); });
        row("remove duplicates", [&] {
            QStringList copy = q;
            queue::removeDuplicates(copy, platform::noProgress());
        });
        // "&Continue" in the file error report with every other drawing missing.
        queue::FileErrorReport missing;
        for (qsizetype i = 0; i < q.size(); i += 2)
            missing.lines.append({q[i].toUpper(), queue::FileErrorLine::Missing});
        row("drop missing files", [&] {
            QStringList copy = q;
            queue::FileErrorReport report = missing;
            queue::continueReport(report, copy, false);
        });
    }

    // A tree given with --tree is generated there when missing and kept for the next run.
    QTemporaryDir tmp;
    if (treeDir.isEmpty())
        treeDir = tmp.path() + QStringLiteral("/tree");
    if (!QFileInfo::exists(treeDir)) {
        QElapsedTimer t;
        t.start();
        const int made = generateTree(treeDir, files);
        std::printf("\ngenerated %d files in %.1f s under %s\n", made, double(t.elapsed()) / 1000.0,
                    qPrintable(treeDir));
    }
    const QString pattern = QStringLiteral("*.dwg");
    int found = 0;
    const double scan = bestOf(5, [&] {
        QStringList out;
        found = queue::addTreeToList(treeDir, pattern, out, platform::noProgress()).found;
    });
#ifdef Q_OS_WIN
    const QString find; // find.exe there searches text, it does not walk trees
#else
    const QString find = QStandardPaths::findExecutable(QStringLiteral("find"));
#endif
    double findMs = 0;
    if (!find.isEmpty()) {
        findMs = bestOf(5, [&] {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.start(find, {treeDir, QStringLiteral("-iname"), pattern});
            p.waitForFinished(-1);
        });
    }
    std::printf("%-22s %10d %12.1f\n", "tree scan *.dwg", found, scan);
    if (findMs > 0)
        std::printf("%-22s %10s %12.1f   (scan / find = %.2f)\n", "find -iname *.dwg", "", findMs, scan / findMs);
    return 0;
}
