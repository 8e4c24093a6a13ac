#pragma once

#include "base/StoredFilterList.h"

// The stored filter texts of the two script lists: the library list of the main window and the
// simple-mode script list. A filter text is the fragment the main window wraps as "*<text>*.scr".
namespace scripts {

inline const base::StoredFilterFiles kScriptFilterFiles{QStringLiteral("SCRFilter.DAT"),
                                                        QStringLiteral("SCRFilterPersonal")};
inline const base::StoredFilterFiles kSimpleScriptFilterFiles{QStringLiteral("SimpleSCRFilter.DAT"),
                                                              QStringLiteral("SCRFilterSimplePersonal")};

} // namespace scripts
