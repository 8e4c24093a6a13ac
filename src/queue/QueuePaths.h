#pragma once

#include <QString>

// The path pieces the queue needs, cut at the last separator (ui::path). Kept here until the
// batch composer's copies and these are folded into one shared set.
namespace queue::paths {

// Up to and including the last separator; empty when there is none.
QString GetFilePath(const QString& path);
// The text after the last separator; the whole text when there is none.
QString GetFileNameExt(const QString& path);
// GetFileNameExt less its last four characters (the dot and a three-letter extension); empty
// when the name has four characters or fewer.
QString GetFileBaseName(const QString& path);

} // namespace queue::paths
