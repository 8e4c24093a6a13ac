#include "queue/DrawingPreviewWindow.h"

#include "platform/SettingsStore.h"
#include "queue/QuickPick.h"
#include "ui/DwgThumbnail.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace queue {

namespace {
constexpr int kDefaultPosition = 1000;
// The outer size it opens at; the user may size it from there.
constexpr int kStartWidthTwips = 4200;
constexpr int kStartHeightTwips = 3000;
} // namespace

DrawingPreviewWindow::DrawingPreviewWindow(platform::SettingsStore& store, QWidget* owner)
    : QWidget(owner, Qt::Tool), m_store(store) {
    setObjectName(QStringLiteral("DrawingPreviewWindow"));
    setWindowTitle(QStringLiteral(" Preview"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    thumbnailView = new ui::DwgThumbnail;
    thumbnailView->setObjectName(QStringLiteral("thumbnailView"));
    v->addWidget(thumbnailView);
    // The viewer fills the window; the window keeps a least size. Both sizes are outer sizes: the
    // tool window's frame comes off them, as for the QuickPick windows.
    setMinimumSize(ui::twipsToPixels(kMinWidthTwips - kToolFrameWidthTwips, this),
                   ui::twipsToPixels(kMinHeightTwips - kToolFrameHeightTwips, this));
    resize(ui::twipsToPixels(kStartWidthTwips - kToolFrameWidthTwips, this),
           ui::twipsToPixels(kStartHeightTwips - kToolFrameHeightTwips, this));
    clearAlwaysOnTop(this);
}

int DrawingPreviewWindow::readPosition(const char* key) const {
    bool ok = false;
    const int v = m_store
                      .readSetting(platform::kAppName, QStringLiteral("Startup"), QLatin1String(key),
                                   QString::number(kDefaultPosition))
                      .trimmed()
                      .toInt(&ok);
    return ok ? v : kDefaultPosition;
}

void DrawingPreviewWindow::toggle() {
    if (isVisible())
        closePreview();
    else
        openPreview();
}

void DrawingPreviewWindow::openPreview() {
    const int left = readPosition("DWGPreviewLeft");
    const int top = readPosition("DWGPreviewTop");
    // Placed before it is shown: the place is then that of its frame, as it is stored.
    move(ui::twipsToPixels(left, this), ui::twipsToPixels(top, this));
    show();
}

void DrawingPreviewWindow::closePreview() {
    m_store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("DWGPreviewLeft"),
                         QString::number(ui::pixelsToTwips(pos().x(), this)));
    m_store.writeSetting(platform::kAppName, QStringLiteral("Startup"), QStringLiteral("DWGPreviewTop"),
                         QString::number(ui::pixelsToTwips(pos().y(), this)));
    clearAlwaysOnTop(this);
    hide();
}

void DrawingPreviewWindow::closeEvent(QCloseEvent* event) {
    // Only the user's close box stores the place; when the program ends, the window is dropped
    // as it is.
    if (event->spontaneous())
        closePreview();
    event->accept();
}

void DrawingPreviewWindow::showDrawing(const QString& path) {
    if (!isVisible())
        return;
    if (thumbnailView->setFileName(path) != ui::DwgThumbnail::Error::None)
        thumbnailView->setFileName(QString());
}

} // namespace queue
