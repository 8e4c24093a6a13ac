// The QuickPick windows on the main window: opening them in its place, and what they reach of it
// meanwhile (the selector, the queue, the preview window).

#include "app/MainWindow.h"

#include "queue/DrawingPreviewWindow.h"
#include "queue/FolderQuickPickWindow.h"
#include "queue/QueueQuickPickWindow.h"
#include "queue/QuickPickHost.h"
#include "ui/FileList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace app {

class MainWindow::QuickPickHostImpl : public QObject, public queue::QuickPickHost {
public:
    explicit QuickPickHostImpl(MainWindow& w) : QObject(&w), m_w(w) {}

    platform::SettingsStore& store() override { return *m_w.m_services.store; }
    platform::Dialogs& dialogs() override { return *m_w.m_services.dialogs; }
    platform::Shell& shell() override { return *m_w.m_services.shell; }
    QString supportContact() const override { return m_w.m_links.supportContact; }
    int resourceWarning() const override { return m_w.warnOpeningMany; }
    int resourceFileLimit() const override { return m_w.openManyLimit; }

    QString selectorFolder() const override { return m_w.selectorFolder(); }
    QString selectorFilterText() const override { return m_w.tbDWGFilter->text(); }
    QString selectorPattern() const override { return m_w.File1->pattern(); }
    void setSelectorFilterText(const QString& text) override { m_w.tbDWGFilter->setText(text); }
    void refreshSelectorFiles() override { m_w.File1->refresh(); }
    QStringList queueEntries() const override { return m_w.queue(); }

    // The main window's own preview request would bring back the hidden main window; here only the
    // drawing is shown, and the QuickPick comes back to the front itself.
    void ShowDWGPreview(const QString& path) override {
        if (m_w.previewVisible())
            m_w.m_dwgPreview->showDrawing(path);
    }

    // The preview window stays the main window's child; only the window it is kept above (its
    // owner on the screen) changes to the QuickPick while that shows it.
    void togglePreview(QWidget* owner) override {
        queue::DrawingPreviewWindow* p = m_w.ensureDwgPreview();
        if (p->isVisible()) {
            p->closePreview();
            return;
        }
        setOwner(p, owner);
        p->openPreview();
    }

    void releasePreview(QWidget* owner) override {
        queue::DrawingPreviewWindow* p = m_w.m_dwgPreview;
        if (!p || !p->windowHandle() || p->windowHandle()->transientParent() != owner->windowHandle())
            return;
        setOwner(p, &m_w);
        if (p->isVisible()) {
            // The window system hears of a new owner when the window is shown.
            p->hide();
            p->show();
        }
    }

    void hideMainWindow() override { m_w.hide(); }
    void showMainWindow() override { m_w.show(); }

private:
    static void setOwner(QWidget* window, QWidget* owner) {
        window->winId(); // makes the native windows
        owner->winId();
        window->windowHandle()->setTransientParent(owner->windowHandle());
    }

    MainWindow& m_w;
};

void MainWindow::wireQuickPick() {
    m_quickPickHost = new QuickPickHostImpl(*this);
    connect(cmdQuickPick, &QPushButton::clicked, this, &MainWindow::cmdQuickPick_Click);
    connect(cmdQueueQuickPick, &QPushButton::clicked, this, &MainWindow::cmdQueueQuickPick_Click);
}

queue::DrawingPreviewWindow* MainWindow::ensureDwgPreview() {
    if (!m_dwgPreview)
        m_dwgPreview = new queue::DrawingPreviewWindow(*m_services.store, this);
    return m_dwgPreview;
}

queue::FolderQuickPickWindow* MainWindow::quickPick() const {
    return m_quickPick;
}

queue::QueueQuickPickWindow* MainWindow::queueQuickPick() const {
    return m_queueQuickPick;
}

// A window that is open is brought to the front; one that was closed and is not yet deleted is
// done with, and a new one is made.
template <typename W> static bool raiseIfOpen(QPointer<W>& window) {
    if (window && window->isVisible()) {
        window->raise();
        return true;
    }
    delete window.data();
    return false;
}

void MainWindow::cmdQuickPick_Click() {
    if (raiseIfOpen(m_quickPick))
        return;
    m_quickPick = new queue::FolderQuickPickWindow(*m_quickPickHost, this);
    m_quickPick->openQuickPick();
}

void MainWindow::cmdQueueQuickPick_Click() {
    if (raiseIfOpen(m_queueQuickPick))
        return;
    m_queueQuickPick = new queue::QueueQuickPickWindow(*m_quickPickHost, this);
    m_queueQuickPick->openQuickPick();
}

} // namespace app
