/*
 * Stands in for the main window in QuickPick tests: a test sets the plain fields to choose what
 * the getters answer, lets the QuickPick call the host, then reads the counters and lists to see
 * what it was asked. Settings go through a real INI store in a temporary directory, so a test can
 * plant a window place beforehand and read back what was saved. Requests to the window, selector
 * and preview are only recorded; none of them acts on a real window.
 */
#pragma once

#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "platform/IniSettingsStore.h"
#include "queue/QuickPickHost.h"

#include <QTemporaryDir>
#include <QWidget>

// The main window as far as a QuickPick sees it, recording what it was asked to do.
class FakeQuickPickHost : public queue::QuickPickHost {
public:
    QTemporaryDir storeDir;
    // Must stay below storeDir: members are built in the order they are declared, and the path
    // comes from it.
    platform::IniSettingsStore iniStore{storeDir.filePath(QStringLiteral("s.ini"))};
    ScriptedDialogs scripted;
    RecordingShell recording;
    QWidget mainWindow; // owns the QuickPick under test

    QString folder;
    QString filterText;
    QString pattern = QStringLiteral("*");
    QStringList queue;
    bool warning = true;
    int limit = 5;

    bool mainHidden = false;
    int mainShown = 0;
    int selectorRefreshes = 0;
    QStringList filtersGivenBack;
    QStringList previewed;
    QList<QWidget*> previewToggles;
    QList<QWidget*> previewReleases;

    platform::SettingsStore& store() override { return iniStore; }
    platform::Dialogs& dialogs() override { return scripted; }
    platform::Shell& shell() override { return recording; }
    QString supportContact() const override { return QStringLiteral("help@example.org"); }
    bool warnOpeningMany() const override { return warning; }
    int openManyLimit() const override { return limit; }
    QString selectorFolder() const override { return folder; }
    QString selectorFilterText() const override { return filterText; }
    QString selectorPattern() const override { return pattern; }
    // filterText stays as the test set it, so selectorFilterText() does not echo what was given
    // back.
    void setSelectorFilterText(const QString& text) override { filtersGivenBack.append(text); }
    void refreshSelectorFiles() override { ++selectorRefreshes; }
    QStringList queueEntries() const override { return queue; }
    void showInPreview(const QString& path) override { previewed.append(path); }
    void togglePreview(QWidget* owner) override { previewToggles.append(owner); }
    void releasePreview(QWidget* owner) override { previewReleases.append(owner); }
    void hideMainWindow() override { mainHidden = true; }
    void showMainWindow() override {
        mainHidden = false;
        ++mainShown;
    }

    // The numbers are stored unconverted as decimal text: prefix "P" and left 300 give PLeft=300.
    void storePlace(const QString& prefix, int left, int top, int width, int height) {
        const auto put = [this, &prefix](const char* key, int v) {
            iniStore.writeSetting(platform::kAppName, QStringLiteral("Startup"), prefix + QLatin1String(key),
                                  QString::number(v));
        };
        put("Left", left);
        put("Top", top);
        put("Width", width);
        put("Height", height);
    }
    // Gives "-" for a missing key, which tells it apart from one stored empty.
    QString stored(const QString& key) const {
        return iniStore.readSetting(platform::kAppName, QStringLiteral("Startup"), key, QStringLiteral("-"));
    }
};
