// DWG versions on the main window: the version report of the queue, the version scan window and
// the drawing preview window.

#include "app/frmMain.h"

#include "queue/DwgVersions.h"
#include "queue/FileSelector.h"
#include "queue/frmDWGPreview.h"
#include "queue/frmDWGRevScan.h"
#include "ui/FileList.h"

#include <QAction>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace app {

// What the version scan window reaches of this window.
class frmMain::RevScanHost : public QObject, public queue::DwgRevScanHost {
public:
    explicit RevScanHost(frmMain& w) : QObject(&w), m_w(w) {}
    platform::Dialogs& dialogs() override { return *m_w.services().dialogs; }
    QString selectorDrive() const override { return m_w.selectorDrive(); }
    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QStringList queueEntries() const override { return m_w.queue(); }
    void setQueueEntries(const QStringList& entries) override { m_w.setQueue(entries); }
    void refreshQueue() override { m_w.subUpdate_Queue(); }
    qint16& StopNow() override { return m_w.StopNow; }

private:
    frmMain& m_w;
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

void frmMain::buildDwgVersionMenus() {
    mnuReportDWGVersion =
        namedAction("mnuReportDWGVersion", QStringLiteral("R&eport DWG files AutoCAD Version"), mnuQueue);
    insertAfter(mnuQueue, mnuVerifyFilesInQueue, mnuReportDWGVersion);
    connect(mnuReportDWGVersion, &QAction::triggered, this, &frmMain::mnuReportDWGVersion_Click);

    // Beside the other tools, ahead of the options.
    mnuFindDWGsByVersion = namedAction("mnuFindDWGsByVersion", QStringLiteral("&Find DWGs by Version"), mnuTools);
    insertAfter(mnuTools, mnuNightRun, mnuFindDWGsByVersion);
    connect(mnuFindDWGsByVersion, &QAction::triggered, this, &frmMain::mnuFindDWGsByVersion_Click);

    connect(cmdDWGPreviewShow, &QPushButton::clicked, this, &frmMain::cmdDWGPreviewShow_Click);
}

void frmMain::buildDwgVersionPopup() {
    mnuReportDWGVersions = namedAction("mnuReportDWGVersions", QStringLiteral("Report DWG Versions"), mnuPUForm);
    insertAfter(mnuPUForm, mnuRemove->menuAction(), mnuReportDWGVersions);
    connect(mnuReportDWGVersions, &QAction::triggered, this, &frmMain::mnuReportDWGVersion_Click);
}

void frmMain::mnuReportDWGVersion_Click() {
    const QString report = queue::versionReportPath(m_services.dirs, m_services.login);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = queue::writeVersionReport(report, queue(), *m_services.dialogs);
    QGuiApplication::restoreOverrideCursor();
    if (written)
        OpenInTextEditor(report);
}

queue::frmDWGRevScan* frmMain::dwgRevScan() {
    if (!m_dwgRevScan) {
        m_revScanHost = new RevScanHost(*this);
        m_dwgRevScan = new queue::frmDWGRevScan(*m_revScanHost, this);
    }
    return m_dwgRevScan;
}

void frmMain::mnuFindDWGsByVersion_Click() {
    dwgRevScan()->showModal();
}

void frmMain::cmdDWGPreviewShow_Click() {
    ensureDwgPreview()->toggle();
}

void frmMain::openPreviewAtStart() {
    if (DWGPreviewShow != 1)
        return;
    // Once this window is on the screen: a window manager makes the preview stay above its owner
    // only when the owner is there first.
    m_previewAtStart = true;
    QTimer::singleShot(0, this, &frmMain::openPendingPreview);
}

void frmMain::openPendingPreview() {
    if (!m_previewAtStart)
        return;
    m_previewAtStart = false;
    if (!previewVisible())
        cmdDWGPreviewShow_Click();
}

bool frmMain::previewVisible() const {
    return m_dwgPreview && m_dwgPreview->isVisible();
}

void frmMain::hidePreview() {
    if (m_dwgPreview)
        m_dwgPreview->hide();
}

void frmMain::ShowDWGPreview(const QString& path) {
    if (!previewVisible())
        return;
    m_dwgPreview->ShowDWGPreview(path);
    raise();
    activateWindow();
}

} // namespace app
