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

    fileNamesList = new QListWidget;
    fileNamesList->setObjectName(QStringLiteral("fileNamesList"));
    fileNamesList->setMouseTracking(true);
    fileNamesList->viewport()->installEventFilter(this);
    pathsList = new QListWidget(this);
    pathsList->setObjectName(QStringLiteral("pathsList"));
    pathsList->hide();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSizeConstraint(QLayout::SetNoConstraint);
    v->addWidget(fileNamesList);

    connect(fileNamesList, &QListWidget::itemClicked, this, &QueueQuickPickWindow::previewFocusedEntry);
    connect(fileNamesList, &QListWidget::itemDoubleClicked, this, &QueueQuickPickWindow::openFocusedEntry);
}

void QueueQuickPickWindow::openQuickPick() {
    const QuickPickPlace place = readQuickPickPlace(m_host.store(), QuickPickKind::Queue);
    const QueuePickLists lists = queuePickLists(m_host.queueEntries());
    fileNamesList->addItems(lists.fileNames);
    pathsList->addItems(lists.paths);
    applyQuickPickPlace(this, place);
    show();
    setAlwaysOnTop(this);
    m_host.hideMainWindow();
}

QString QueueQuickPickWindow::focusedPath() const {
    const QListWidgetItem* path = pathsList->item(fileNamesList->currentRow());
    return path ? path->text() : QString();
}

void QueueQuickPickWindow::previewFocusedEntry() {
    const QString path = focusedPath();
    if (path.isEmpty())
        return;
    m_host.showInPreview(path);
    raise();
    activateWindow();
}

void QueueQuickPickWindow::openFocusedEntry() {
    const QString path = focusedPath();
    if (!path.isEmpty())
        openQueuePickEntry(path, m_host.selectorFolder(), m_host.supportContact(), m_host.shell(), m_host.dialogs());
}

bool QueueQuickPickWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fileNamesList->viewport() && event->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->buttons() == Qt::NoButton) {
            // Nothing below the last entry.
            const QListWidgetItem* path = pathsList->item(fileNamesList->indexAt(m->position().toPoint()).row());
            fileNamesList->setToolTip(path ? path->text() : QString());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QueueQuickPickWindow::runClosingSteps() {
    m_closingStepsDone = true;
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

void QueueQuickPickWindow::closeQuickPick() {
    if (!m_closingStepsDone)
        runClosingSteps();
    close();
}

void QueueQuickPickWindow::closeEvent(QCloseEvent* event) {
    if (!m_closingStepsDone) {
        // The user's close box runs the closing steps. When the program ends, the window is
        // dropped as it is and keeps no place.
        if (event->spontaneous())
            runClosingSteps();
    }
    event->accept();
}

} // namespace queue
