#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

namespace base {

// Web addresses and the support contact the program shows. They are settings (section "Links")
// so that a company can point them at its own help desk; these are the defaults.
struct Links {
    QString supportContact; // shown in error messages: "... Please contact <this> ..."
    QString supportSite;
    QString supportMail;
    QString tutorials;
    QString faq;
    QString forum;
    QString homepage;
    QString homepageHost;
    QString tesselInfo; // the "(what is this?)" page of the options window

    static Links defaults();
    static Links load(const platform::SettingsStore& store);
};

} // namespace base
