#include "cli/Commands.h"

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "queue/Duplicates.h"
#include "queue/QueueSort.h"
#include "queue/TreeScan.h"

#include <QFile>
#include <cstdio>

// "queue" and "scan": the queue's reorderings and the folder-tree scan on plain file lists.

namespace cli {

namespace {

const char* const kQueueUsage = "usage: brixondel-cli queue sort|sort-descending|smartsort|reverse|dedupe [FILE]\n";
const char* const kScanUsage = "usage: brixondel-cli scan FOLDER FILTER\n";

int fail(const QString& text) {
    std::fprintf(stderr, "brixondel-cli: %s\n", qPrintable(text));
    return 1;
}

int usage(const char* text) {
    std::fputs(text, stderr);
    return 2;
}

void writeOut(const QString& text) {
    const QByteArray bytes = platform::textfile::encode(text);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int queueCommand(const QStringList& args) {
    if (args.isEmpty() || args.size() > 2)
        return usage(kQueueUsage);
    const QString& op = args[0];
    static const QStringList ops{"sort", "sort-descending", "smartsort", "reverse", "dedupe"};
    if (!ops.contains(op))
        return usage(kQueueUsage);

    QString text;
    if (args.size() == 2) {
        const platform::textfile::ReadResult r = platform::textfile::readAll(args[1]);
        if (!r.ok())
            return fail(QStringLiteral("cannot read %1: %2").arg(args[1], platform::errorDescription(r.error)));
        text = r.text;
    } else {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read standard input"));
        text = platform::textfile::decode(in.readAll());
    }
    QStringList entries = platform::textfile::splitLines(text);

    if (op == QLatin1String("sort"))
        entries = queue::sortAscending(entries);
    else if (op == QLatin1String("sort-descending"))
        entries = queue::sortDescending(entries);
    else if (op == QLatin1String("smartsort"))
        entries = queue::smartSort(entries);
    else if (op == QLatin1String("reverse"))
        entries = queue::reversed(entries);
    else
        queue::removeDuplicates(entries, platform::noProgress());

    // The list goes back out the way it came in: CR LF lines stay CR LF lines.
    const QString end = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (const QString& e : entries)
        out += e + end;
    writeOut(out);
    return 0;
}

int scanCommand(const QStringList& args) {
    if (args.size() != 2)
        return usage(kScanUsage);
    if (!platform::fs::isDirectory(args[0]))
        return fail(QStringLiteral("%1 is not a folder").arg(args[0]));
    QString out;
    queue::addTreeToList(
        args[0], args[1], [&out](const QString& path) { out += path + QLatin1Char('\n'); }, platform::noProgress());
    writeOut(out);
    return 0;
}

} // namespace cli
