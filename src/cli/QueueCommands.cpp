#include "cli/Commands.h"

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/TextCodec.h"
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

// Prints text in the encoding the input came in (each line in its own, as it was read), or the
// system's when there was none; a line no encoding can hold is refused, not printed as "?".
int writeOut(const QString& text, const platform::textcodec::Format& format = platform::textcodec::Format::newFile()) {
    const platform::textcodec::Encoded e = platform::textcodec::encode(text, format);
    if (!e.ok())
        return fail(QStringLiteral("the system's code page cannot hold this line: %1").arg(*e.unfit));
    std::fwrite(e.bytes.constData(), 1, size_t(e.bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

int queueCommand(const QStringList& args) {
    if (args.isEmpty() || args.size() > 2)
        return usage(kQueueUsage);
    const QString& op = args[0];
    static const QStringList ops{"sort", "sort-descending", "smartsort", "reverse", "dedupe"};
    if (!ops.contains(op))
        return usage(kQueueUsage);

    QFile in;
    if (args.size() == 2) {
        in.setFileName(args[1]);
        if (!in.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(args[1], in.errorString()));
    } else if (!in.open(stdin, QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read standard input"));
    }
    const platform::textcodec::Decoded input = platform::textcodec::decode(in.readAll());
    const QString& text = input.text;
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
    return writeOut(out, input.format);
}

int scanCommand(const QStringList& args) {
    if (args.size() != 2)
        return usage(kScanUsage);
    if (!platform::fs::isDirectory(args[0]))
        return fail(QStringLiteral("%1 is not a folder").arg(args[0]));
    QString out;
    queue::addTreeToList(
        args[0], args[1], [&out](const QString& path) { out += path + QLatin1Char('\n'); }, platform::noProgress());
    return writeOut(out);
}

} // namespace cli
