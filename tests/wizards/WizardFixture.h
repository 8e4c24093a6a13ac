#pragma once

#include "ScriptedDialogs.h"
#include "TestAppDir.h"
#include "base/Services.h"
#include "platform/Clock.h"
#include "wizards/WizardHost.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

// The main window as a wizard sees it: a user script, a queue size, fifty user tags, a tag manager
// that only counts its openings, and the drawing file selector's place.
struct FakeHost : wizards::WizardHost {
    QString script;
    QStringList scriptsSet; // every text the wizard put into the user script, in order
    int queue = 0;
    QString tags[51];
    int tagManagerOpened = 0;
    std::function<void()> onTagManager;
    QString folder; // the drawing file selector's
    QString drive;

    QString userScript() const override { return script; }
    void setUserScript(const QString& text) override {
        script = text;
        scriptsSet.append(text);
    }
    int queueCount() const override { return queue; }
    QString userTag(int n) const override { return tags[n]; }
    void showUserTagManager() override {
        ++tagManagerOpened;
        if (onTagManager)
            onTagManager();
    }
    QString selectorFolder() const override { return folder; }
    QString selectorDrive() const override { return drive; }
};

// A throw-away application directory, scripted boxes, a fixed clock and the fake main window.
struct WizardFixture {
    TestAppDir app;
    ScriptedDialogs dialogs;
    platform::FixedClock clock{QDateTime(QDate(2009, 1, 5), QTime(14, 7, 9))};
    FakeHost host;

    base::Services services(const QString& login = QStringLiteral("alice")) {
        base::Services s;
        s.dialogs = &dialogs;
        s.clock = &clock;
        s.dirs = app.dirs();
        s.login = login;
        s.computer = QStringLiteral("BENCH");
        return s;
    }
    QString data(const QString& file) const { return app.path(QStringLiteral("DATA/") + file); }
    QByteArray dataBytes(const QString& file) const { return app.read(QStringLiteral("DATA/") + file); }
    QString writeData(const QString& file, const QStringList& lines) const {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += l.toLocal8Bit() + "\r\n";
        return app.write(QStringLiteral("DATA/") + file, bytes);
    }
    // The lines of a file in DATA, each of which must end in CR LF.
    QStringList dataLines(const QString& file) const {
        QString text = QString::fromLocal8Bit(dataBytes(file));
        if (!text.endsWith(QLatin1String("\r\n")))
            return {QStringLiteral("<no final CR LF>")};
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }

    ~WizardFixture() {
        if (dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }
};

// What the user pastes into a box at its cursor, as copied (a spreadsheet cell ends in CR LF).
inline void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

inline const QString kDoneText = QStringLiteral("The Wizard has created the user-script.\r\n\r\n"
                                                "You can now use this script to create a BATCH script.\r\n"
                                                "1)  Add your drawings to the queue and press CREATE.");
inline const QString kOverwriteText = QStringLiteral("Continuing will overwrite any currently displayed script\r\n"
                                                     "in the Brixondel user-script editor....\r\n\r\nContinue?\r\n");
