#pragma once

#include <QWidget>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ui {
class FileList;
}

namespace queue {

class QuickPickHost;

// " Quick Pick": a small always-on-top list of the files of the folder the drawing file selector
// shows, standing in for the main window while the user works in the CAD program. A click shows a
// drawing in the preview window, a double-click or Enter opens the selected files. Made afresh at
// every opening and deleted when closed; its place is kept in "QPLeft" ... "QPHeight".
class FolderQuickPickWindow : public QWidget {
    Q_OBJECT

public:
    FolderQuickPickWindow(QuickPickHost& host, QWidget* owner);

    // Takes the selector's filter text, folder and pattern, shows itself at its stored place above
    // all other windows and hides the main window.
    void openQuickPick();
    // The closing steps (stores the place, gives the selector the filter text back, brings back the
    // main window), then the window goes.
    void closeQuickPick();

    // The filter box applied: names that contain its text. The background click also re-reads the
    // folder, as the pattern is set again.
    void applyFilter();
    // Opens every selected file, top to bottom (double-click, Enter, "Open Selected Files(s)").
    void openSelectedFiles();

    QLineEdit* filterEdit = nullptr;
    ui::FileList* fileList = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* previewButton = nullptr;
    QMenu* fileContextMenu = nullptr;
    QAction* actionOpenSelected = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void runClosingSteps();
    void previewFocusedFile();

    QuickPickHost& m_host;
    QWidget* m_page = nullptr; // the controls
    bool m_closingStepsDone = false;
};

} // namespace queue
