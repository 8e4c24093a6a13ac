#pragma once

#include <QWidget>

namespace ui {
class DwgThumbnail;
}
namespace platform {
class SettingsStore;
}

namespace queue {

// " Preview": the thumbnail of the drawing last clicked in the file list or the queue. A sizable
// tool window owned by the main window (so it stays above it, but not above other programs),
// hidden rather than closed; its place survives restarts in "DWGPreviewLeft" and "DWGPreviewTop".
class DrawingPreviewWindow : public QWidget {
    Q_OBJECT

public:
    DrawingPreviewWindow(platform::SettingsStore& store, QWidget* owner);

    // "&Preview": opens the window where it was last closed, or closes it.
    void toggle();
    // Reads its place from the settings and shows it there.
    void openPreview();
    // Stores its place and hides it (the button or the close box).
    void closePreview();

    // Shows the drawing at path while the window is in use; a file the viewer cannot show clears
    // the view without a message. A closed window stays closed.
    void showDrawing(const QString& path);

    // The smallest outer size, in twips; smaller sizes spring back to it.
    static constexpr int kMinWidthTwips = 3640;
    static constexpr int kMinHeightTwips = 2551;

    ui::DwgThumbnail* thumbnailView = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int readPosition(const char* key) const;

    platform::SettingsStore& m_store;
};

} // namespace queue
