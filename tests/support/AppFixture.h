#pragma once

#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "base/Services.h"
#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A throw-away application directory, a settings file beside it and scripted message boxes.
struct AppFixture {
    TestAppDir app;
    QTemporaryDir storeDir;
    std::unique_ptr<platform::IniSettingsStore> store;
    ScriptedDialogs dialogs;

    explicit AppFixture(const QString& login = QStringLiteral("alice")) : m_login(login) { reopenStore(); }

    // A new store object over the same file, as the next start of the program would open it.
    void reopenStore() {
        store = std::make_unique<platform::IniSettingsStore>(storeDir.filePath(QStringLiteral("s.ini")));
    }

    base::Services services(const QString& login = QString()) {
        base::Services s;
        s.store = store.get();
        s.dialogs = &dialogs;
        s.dirs = app.dirs();
        s.login = login.isEmpty() ? m_login : login;
        s.computer = QStringLiteral("BENCH");
        return s;
    }

    QString data(const QString& name) const { return app.path(QStringLiteral("DATA/") + name); }
    QByteArray dataBytes(const QString& name) const { return app.read(QStringLiteral("DATA/") + name); }
    // A folder under the application directory, created.
    QString folder(const QString& name) const {
        QDir().mkpath(app.path(name));
        return app.path(name);
    }

private:
    QString m_login;
};
