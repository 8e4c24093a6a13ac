#include "base/Version.h"
#include "cli/Commands.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

// The command-line companion: the program's logic without its windows, for scripting and for
// measuring. Each command is a small function; errors go to standard error with a non-zero exit.

static void printHelp() {
    std::printf("brixondel-cli %s\n\n"
                "Usage: brixondel-cli COMMAND [ARGUMENTS]\n\n"
                "Commands:\n"
                "  --help     show this text\n"
                "  --version  print the program version\n"
                "  queue sort|sort-descending|smartsort|reverse|dedupe [FILE]\n"
                "             reorder or de-duplicate a file list (one entry a line; standard input\n"
                "             without FILE) and print it the same way\n"
                "  scan FOLDER FILTER\n"
                "             print the files the folder-tree scan adds, in its order\n"
                "  compose [--appdir DIR] [--queue FILE] [--script FILE] [--set KEY=VALUE]... [--out FILE]\n"
                "             write the batch script as \"Create Batch Script\" does (compose --help)\n",
                qPrintable(base::programVersion()));
}

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
    // The lists it reads and prints carry their own CR LF; a text-mode stream would add a CR to
    // each and take one away on reading.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QCoreApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printHelp();
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        std::printf("%s\n", qPrintable(base::programVersion()));
        return 0;
    }
    if (args.first() == QLatin1String("queue"))
        return cli::queueCommand(args.mid(1));
    if (args.first() == QLatin1String("scan"))
        return cli::scanCommand(args.mid(1));
    if (args.first() == QLatin1String("compose"))
        return cli::composeCommand(args.mid(1));
    std::fprintf(stderr, "brixondel-cli: unknown command '%s' (try --help)\n", qPrintable(args.first()));
    return 2;
}
