#include "app/MetaCommandRunner.h"

#include "base/Settings.h"
#include "batch/MetaCommands.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>

namespace app {

MetaCommandRunner::MetaCommandRunner(const base::Settings& settings, std::function<QString()> script, Apply apply,
                                     QObject* parent)
    : QObject(parent), m_settings(settings), m_script(std::move(script)), m_apply(std::move(apply)) {}

bool MetaCommandRunner::live() const {
    return m_settings.metaCommandsEnabled && m_settings.metaCommandsLive;
}

void MetaCommandRunner::run(bool includeSorts) {
    // A message box of a scan runs an event loop of its own, and the scan lets the window repaint:
    // the live update's timer may fire in either. Such a request must not start a second scan inside
    // this one: it is noted and answered once this scan is through, and only when it could change
    // anything (a pick that put its script into the editor is read once, not twice).
    if (m_scanning) {
        m_again = true;
        m_againWithSorts = m_againWithSorts || includeSorts;
        return;
    }
    m_scanning = true;
    bool withSorts = includeSorts;
    for (;;) {
        const QString script = m_script();
        for (const batch::MetaCommand& c : batch::parseMetaCommands(script, withSorts))
            m_apply(c);
        // Let the window repaint; keystrokes and clicks wait until the scan is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!std::exchange(m_again, false))
            break;
        const bool sorts = std::exchange(m_againWithSorts, false);
        if (m_script() == script && (!sorts || withSorts))
            break;
        withSorts = sorts;
    }
    m_scanning = false;
}

void MetaCommandRunner::runLiveWithSorts() {
    if (live())
        run(true);
}

// The live update runs once the edit is complete and the event that made it has been handled: not
// inside the editor's own change signal, and once for a burst of edits (a paste, a wizard's
// text) rather than once per piece.
void MetaCommandRunner::scheduleLive() {
    if (!live())
        return;
    if (!m_liveTimer) {
        m_liveTimer = new QTimer(this);
        m_liveTimer->setSingleShot(true);
        m_liveTimer->setInterval(0);
        connect(m_liveTimer, &QTimer::timeout, this, [this] {
            if (live())
                run(false);
        });
    }
    m_liveTimer->start();
}

} // namespace app
