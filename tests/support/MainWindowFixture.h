#pragma once

#include "AppFixture.h"
#include "RecordingShell.h"
#include "app/MainWindow.h"
#include "platform/Clock.h"

#include <QAction>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The offscreen platform of Qt for Windows reads its fonts from one folder (scripts/windows/wine-run.sh
// gives it the DejaVu fonts) and has no "Sans Serif": the default font falls to the folder's first
// family, DejaVu Math TeX Gyre, whose text is wider than the DejaVu Sans the Linux tests draw with.
// Tests that measure the main window call this before they make one, so that its sizes are measured
// with the same font on both systems.
inline void useLinuxTestFont() {
#ifdef Q_OS_WIN
    static const bool done = [] {
        const QString sans = QStringLiteral("DejaVu Sans");
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && QFontDatabase::hasFamily(sans))
            QFont::insertSubstitution(QStringLiteral("Sans Serif"), sans);
        return true;
    }();
    Q_UNUSED(done);
#endif
}

// A main window over a throw-away application directory and store, with a recording shell and a
// fixed clock, loaded as at start. before runs first, for the files and settings the start is to
// find. A message box the test queued but that never came fails the test.
struct MainWindowFixture {
    AppFixture fx;
    RecordingShell shell;
    platform::FixedClock clock;
    std::unique_ptr<app::MainWindow> w;

    explicit MainWindowFixture(const std::function<void(AppFixture&)>& before = {},
                               const QDateTime& now = QDateTime(QDate(2003, 12, 21), QTime(10, 15, 32)))
        : clock(now) {
        useLinuxTestFont();
        if (before)
            before(fx);
        base::Services s = fx.services();
        s.shell = &shell;
        s.clock = &clock;
        w = std::make_unique<app::MainWindow>(s);
        QVERIFY(w->loadAtStart());
    }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;
    ~MainWindowFixture() {
        if (fx.dialogs.pending())
            QTest::qFail("an expected message box was never shown", __FILE__, __LINE__);
    }

    // Runs steps while the window the menu item opens is up, and fails unless it came up modal over
    // the main window; closes it if the steps leave it open, so that a failed step cannot hang the
    // test.
    void withWindow(QAction* item, QDialog* window, const std::function<void()>& steps) {
        bool modal = false;
        QTimer::singleShot(0, w.get(), [&] {
            modal = window->isVisible() && window->isModal() && window->parentWidget() == w.get();
            steps();
            if (window->isVisible())
                window->close();
        });
        item->trigger();
        QVERIFY(modal);
    }
};
