#pragma once

#include <QStringList>

// The commands of brixondel-cli. Each takes the arguments after its own name and returns the
// process exit code; output goes to standard output, errors to standard error.
namespace cli {

int queueCommand(const QStringList& args);   // queue sort|sort-descending|smartsort|reverse|dedupe [FILE]
int scanCommand(const QStringList& args);    // scan FOLDER FILTER
int composeCommand(const QStringList& args); // compose [--appdir DIR] [--queue FILE] ...

} // namespace cli
