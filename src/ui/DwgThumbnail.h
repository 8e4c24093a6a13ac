#pragma once

#include <QImage>
#include <QWidget>

namespace queue {
struct DwgPreview;
}

namespace ui {

// The drawing thumbnail viewer: shows the preview picture a CAD program embeds in a drawing file,
// scaled to fit and centred, on the picture's own background colour. It stands in for the
// thumbnail control of the Windows desktop and offers what the program used of it: its file
// name, which shows that drawing when set and clears the view when set empty, and an error for a
// file it cannot show.
class DwgThumbnail : public QWidget {
    Q_OBJECT

public:
    enum class Error {
        None,
        NotADrawing, // the file does not start with a release code
        Unreadable,  // the file cannot be opened, or its preview section is damaged
    };

    explicit DwgThumbnail(QWidget* parent = nullptr);

    // Shows the preview of the drawing at path. A drawing without a picture (before R13, or saved
    // without one) shows an empty view and is no error. On an error the view is empty and the
    // file name is cleared.
    Error setFileName(const QString& path);
    QString fileName() const { return m_fileName; }
    // The picture shown (null when none).
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fileName;
    QImage m_image;
};

// The first picture of a drawing's preview that decodes (bitmap or PNG; metafiles are passed
// over); a null image when none does.
QImage decodeDwgPreview(const queue::DwgPreview& preview);

} // namespace ui
