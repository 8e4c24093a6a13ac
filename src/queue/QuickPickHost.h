#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class Dialogs;
class SettingsStore;
class Shell;
} // namespace platform

namespace queue {

// What the two QuickPick windows need of the main window, which they stand in for while open.
class QuickPickHost {
public:
    virtual ~QuickPickHost() = default;

    virtual platform::SettingsStore& store() = 0;
    virtual platform::Dialogs& dialogs() = 0;
    virtual platform::Shell& shell() = 0;
    // Named in the message for a file the shell cannot find.
    virtual QString supportContact() const = 0;
    // The warning before opening many files at once, and from how many files on.
    virtual bool warnOpeningMany() const = 0;
    virtual int openManyLimit() const = 0;

    // The drawing file selector: its folder, the text of its filter box, its file list's pattern.
    virtual QString selectorFolder() const = 0;
    virtual QString selectorFilterText() const = 0;
    virtual QString selectorPattern() const = 0;
    // Puts text into the selector's filter box, which applies it to the selector.
    virtual void setSelectorFilterText(const QString& text) = 0;
    // Reads the selector's folder again.
    virtual void refreshSelectorFiles() = 0;
    virtual QStringList queueEntries() const = 0;

    // The drawing in the preview window while that is in use.
    virtual void showInPreview(const QString& path) = 0;
    // The file QuickPick's "&Preview": opens the preview window, owned by owner, or closes it.
    virtual void togglePreview(QWidget* owner) = 0;
    // A QuickPick that goes gives the preview window it owns back to the main window.
    virtual void releasePreview(QWidget* owner) = 0;

    virtual void hideMainWindow() = 0;
    virtual void showMainWindow() = 0;
};

} // namespace queue
