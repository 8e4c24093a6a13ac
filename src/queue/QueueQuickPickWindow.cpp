#include "queue/QueueQuickPickWindow.h"

#include "base/Version.h"
#include "platform/Dialogs.h"
#include "platform/FileError.h"
#include "queue/QuickPick.h"
#include "queue/QuickPickHost.h"
#include "queue/QuickPickWindow.h"
#include "ui/WindowOrder.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace queue {

QueueQuickPickWindow::QueueQuickPickWindow(QuickPickHost& host, QWidget* owner)
    : QWidget(owner, Qt::Tool), m_host(host) {
    setObjectName(QStringLiteral("QueueQuickPickWindow"));
    setWindowTitle(QStringLiteral(" Quick Pick - Queue"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing it must never end the program, though the main window is hidden meanwhile.
    setAttribute(Qt::WA_QuitOnClose, false);

    lstFileNames = new QListWidget;
    lstFileNames->setObjectName(QStringLiteral("lstFileNames"));
    lstFileNames->setMouseTracking(true);
    lstFileNames->viewport()->installEventFilter(this);
    lstPaths = new QListWidget(this);
    lstPaths->setObjectName(QStringLiteral("lstPaths"));
    lstPaths->hide();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSizeConstraint(QLayout::SetNoConstraint);
    v->addWidget(lstFileNames);

    connect(lstFileNames, &QListWidget::itemClicked, this, &QueueQuickPickWindow::lstFileNames_Click);
    connect(lstFileNames, &QListWidget::itemDoubleClicked, this, &QueueQuickPickWindow::lstFileNames_DblClick);
}

void QueueQuickPickWindow::openQuickPick() {
    const QuickPickPlace place = readQuickPickPlace(m_host.store(), QuickPickKind::Queue);
    const QueuePickLists lists = queuePickLists(m_host.queueEntries());
    lstFileNames->addItems(lists.fileNames);
    lstPaths->addItems(lists.paths);
    applyQuickPickPlace(this, place);
    show();
    setAlwaysOnTop(this);
    m_host.hideMainWindow();
}

QString QueueQuickPickWindow::focusedPath() const {
    const QListWidgetItem* path = lstPaths->item(lstFileNames->currentRow());
    return path ? path->text() : QString();
}

void QueueQuickPickWindow::lstFileNames_Click() {
    const QString path = focusedPath();
    if (path.isEmpty())
        return;
    m_host.ShowDWGPreview(path);
    raise();
    activateWindow();
}

void QueueQuickPickWindow::lstFileNames_DblClick() {
    const QString path = focusedPath();
    if (!path.isEmpty())
        openQueuePickEntry(path, m_host.selectorFolder(), m_host.supportContact(), m_host.shell(), m_host.dialogs());
}

bool QueueQuickPickWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstFileNames->viewport() && event->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->buttons() == Qt::NoButton) {
            // Nothing below the last entry.
            const QListWidgetItem* path = lstPaths->item(lstFileNames->indexAt(m->position().toPoint()).row());
            lstFileNames->setToolTip(path ? path->text() : QString());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QueueQuickPickWindow::unloadSteps() {
    m_unloaded = true;
    // Every step is tried; a refused write is told with its step's number and the closing goes on.
    const QList<int> refused = storeQuickPickPlace(m_host.store(), QuickPickKind::Queue, quickPickPlaceOf(this));
    for (int step : refused)
        m_host.dialogs().inform(
            queueUnloadFailureText(platform::errorDescription(platform::FileError::AccessDenied), step),
            base::kProductName);
    clearAlwaysOnTop(this);
    hide();
    m_host.refreshSelectorFiles();
    m_host.showMainWindow();
}

void QueueQuickPickWindow::Form_Unload() {
    if (!m_unloaded)
        unloadSteps();
    close();
}

void QueueQuickPickWindow::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        // The user's close box runs the closing steps. When the program ends, the window is
        // dropped as it is and keeps no place.
        if (event->spontaneous())
            unloadSteps();
    }
    event->accept();
}

} // namespace queue
