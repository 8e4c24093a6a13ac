#include "app/MainWindow.h"

#include "base/Startup.h"
#include "base/Version.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/SplitterBar.h"
#include "ui/TextBoxes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace app {

// Every control carries the name the rest of the program and the tests know it by.
template <typename W> static W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

static QPushButton* button(const char* name, const QString& caption, QWidget* parent = nullptr) {
    return named(new QPushButton(caption, parent), name);
}

static QCheckBox* checkBox(const char* name, const QString& caption) {
    return named(new QCheckBox(caption), name);
}

// A button no narrower than the designer drew it, but otherwise only as wide as its caption needs:
// the style's usual least width for every button would push the window past its minimum size.
static void captionWidth(QPushButton* b, int twips) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QStyle* st = b->style();
    const int padding =
        st->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) + 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    const int caption = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    b->setMinimumWidth(qMax(ui::twipsToPixels(twips, b), caption + padding));
}

static QPlainTextEdit* commandBox(const char* name) {
    auto* e = named(new QPlainTextEdit, name);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    // Three lines show what a box holds at the window's least height; the larger editor has room
    // for more.
    const int frame = 2 * e->frameWidth() + 2 * int(e->document()->documentMargin());
    e->setMinimumHeight(3 * e->fontMetrics().lineSpacing() + frame);
    return e;
}

// Margins and spacing for the tabs and frames of the main window, kept tight so that the whole
// window fits its least size.
static void tight(QLayout* l) {
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);
}

MainWindow::MainWindow(const base::Services& services, QWidget* parent)
    : QMainWindow(parent), m_services(services),
      m_links(services.store ? base::Links::load(*services.store) : base::Links::defaults()) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(base::programTitle());

    auto* central = new QWidget;
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    buildSelector();
    outer->addWidget(Frame2);

    auto* right = new QVBoxLayout;
    Picture2 = named(new ui::SplitterBar(Qt::Vertical), "Picture2");
    Picture2->setChildrenCollapsible(false);
    Picture2->setHandleWidth(6);
    Picture2->addWidget(withScriptSelector(buildTabs()));
    Picture2->addWidget(buildQueueArea());
    Picture2->setStretchFactor(0, 0);
    Picture2->setStretchFactor(1, 1);
    right->addWidget(Picture2, 1);
    right->addWidget(buildBottomRow());
    outer->addLayout(right, 1);
    setCentralWidget(central);

    buildMenus();
    buildQueuePopup();
    wireControls();

    // The smallest size at which every control still has its place.
    setMinimumSize(ui::minimumClientSize(this).expandedTo(minimumSizeHint()));
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildSelector() {
    Frame2 = named(new QGroupBox(QStringLiteral("Drawing File Selector")), "Frame2");
    // The classic column was 2747 twips wide; today's fonts need a little more room.
    Frame2->setFixedWidth(qMax(ui::twipsToPixels(2747, this), 228));
    auto* v = new QVBoxLayout(Frame2);
    v->setContentsMargins(6, 6, 6, 6);

    auto* top = new QHBoxLayout;
    cmdDirWideBrowser = button("cmdDirWideBrowser", QStringLiteral("&W"));
    Command18 = button("Command18", QStringLiteral("&Favorites"));
    Command19 = button("Command19", QStringLiteral("&Add"));
    cmdDirWideBrowser->setToolTip(QStringLiteral("Wide Directory Browser"));
    Command19->setToolTip(QStringLiteral("Add the current directory to your Favorites"));
    // The short captions give way, so that "Favorites" keeps a button of the usual width.
    for (QPushButton* b : {cmdDirWideBrowser, Command19})
        captionWidth(b, 0);
    top->addWidget(cmdDirWideBrowser);
    top->addWidget(Command18, 1);
    top->addWidget(Command19);
    v->addLayout(top);

    Drive1 = named(new ui::DriveList, "Drive1");
    Drive1->setToolTip(QStringLiteral("Select drive"));
    v->addWidget(Drive1);

    Picture3 = named(new ui::SplitterBar(Qt::Vertical), "Picture3");
    Picture3->setChildrenCollapsible(false);
    Picture3->setHandleWidth(6);
    Dir1 = named(new ui::FolderList, "Dir1");
    Dir1->setToolTip(QStringLiteral("Manually Select directory or DRAG and DROP Directory from Windows EXPLORER"));
    Dir1->setAcceptDrops(true);
    Picture3->addWidget(Dir1);

    auto* lower = new QWidget;
    auto* lv = new QVBoxLayout(lower);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = new QHBoxLayout;
    cmdFilterFormShow = button("cmdFilterFormShow", QStringLiteral("Filter"));
    cmdFilterFormShow->setToolTip(QStringLiteral("Store your filters"));
    tbDWGFilter = named(new QLineEdit, "tbDWGFilter");
    filterRow->addWidget(cmdFilterFormShow);
    filterRow->addWidget(tbDWGFilter, 1);
    lv->addLayout(filterRow);
    File1 = named(new ui::FileList, "File1");
    File1->setToolTip(QStringLiteral("Select files using Drag, SHIFT and CTRL"));
    lv->addWidget(File1, 1);
    Picture3->addWidget(lower);
    Picture3->setStretchFactor(0, 0);
    Picture3->setStretchFactor(1, 1);
    v->addWidget(Picture3, 1);

    auto* bottom = new QHBoxLayout;
    cmdQuickPick = button("cmdQuickPick", QStringLiteral("&QuickPick"));
    Command4_explorer = button("Command4_explorer", QStringLiteral("E&xplore"));
    bottom->addWidget(cmdQuickPick);
    bottom->addWidget(Command4_explorer);
    v->addLayout(bottom);
}

QWidget* MainWindow::buildTabs() {
    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->addTab(buildUserScriptTab(), QStringLiteral("User Script"));
    SSTab1->addTab(buildSettingsTab(), QStringLiteral("Settings"));
    SSTab1->addTab(buildSaveAsTab(), QStringLiteral("\"SAVEAS\" Options"));
    return SSTab1;
}

QWidget* MainWindow::buildUserScriptTab() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    tight(h);

    auto* editor = new QVBoxLayout;
    Text1 = named(new QPlainTextEdit, "Text1");
    Text1->setToolTip(QStringLiteral("Enter AutoCAD Script (do not include OPEN and QSAVE commands)"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is no script character; Tab moves on, as in the command boxes.
    Text1->setTabChangesFocus(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    Text1->setFont(mono);
    editor->addWidget(Text1, 1);
    auto* editorButtons = new QHBoxLayout;
    cmdClearSCREditor = button("cmdClearSCREditor", QStringLiteral("C&lear"));
    Command2 = button("Command2", QStringLiteral("&Undo"));
    cmdSCREditOpen = button("cmdSCREditOpen", QStringLiteral("&Editor"));
    chkAppend = checkBox("chkAppend", QStringLiteral("Append"));
    captionWidth(cmdClearSCREditor, 855);
    captionWidth(Command2, 855);
    captionWidth(cmdSCREditOpen, 885);
    editorButtons->addWidget(cmdClearSCREditor);
    editorButtons->addWidget(Command2);
    editorButtons->addWidget(cmdSCREditOpen);
    editorButtons->addStretch(1);
    editorButtons->addWidget(chkAppend);
    editor->addLayout(editorButtons);
    h->addLayout(editor, 1);

    frameUserScriptList = named(new QGroupBox(QStringLiteral("User-Script List")), "frameUserScriptList");
    frameUserScriptList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* g = new QVBoxLayout(frameUserScriptList);
    tight(g);
    auto* filterRow = new QHBoxLayout;
    cmdFilterUserScriptShow = button("cmdFilterUserScriptShow", QStringLiteral("Filter"));
    scrFilter = named(new QLineEdit, "scrFilter");
    scrFilter->setToolTip(QStringLiteral("Show only the scripts whose names contain this text"));
    filterRow->addWidget(cmdFilterUserScriptShow);
    filterRow->addWidget(scrFilter, 1);
    g->addLayout(filterRow);
    File2 = named(new QListWidget, "File2");
    g->addWidget(File2, 1);
    chkProjDir = checkBox("chkProjDir", QStringLiteral("Display Scripts found in Drawing Directory"));
    g->addWidget(chkProjDir);
    auto* nameRow = new QHBoxLayout;
    Label14 = named(new QLabel(QStringLiteral("User Script Name:")), "Label14");
    Text2 = named(new QLineEdit, "Text2");
    // The designer's width, room for a name such as "Purge Registered Applications".
    Text2->setMinimumWidth(ui::twipsToPixels(2910, this));
    nameRow->addWidget(Label14);
    nameRow->addWidget(Text2, 1);
    g->addLayout(nameRow);
    auto* buttonRow = new QHBoxLayout;
    cmdSAVESCR = button("cmdSAVESCR", QStringLiteral("&Save"));
    cmdDeleteSCR = button("cmdDeleteSCR", QStringLiteral("&Delete"));
    chkReadOnly = checkBox("chkReadOnly", QStringLiteral("Read-Only"));
    cmdBrowse = button("cmdBrowse", QStringLiteral("&Browse"));
    for (QPushButton* b : {cmdSAVESCR, cmdDeleteSCR, cmdBrowse})
        captionWidth(b, 855);
    buttonRow->addWidget(cmdSAVESCR);
    buttonRow->addWidget(cmdDeleteSCR);
    buttonRow->addWidget(chkReadOnly);
    buttonRow->addWidget(cmdBrowse);
    g->addLayout(buttonRow);
    // The designer's width, or more when the contents need it, at every size of the window.
    frameUserScriptList->setFixedWidth(
        qMax(ui::twipsToPixels(4755, this), frameUserScriptList->minimumSizeHint().width()));
    h->addWidget(frameUserScriptList, 0);
    return page;
}

QWidget* MainWindow::buildSettingsTab() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    tight(g);
    const auto flowLabel = [](const QString& text) {
        auto* l = new QLabel(text);
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        return l;
    };
    tbPreBatch = commandBox("tbPreBatch");
    tbPreUserScript = commandBox("tbPreUserScript");
    tbPostUserScript = commandBox("tbPostUserScript");
    tbPostBatch = commandBox("tbPostBatch");

    g->addWidget(flowLabel(QStringLiteral("1. PreBatch Command")), 0, 0);
    g->addWidget(tbPreBatch, 1, 0);
    g->addWidget(flowLabel(QStringLiteral("7. PostBatch Command")), 0, 1);
    g->addWidget(tbPostBatch, 1, 1);

    auto* loop = named(new QGroupBox(QStringLiteral("This gets Looped")), "frameLoop");
    auto* lg = new QGridLayout(loop);
    tight(lg);
    lg->addWidget(new QLabel(QStringLiteral("2. OPEN [Filename]")), 0, 0);
    lg->addWidget(flowLabel(QStringLiteral("3. PreUserScript")), 1, 0);
    lg->addWidget(tbPreUserScript, 2, 0);
    lg->addWidget(new QLabel(QStringLiteral("4. [User Script]")), 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("5. QSAVE (Optional)")), 1, 1, Qt::AlignTop);
    lg->addWidget(flowLabel(QStringLiteral("6. PostUserScript")), 0, 2);
    lg->addWidget(tbPostUserScript, 1, 2, 2, 1);
    g->addWidget(loop, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    cmdSDIDefault = button("cmdSDIDefault", QStringLiteral("Use SDI on/off"));
    cmdCloseDefault = button("cmdCloseDefault", QStringLiteral("Use _CLOSE"));
    cmdClear = button("cmdClear", QStringLiteral("Clear"));
    cmdSettingsEditor = button("cmdSettingsEditor", QStringLiteral("Larger Editor"));
    buttons->addWidget(cmdSDIDefault);
    buttons->addWidget(cmdCloseDefault);
    buttons->addWidget(cmdClear);
    buttons->addStretch(1);
    buttons->addWidget(cmdSettingsEditor);
    g->addLayout(buttons, 3, 0, 1, 2);

    connect(cmdSDIDefault, &QPushButton::clicked, this, &MainWindow::cmdSDIDefault_Click);
    connect(cmdCloseDefault, &QPushButton::clicked, this, &MainWindow::cmdCloseDefault_Click);
    connect(cmdClear, &QPushButton::clicked, this, &MainWindow::cmdClear_Click);
    connect(cmdSettingsEditor, &QPushButton::clicked, this, &MainWindow::cmdSettingsEditor_Click);
    return page;
}

QWidget* MainWindow::buildSaveAsTab() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    tight(g);
    tbPrefix = named(new QLineEdit, "tbPrefix");
    tbSuffix = named(new QLineEdit, "tbSuffix");
    cmbOutFormat = named(new QComboBox, "cmbOutFormat");
    cmbOutFormat->setEditable(true);
    optOriginalLocation = named(new QRadioButton(QStringLiteral("Same Location")), "optOriginalLocation");
    optSpecFolder = named(new QRadioButton(QStringLiteral("This Location")), "optSpecFolder");
    tbSpecFolder = named(new QLineEdit, "tbSpecFolder");
    cmdOUTBrowse = button("cmdOUTBrowse", QStringLiteral("Browse"));
    chkOverwriteExistingFiles = checkBox("chkOverwriteExistingFiles", QStringLiteral("Overwrite existing files"));
    cbIncludeDebugComments = checkBox("cbIncludeDebugComments", QStringLiteral("Include Debug Comments (1-7)"));
    chkIncludeStatus = checkBox("chkIncludeStatus", QStringLiteral("Include Status in AutoCAD Status Bar"));
    tbSAVEASExOutput = named(new QLineEdit, "tbSAVEASExOutput");
    tbSAVEASExOutput->setReadOnly(true);

    auto* name = new QGroupBox(QStringLiteral("Output Filename"));
    auto* ng = new QGridLayout(name);
    tight(ng);
    ng->addWidget(new QLabel(QStringLiteral("Prefix:")), 0, 0);
    ng->addWidget(tbPrefix, 0, 1);
    ng->addWidget(new QLabel(QStringLiteral("Suffix:")), 1, 0);
    ng->addWidget(tbSuffix, 1, 1);
    ng->addWidget(new QLabel(QStringLiteral("Output Format:")), 2, 0);
    ng->addWidget(cmbOutFormat, 2, 1);
    // The example is a whole file name: it gets the frame's full width.
    ng->addWidget(new QLabel(QStringLiteral("Example Output Filename:")), 3, 0, 1, 2);
    ng->addWidget(tbSAVEASExOutput, 4, 0, 1, 2);
    g->addWidget(name, 0, 0);

    auto* where = new QGroupBox(QStringLiteral("Output Location"));
    auto* wg = new QGridLayout(where);
    tight(wg);
    wg->addWidget(optOriginalLocation, 0, 0, 1, 2);
    // The folder box has a row of its own, wide enough for a folder path.
    wg->addWidget(optSpecFolder, 1, 0, 1, 2);
    wg->addWidget(tbSpecFolder, 2, 0, 1, 2);
    wg->addWidget(cmdOUTBrowse, 2, 2);
    wg->addWidget(chkOverwriteExistingFiles, 3, 0, 1, 3);
    // Room to spare goes to the folder box, not to its button.
    wg->setColumnStretch(1, 1);
    g->addWidget(where, 0, 1);

    auto* script = new QGroupBox(QStringLiteral("Batch Script"));
    auto* sg = new QVBoxLayout(script);
    tight(sg);
    sg->addWidget(cbIncludeDebugComments);
    sg->addWidget(chkIncludeStatus);
    g->addWidget(script, 1, 0, 1, 2);
    g->setRowStretch(2, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* MainWindow::buildQueueArea() {
    auto* area = new QWidget;
    auto* h = new QHBoxLayout(area);
    h->setContentsMargins(0, 0, 0, 0);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* addRow = new QHBoxLayout;
    cmdAddAll = button("cmdAddAll", QStringLiteral("Add All"));
    cmdAddAllSub = button("cmdAddAllSub", QStringLiteral("+"));
    cmdAddAllSub->setToolTip(QStringLiteral("Add all files from sub-directories matching the filter to queue"));
    cmdAddAllSub->setFixedWidth(ui::twipsToPixels(345, this) + 6);
    addRow->addWidget(cmdAddAll, 1);
    addRow->addWidget(cmdAddAllSub);
    column->addLayout(addRow);
    cmdAddDwg = button("cmdAddDwg", QStringLiteral("Add -->"));
    cmdRemoveDwg = button("cmdRemoveDwg", QStringLiteral("<-- Remove"));
    cmdRemoveAllDwg = button("cmdRemoveAllDwg", QStringLiteral("Clear All"));
    cmdFileList = button("cmdFileList", QStringLiteral("File&Lists"));
    column->addWidget(cmdAddDwg);
    column->addWidget(cmdRemoveDwg);
    column->addWidget(cmdRemoveAllDwg);
    column->addSpacing(8);
    column->addWidget(cmdFileList);
    Frame3 = named(new QGroupBox(QStringLiteral("Options")), "Frame3");
    auto* f3 = new QVBoxLayout(Frame3);
    tight(f3);
    chkSaveAS = checkBox("chkSaveAS", QStringLiteral("SA&VEAS"));
    chkDelay = checkBox("chkDelay", QStringLiteral("Delay"));
    chkTestRun = checkBox("chkTestRun", QStringLiteral("&Test Run"));
    f3->addWidget(chkSaveAS);
    f3->addWidget(chkDelay);
    f3->addWidget(chkTestRun);
    column->addWidget(Frame3);
    cmdDWGPreviewShow = button("cmdDWGPreviewShow", QStringLiteral("&Preview"));
    column->addWidget(cmdDWGPreviewShow);
    column->addStretch(1);
    auto* columnWidget = new QWidget;
    columnWidget->setLayout(column);
    columnWidget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    h->addWidget(columnWidget);

    m_queueModel = new QStringListModel(this);
    List1 = named(new QListView, "List1");
    List1->setModel(m_queueModel);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    List1->setAcceptDrops(true);
    QFont queueFont(QStringLiteral("Courier New"));
    queueFont.setStyleHint(QFont::TypeWriter);
    queueFont.setPointSizeF(8.25);
    List1->setFont(queueFont);
    List1->installEventFilter(this);
    h->addWidget(List1, 1);
    return area;
}

QWidget* MainWindow::buildBottomRow() {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);

    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(0);
    lblFilesInQueue = named(new QLabel(QStringLiteral("Queue = 0")), "lblFilesInQueue");
    lblFilesProcessed = named(new QLabel(QStringLiteral("Processed =  0")), "lblFilesProcessed");
    lblFilesProcessed->setCursor(Qt::PointingHandCursor);
    lblFilesProcessed->installEventFilter(this);
    lblUpdate = named(new QLabel(QStringLiteral("Ready")), "lblUpdate");
    labels->addWidget(lblFilesInQueue);
    labels->addWidget(lblFilesProcessed);
    labels->addWidget(lblUpdate);
    auto* labelBox = new QWidget;
    labelBox->setLayout(labels);
    // The designer's width, or the longest caption the labels show: the sort's, or a counter of
    // six digits.
    int captions = 0;
    for (const char* text : {"Performing AutoSort", "Processed =  999999"})
        captions = qMax(captions, lblUpdate->fontMetrics().horizontalAdvance(QLatin1String(text)));
    labelBox->setFixedWidth(qMax(ui::twipsToPixels(4700 - 2890 - 60, this), captions));
    h->addWidget(labelBox);

    Command1_Compile = button("Command1_Compile", QStringLiteral("&Create Batch Script"));
    cmdCreateAndRun = button("cmdCreateAndRun", QStringLiteral("Create && &RUN Batch Script"));
    for (QPushButton* b : {Command1_Compile, cmdCreateAndRun}) {
        // The designer's size where the window has room for it; in a narrow window a button
        // gives up what its caption does not need.
        captionWidth(b, 0);
        b->setMinimumHeight(ui::twipsToPixels(547, this));
        b->setMaximumWidth(qMax(ui::twipsToPixels(2500, this), b->minimumWidth()));
        h->addWidget(b, 1);
    }
    h->addStretch(1);
    cmdQueueQuickPick = button("cmdQueueQuickPick", QStringLiteral("Quic&kQueue"));
    h->addWidget(cmdQueueQuickPick, 0, Qt::AlignBottom);

    frmSet = named(new QGroupBox(QStringLiteral("User Set")), "frmSet");
    auto* sets = new QHBoxLayout(frmSet);
    sets->setContentsMargins(4, 2, 4, 2);
    sets->setSpacing(2);
    for (int i = 0; i < 5; ++i) {
        optPage[i] = new QRadioButton;
        connect(optPage[i], &QRadioButton::clicked, this, [this, i] { optPage_Click(i); });
        optPage[i]->setObjectName(QStringLiteral("optPage%1").arg(i));
        optPage[i]->setToolTip(QStringLiteral("User Set %1").arg(i + 1));
        sets->addWidget(optPage[i]);
    }
    optPage[0]->setChecked(true);
    h->addWidget(frmSet);
    return row;
}

} // namespace app
