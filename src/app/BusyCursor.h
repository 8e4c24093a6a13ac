#pragma once

#include <QGuiApplication>

namespace app {

// The hourglass while an operation runs, the normal pointer afterwards, whatever way it ends; or
// earlier, when a message is to be shown with the normal pointer.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { release(); }
    void release() {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_on = true;
};

} // namespace app
