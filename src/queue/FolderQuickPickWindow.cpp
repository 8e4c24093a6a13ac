#include "queue/FolderQuickPickWindow.h"

#include "queue/FileSelector.h"
#include "queue/QuickPick.h"
#include "queue/QuickPickHost.h"
#include "queue/QuickPickWindow.h"
#include "ui/FileList.h"
#include "ui/Named.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace queue {

namespace {

using ui::named;

} // namespace

FolderQuickPickWindow::FolderQuickPickWindow(QuickPickHost& host, QWidget* owner)
    : QWidget(owner, Qt::Tool), m_host(host) {
    setObjectName(QStringLiteral("FolderQuickPickWindow"));
    setWindowTitle(QStringLiteral(" Quick Pick"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing it must never end the program, though the main window is hidden meanwhile.
    setAttribute(Qt::WA_QuitOnClose, false);

    filterEdit = named(new QLineEdit, "filterEdit");
    filterEdit->setToolTip(QStringLiteral("Filter"));
    fileList = named(new ui::FileList, "fileList");
    fileList->setContextMenuPolicy(Qt::CustomContextMenu);
    refreshButton = named(new QPushButton(QStringLiteral("&Refresh")), "refreshButton");
    previewButton = named(new QPushButton(QStringLiteral("&Preview")), "previewButton");
    // The window is meant to be narrow: the buttons share its width, narrower than their
    // captions would ask for if need be.
    for (QPushButton* b : {refreshButton, previewButton}) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setMinimumWidth(0);
    }

    // The controls sit on a page of their own that follows the window only while it is large
    // enough; a smaller window may be made smaller than the controls want and leaves them as they
    // are. Clicks on the page's background reach the window.
    m_page = new QWidget(this);
    auto* v = new QVBoxLayout(m_page);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    v->setSizeConstraint(QLayout::SetNoConstraint);
    v->addWidget(filterEdit);
    v->addWidget(fileList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    buttons->addWidget(refreshButton, 1);
    buttons->addWidget(previewButton, 1);
    v->addLayout(buttons);

    fileContextMenu = new QMenu(this);
    fileContextMenu->setObjectName(QStringLiteral("fileContextMenu"));
    actionOpenSelected = fileContextMenu->addAction(QStringLiteral("Open Selected Files(s)"));
    actionOpenSelected->setObjectName(QStringLiteral("actionOpenSelected"));
    QFont bold = actionOpenSelected->font();
    bold.setBold(true);
    actionOpenSelected->setFont(bold);
    fileContextMenu->setDefaultAction(actionOpenSelected);

    connect(filterEdit, &QLineEdit::textChanged, this, &FolderQuickPickWindow::applyFilter);
    connect(refreshButton, &QPushButton::clicked, fileList, &ui::FileList::refresh);
    connect(previewButton, &QPushButton::clicked, this, [this] { m_host.togglePreview(this); });
    // Also a click on the file already selected (say after the preview window was opened or the
    // drawing saved again) shows the drawing.
    connect(fileList, &ui::FileList::picked, this, &FolderQuickPickWindow::previewFocusedFile);
    connect(fileList, &ui::FileList::fileActivated, this, &FolderQuickPickWindow::openSelectedFiles);
    connect(fileList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { fileContextMenu->popup(fileList->viewport()->mapToGlobal(at)); });
    connect(actionOpenSelected, &QAction::triggered, this, &FolderQuickPickWindow::openSelectedFiles);
    // A value pasted with its line end stays one line.
    ui::keepOneLine(this);
}

void FolderQuickPickWindow::openQuickPick() {
    const QuickPickPlace place = readQuickPickPlace(m_host.store(), QuickPickKind::Files);
    {
        // The selector's own pattern is the one to start with, not the one the box would make.
        const QSignalBlocker quiet(filterEdit);
        filterEdit->setText(m_host.selectorFilterText());
    }
    fileList->setPattern(m_host.selectorPattern());
    fileList->setPath(m_host.selectorFolder());
    applyQuickPickPlace(this, place);
    show();
    setAlwaysOnTop(this);
    m_host.hideMainWindow();
}

void FolderQuickPickWindow::applyFilter() {
    fileList->setPattern(quickPickPattern(filterEdit->text()));
}

void FolderQuickPickWindow::previewFocusedFile() {
    const QString name = fileList->focusedFileName();
    if (name.isEmpty())
        return;
    m_host.showInPreview(selectorFilePath(m_host.selectorFolder(), name));
    raise();
    activateWindow();
}

void FolderQuickPickWindow::openSelectedFiles() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    openQuickPickFiles(m_host.selectorFolder(), fileList->selectedFileNames(), m_host.warnOpeningMany(),
                       m_host.openManyLimit(), m_host.shell(), m_host.dialogs());
    QGuiApplication::restoreOverrideCursor();
}

void FolderQuickPickWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the window's background, between its controls.
    if (event->button() == Qt::LeftButton)
        applyFilter();
    QWidget::mouseReleaseEvent(event);
}

void FolderQuickPickWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QuickPickPlace p = quickPickPlaceOf(this);
    if (quickPickFollowsSize(p.width, p.height))
        m_page->setGeometry(rect());
}

void FolderQuickPickWindow::runClosingSteps() {
    m_closingStepsDone = true;
    storeQuickPickPlace(m_host.store(), QuickPickKind::Files, quickPickPlaceOf(this));
    clearAlwaysOnTop(this);
    hide();
    m_host.setSelectorFilterText(filterEdit->text());
    m_host.refreshSelectorFiles();
    m_host.showMainWindow();
    // Once the main window is back on the screen: a window manager keeps the preview above its
    // owner only when the owner is there first.
    m_host.releasePreview(this);
}

void FolderQuickPickWindow::closeQuickPick() {
    if (!m_closingStepsDone)
        runClosingSteps();
    close();
}

void FolderQuickPickWindow::closeEvent(QCloseEvent* event) {
    if (!m_closingStepsDone) {
        // The user's close box runs the closing steps. When the program ends, the window is
        // dropped as it is and keeps no place; only the preview window goes back to its owner.
        if (event->spontaneous())
            runClosingSteps();
        else
            m_host.releasePreview(this);
    }
    event->accept();
}

} // namespace queue
