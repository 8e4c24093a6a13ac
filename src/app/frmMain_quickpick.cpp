// The QuickPick windows on the main window: opening them in its place, and what they reach of it
// meanwhile (the selector, the queue, the preview window).

#include "app/frmMain.h"

#include "queue/QuickPickHost.h"
#include "queue/frmDWGPreview.h"
#include "queue/frmQueueQuickPick.h"
#include "queue/frmQuickPick.h"
#include "ui/FileList.h"

#include <QLineEdit>
#include <QPushButton>

namespace app {

class frmMain::QuickPickHostImpl : public QObject, public queue::QuickPickHost {
public:
    explicit QuickPickHostImpl(frmMain& w) : QObject(&w), m_w(w) {}

    ui::SettingsStore& store() override { return *m_w.m_services.store; }
    ui::Dialogs& dialogs() override { return *m_w.m_services.dialogs; }
    ui::Shell& shell() override { return *m_w.m_services.shell; }
    QString supportContact() const override { return m_w.m_links.supportContact; }
    int resourceWarning() const override { return m_w.ResourceWarning; }
    int resourceFileLimit() const override { return m_w.ResourceFileLimit; }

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
            m_w.m_dwgPreview->ShowDWGPreview(path);
    }

    void togglePreview(QWidget* owner) override {
        queue::frmDWGPreview* p = m_w.ensureDwgPreview();
        if (p->isVisible()) {
            p->closePreview();
            return;
        }
        // Owned by the QuickPick, it stays above it while the main window is hidden.
        if (p->parentWidget() != owner)
            p->setParent(owner, p->windowFlags());
        p->openPreview();
    }

    void releasePreview(QWidget* owner) override {
        queue::frmDWGPreview* p = m_w.m_dwgPreview;
        if (!p || p->parentWidget() != owner)
            return;
        const bool shown = p->isVisible();
        const QRect place = p->geometry();
        p->setParent(&m_w, p->windowFlags()); // hides it
        p->setGeometry(place);
        if (shown)
            p->show();
    }

    void hideMainWindow() override { m_w.hide(); }
    void showMainWindow() override { m_w.show(); }

private:
    frmMain& m_w;
};

void frmMain::wireQuickPick() {
    m_quickPickHost = new QuickPickHostImpl(*this);
    connect(cmdQuickPick, &QPushButton::clicked, this, &frmMain::cmdQuickPick_Click);
    connect(cmdQueueQuickPick, &QPushButton::clicked, this, &frmMain::cmdQueueQuickPick_Click);
}

queue::frmDWGPreview* frmMain::ensureDwgPreview() {
    if (!m_dwgPreview)
        m_dwgPreview = new queue::frmDWGPreview(*m_services.store, this);
    return m_dwgPreview;
}

queue::frmQuickPick* frmMain::quickPick() const {
    return m_quickPick;
}

queue::frmQueueQuickPick* frmMain::queueQuickPick() const {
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

void frmMain::cmdQuickPick_Click() {
    if (raiseIfOpen(m_quickPick))
        return;
    m_quickPick = new queue::frmQuickPick(*m_quickPickHost, this);
    m_quickPick->openQuickPick();
}

void frmMain::cmdQueueQuickPick_Click() {
    if (raiseIfOpen(m_queueQuickPick))
        return;
    m_queueQuickPick = new queue::frmQueueQuickPick(*m_quickPickHost, this);
    m_queueQuickPick->openQuickPick();
}

} // namespace app
