#pragma once

#include <QString>

namespace platform {

// What a long operation tells the window while it runs: a status text, whether the user pressed
// "&Stop", and a chance for the window to repaint. The window's implementation repaints on a
// timer rather than on every call, so loops can call it after every item at full speed.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setStatus(const QString& text) { (void)text; }
    virtual bool stopRequested() { return false; }
    // Lets pending window events run (when enough time has passed since the last time).
    virtual void pump() {}
};

// For callers without a window: does nothing and never stops.
inline Progress& noProgress() {
    static Progress p;
    return p;
}

} // namespace platform
