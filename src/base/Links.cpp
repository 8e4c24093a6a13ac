#include "base/Links.h"

#include "platform/SettingsStore.h"

namespace base {

Links Links::defaults() {
    Links l;
    l.supportContact = QStringLiteral("support@brixondel.example");
    l.supportSite = QStringLiteral("https://brixondel.example/support");
    l.supportMail = QStringLiteral("mailto:support@brixondel.example");
    l.tutorials = QStringLiteral("https://brixondel.example/tutorials");
    l.faq = QStringLiteral("https://brixondel.example/faq");
    l.forum = QStringLiteral("https://brixondel.example/forum");
    l.homepage = QStringLiteral("https://brixondel.example/");
    l.homepageHost = QStringLiteral("brixondel.example");
    l.tesselInfo = QStringLiteral("https://brixondel.example/help/tessel");
    return l;
}

Links Links::load(const platform::SettingsStore& store) {
    Links l = defaults();
    const auto read = [&](const char* key, QString& member) {
        member = store.readSetting(platform::kAppName, QStringLiteral("Links"), QLatin1String(key), member);
    };
    read("SupportContact", l.supportContact);
    read("SupportSite", l.supportSite);
    read("SupportMail", l.supportMail);
    read("Tutorials", l.tutorials);
    read("FAQ", l.faq);
    read("Forum", l.forum);
    read("Homepage", l.homepage);
    read("HomepageHost", l.homepageHost);
    read("TesselInfo", l.tesselInfo);
    return l;
}

} // namespace base
