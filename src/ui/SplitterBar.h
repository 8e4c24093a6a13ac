#pragma once

#include <QSplitter>

namespace ui {

// A splitter whose bar is dragged the classic way: pressed, the bar turns black and only the bar
// follows the pointer; the panes on either side take their new sizes when the button is let go.
// Relaying out both panes at every step of the drag made the main window crawl.
class SplitterBar : public QSplitter {
    Q_OBJECT

public:
    explicit SplitterBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace ui
