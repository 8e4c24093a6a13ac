// DWG versions on the main window: the version report of the queue, the version scan window and
// the drawing preview window.

#include "app/MainWindow.h"

#include "queue/DrawingPreviewWindow.h"
#include "queue/DwgVersions.h"
#include "queue/FileSelector.h"
#include "queue/FindByDwgVersionDialog.h"
#include "ui/FileList.h"

#include <QAction>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace app {

// What the version scan window reaches of this window.
class MainWindow::RevScanHost : public QObject, public queue::DwgRevScanHost {
public:
    explicit RevScanHost(MainWindow& w) : QObject(&w), m_w(w) {}
    platform::Dialogs& dialogs() override { return *m_w.services().dialogs; }
    QString selectorDrive() const override { return m_w.selectorDrive(); }
    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QStringList queueEntries() const override { return m_w.queue(); }
    void setQueueEntries(const QStringList& entries) override { m_w.setQueue(entries); }
    void refreshQueue() override { m_w.subUpdate_Queue(); }
    qint16& StopNow() override { return m_w.StopNow; }

private:
    MainWindow& m_w;
};

static QAction* namedAction(const char* name, const QString& caption, QObject* parent) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Puts a into menu right after the item after (at the end when after is not in the menu).
static void insertAfter(QMenu* menu, QAction* after, QAction* a) {
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(after);
    if (at >= 0 && at + 1 < items.size())
        menu->insertAction(items[at + 1], a);
    else
        menu->addAction(a);
}

void MainWindow::buildDwgVersionMenus() {
    mnuReportDWGVersion =
        namedAction("mnuReportDWGVersion", QStringLiteral("R&eport DWG files AutoCAD Version"), mnuQueue);
    insertAfter(mnuQueue, mnuVerifyFilesInQueue, mnuReportDWGVersion);
    connect(mnuReportDWGVersion, &QAction::triggered, this, &MainWindow::mnuReportDWGVersion_Click);

    // Beside the other tools, ahead of the options.
    mnuFindDWGsByVersion = namedAction("mnuFindDWGsByVersion", QStringLiteral("&Find DWGs by Version"), mnuTools);
    insertAfter(mnuTools, mnuNightRun, mnuFindDWGsByVersion);
    connect(mnuFindDWGsByVersion, &QAction::triggered, this, &MainWindow::mnuFindDWGsByVersion_Click);

    connect(cmdDWGPreviewShow, &QPushButton::clicked, this, &MainWindow::cmdDWGPreviewShow_Click);
}

void MainWindow::buildDwgVersionPopup() {
    mnuReportDWGVersions = namedAction("mnuReportDWGVersions", QStringLiteral("Report DWG Versions"), mnuPUForm);
    insertAfter(mnuPUForm, mnuRemove->menuAction(), mnuReportDWGVersions);
    connect(mnuReportDWGVersions, &QAction::triggered, this, &MainWindow::mnuReportDWGVersion_Click);
}

void MainWindow::mnuReportDWGVersion_Click() {
    const QString report = queue::versionReportPath(m_services.dirs, m_services.login);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = queue::writeVersionReport(report, queue(), *m_services.dialogs);
    QGuiApplication::restoreOverrideCursor();
    if (written)
        OpenInTextEditor(report);
}

queue::FindByDwgVersionDialog* MainWindow::dwgRevScan() {
    if (!m_dwgRevScan) {
        m_revScanHost = new RevScanHost(*this);
        m_dwgRevScan = new queue::FindByDwgVersionDialog(*m_revScanHost, this);
    }
    return m_dwgRevScan;
}

void MainWindow::mnuFindDWGsByVersion_Click() {
    dwgRevScan()->showModal();
}

void MainWindow::cmdDWGPreviewShow_Click() {
    ensureDwgPreview()->toggle();
}

void MainWindow::openPreviewAtStart() {
    if (!previewAtStart)
        return;
    // Once this window is on the screen: a window manager makes the preview stay above its owner
    // only when the owner is there first.
    m_previewAtStart = true;
    QTimer::singleShot(0, this, &MainWindow::openPendingPreview);
}

void MainWindow::openPendingPreview() {
    if (!m_previewAtStart)
        return;
    m_previewAtStart = false;
    if (!previewVisible())
        cmdDWGPreviewShow_Click();
}

bool MainWindow::previewVisible() const {
    return m_dwgPreview && m_dwgPreview->isVisible();
}

void MainWindow::hidePreview() {
    if (m_dwgPreview)
        m_dwgPreview->hide();
}

void MainWindow::ShowDWGPreview(const QString& path) {
    if (!previewVisible())
        return;
    m_dwgPreview->showDrawing(path);
    raise();
    activateWindow();
}

} // namespace app
