// The main window's load and save: the settings into its members and controls at start, back out
// at close and on File > "&Save Settings Now", and the five user sets.

#include "app/MainWindow.h"

#include "base/SettingsLoad.h"
#include "base/SettingsSave.h"
#include "base/Snapshot.h"
#include "base/Workspace.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>

namespace app {

static Qt::CheckState checkState(qint16 v) {
    return v == 1 ? Qt::Checked : Qt::Unchecked;
}
static qint16 flag(const QCheckBox* c) {
    return c->isChecked() ? 1 : 0;
}

bool MainWindow::Form_Load() {
    base::Workspace ws;
    const base::LoadOutcome out = base::loadMainWindow(*this, ws, m_services);
    if (!out.proceed)
        return false;

    // The controls the load shows at once.
    tbPrefix->setText(outputPrefix);
    tbSuffix->setText(outputSuffix);
    chkOverwriteExistingFiles->setCheckState(checkState(overwriteExisting));
    chkTestRun->setEnabled(!autoCadLt);
    if (userSet >= 0 && userSet < 5)
        optPage[userSet]->setChecked(true);
    tbSpecFolder->setText(outputFolder);

    // The workspace of the last run.
    appendToQueue(ws.queue);
    {
        // Putting back the last script is no edit: the stored batch options stand as they were
        // left, and no live meta-command update overrides them at start.
        const QSignalBlocker block(Text1);
        Text1->setPlainText(ws.script);
    }
    Text2->setText(ws.scriptName);
    m_scriptsFolder = out.scriptsFolder;
    applySimpleMode(out.simpleScriptsFolder);

    // Geometry: the bars first, then the window's place and size.
    m_pendingDividers = true;
    const QSize frame = ui::nominalFrame(this);
    move(ui::twipsToPixels(windowLeftTwips, this), ui::twipsToPixels(windowTopTwips, this));
    resize(qMax(ui::twipsToPixels(windowWidthTwips, this) - frame.width(), minimumWidth()),
           qMax(ui::twipsToPixels(windowHeightTwips, this) - frame.height(), minimumHeight()));

    setSelectorFolder(ws.folder);
    tbDWGFilter->setText(drawingFilter);
    File1->setPattern(drawingFilter);
    scrFilter->setText(scriptFilter);
    lblFilesProcessed->setText(out.processedCaption);
    lblUpdate->setText(QStringLiteral("Ready"));

    subUpdate_Queue();
    fillOutputFormats();

    optOriginalLocation->setChecked(saveInDrawingFolder);
    optSpecFolder->setChecked(!saveInDrawingFolder);
    tbPreBatch->setPlainText(preBatch);
    tbPreUserScript->setPlainText(preScript);
    tbPostUserScript->setPlainText(postScript);
    tbPostBatch->setPlainText(postBatch);
    chkDelay->setCheckState(checkState(useDelay));
    chkTestRun->setCheckState(checkState(testRun));
    chkSaveAS->setCheckState(checkState(saveAs));
    cbIncludeDebugComments->setCheckState(checkState(debugComments));
    chkIncludeStatus->setCheckState(checkState(statusBarProgress));
    openPreviewAtStart();
    userScriptModified = false;

    createOptionsWindow();
    refreshScriptList();
    subUpdate_Queue();
    return true;
}

void MainWindow::fillOutputFormats() {
    cmbOutFormat->clear();
    cmbOutFormat->addItems(base::outputFormats());
    cmbOutFormat->setCurrentIndex(0);
}

// The top of a splitter's bar in the window's client coordinates, in twips.
static int barTop(const QSplitter* s, const QWidget* client) {
    const QWidget* first = s->widget(0);
    return ui::pixelsToTwips(first->mapTo(client, QPoint(0, first->height())).y(), client);
}

static void setBarTop(QSplitter* s, const QWidget* client, int twips) {
    QWidget* first = s->widget(0);
    const int firstTop = first->mapTo(client, QPoint(0, 0)).y();
    const QList<int> sizes = s->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int low = first->minimumSizeHint().height();
    const int high = qMax(low, total - s->widget(1)->minimumSizeHint().height());
    const int wanted = qBound(low, ui::twipsToPixels(twips, client) - firstTop, high);
    s->setSizes({wanted, total - wanted});
}

// A bar may not go above topLimit (twips from the top of the window's client area), and at least
// belowLimit twips of the window must stay below it, as the classic splitters allowed.
static void limitBar(QSplitter* s, QWidget* client, int topLimit, int belowLimit) {
    QWidget* first = s->widget(0);
    QWidget* second = s->widget(1);
    const int firstTop = first->mapTo(client, QPoint(0, 0)).y();
    first->setMinimumHeight(qMax(first->minimumSizeHint().height(), ui::twipsToPixels(topLimit, client) - firstTop));
    const int secondBottom = second->mapTo(client, QPoint(0, second->height())).y();
    const int belowSplitter = client->height() - secondBottom;
    second->setMinimumHeight(
        qMax(second->minimumSizeHint().height(), ui::twipsToPixels(belowLimit, client) - belowSplitter - 39));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The bars can be placed only once the layout has given the window its size.
    if (m_pendingDividers) {
        m_pendingDividers = false;
        QWidget* client = centralWidget();
        limitBar(Picture2, client, 3500, 5455);
        limitBar(Picture3, client, 3001, 3000);
        setBarTop(Picture2, client, tabsQueueDividerTwips);
        setBarTop(Picture3, client, folderFilesDividerTwips);
    }
}

base::MainWindowState MainWindow::mainWindowState() const {
    base::MainWindowState st;
    st.minimized = isMinimized();
    // The size with the same frame the load took off, whatever frame the desktop really draws.
    const QPoint corner = frameGeometry().topLeft();
    const QSize outer = size() + ui::nominalFrame(this);
    st.left = ui::pixelsToTwips(corner.x(), this);
    st.top = ui::pixelsToTwips(corner.y(), this);
    st.width = ui::pixelsToTwips(outer.width(), this);
    st.height = ui::pixelsToTwips(outer.height(), this);
    if (m_pendingDividers) {
        st.tabsQueueDivider = tabsQueueDividerTwips;
        st.folderFilesDivider = folderFilesDividerTwips;
    } else {
        st.tabsQueueDivider = barTop(Picture2, centralWidget());
        st.folderFilesDivider = barTop(Picture3, centralWidget());
    }
    st.preBatch = ui::boxText(tbPreBatch);
    st.preScript = ui::boxText(tbPreUserScript);
    st.postScript = ui::boxText(tbPostUserScript);
    st.postBatch = ui::boxText(tbPostBatch);
    st.debugComments = flag(cbIncludeDebugComments);
    st.statusBarProgress = flag(chkIncludeStatus);
    st.testRun = flag(chkTestRun);
    st.useDelay = flag(chkDelay);
    st.saveAs = flag(chkSaveAS);
    st.overwriteExisting = flag(chkOverwriteExistingFiles);
    st.outputPrefix = tbPrefix->text();
    st.outputSuffix = tbSuffix->text();
    st.outputFormat = cmbOutFormat->currentText();
    st.saveInDrawingFolder = optOriginalLocation->isChecked();
    st.outputFolder = tbSpecFolder->text();
    st.workspace = currentWorkspace();
    return st;
}

base::Workspace MainWindow::currentWorkspace() const {
    base::Workspace ws;
    ws.queue = queue();
    ws.script = ui::boxText(Text1);
    ws.scriptName = Text2->text();
    ws.drive = selectorDrive();
    ws.folder = selectorFolder();
    return ws;
}

void MainWindow::showWorkspace(const base::Workspace& ws) {
    setQueue(ws.queue);
    Text1->setPlainText(ws.script);
    Text2->setText(ws.scriptName);
    if (!ws.folder.isEmpty() && ws.folder != selectorFolder())
        setSelectorFolder(ws.folder);
}

void MainWindow::SaveSettings() {
    base::SaveSettings(*this, mainWindowState(), m_services);
}

void MainWindow::mnuSaveSettings_Click() {
    lblUpdate->setText(QStringLiteral("Saving"));
    lblUpdate->repaint();
    SaveSettings();
    lblUpdate->setText(QStringLiteral("Ready"));
}

void MainWindow::optPage_Click(int n) {
    if (n == userSet)
        return;
    base::Workspace ws = currentWorkspace();
    // The script must not fire its change handler's "unsaved" mark while a set is swapped in.
    const QSignalBlocker block(Text1);
    if (!base::switchUserSet(n, ws, *this, m_services)) {
        // The set in the window could not be stored: it stays, and so does its button.
        optPage[userSet]->setChecked(true);
        return;
    }
    showWorkspace(ws);
    subUpdate_Queue();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_endWithoutSaving)
        SaveSettings();
    event->accept();
    // Other open windows are dropped without their own closing steps.
    QApplication::quit();
}

void MainWindow::endWithoutSaving() {
    m_endWithoutSaving = true;
    close();
}

} // namespace app
