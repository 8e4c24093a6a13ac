/*
 * Loads the preview picture of a drawing and paints it scaled to the widget. setFileName() empties
 * the view, reads the preview, decodes its first usable picture into m_image and schedules a
 * repaint; paintEvent() then works from m_image alone and does not touch the file. A file name
 * with a null image therefore means a drawing without a picture.
 */
#include "ui/DwgThumbnail.h"

#include "queue/DwgFile.h"

#include <QPainter>

namespace ui {

QImage decodeDwgPreview(const queue::DwgPreview& preview) {
    for (const queue::PreviewImage& img : preview.images) {
        if (img.kind == queue::PreviewKind::Wmf)
            continue;
        QImage decoded;
        if (decoded.loadFromData(img.bytes, img.kind == queue::PreviewKind::Bmp ? "BMP" : "PNG"))
            return decoded;
    }
    return QImage();
}

DwgThumbnail::DwgThumbnail(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background first, so paintEvent() has to cover the whole rectangle
    // on both of its paths.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DwgThumbnail::Error DwgThumbnail::setFileName(const QString& path) {
    m_fileName.clear();
    m_image = QImage();
    Error error = Error::None;
    if (!path.isEmpty()) {
        const queue::DwgPreview p = queue::readDwgPreview(path);
        switch (p.status) {
        case queue::PreviewStatus::Ok:
            m_image = decodeDwgPreview(p);
            if (m_image.isNull())
                error = Error::Unreadable;
            break;
        case queue::PreviewStatus::NoPreview:
            break;
        case queue::PreviewStatus::NotADrawing:
            error = Error::NotADrawing;
            break;
        case queue::PreviewStatus::Unreadable:
        case queue::PreviewStatus::Malformed:
            error = Error::Unreadable;
            break;
        }
        if (error == Error::None)
            m_fileName = path;
    }
    update();
    return error;
}

QSize DwgThumbnail::sizeHint() const {
    return m_image.isNull() ? QSize(256, 160) : m_image.size();
}

void DwgThumbnail::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_image.isNull()) {
        p.fillRect(rect(), palette().window());
        return;
    }
    // The margins take the colour of the picture's corner, so the picture seems to fill the view.
    p.fillRect(rect(), QColor::fromRgb(m_image.pixel(0, 0)));
    // A 256 x 128 picture in a 512 x 512 view becomes 512 x 256, and centring it leaves bands
    // above and below.
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_image);
}

} // namespace ui
