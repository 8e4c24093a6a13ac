#pragma once

#include "app/StoredFilterList.h"

// The stored filter texts of the two script lists: the library list of the main window and the
// simple-mode script list. A filter text is the fragment the main window wraps as "*<text>*.scr".
namespace scripts {

inline const app::StoredFilterFiles kScriptFilterFiles{QStringLiteral("SCRFilter.DAT"),
                                                       QStringLiteral("SCRFilterPersonal")};
inline const app::StoredFilterFiles kSimpleScriptFilterFiles{QStringLiteral("SimpleSCRFilter.DAT"),
                                                             QStringLiteral("SCRFilterSimplePersonal")};

} // namespace scripts
