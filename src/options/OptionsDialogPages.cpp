// The options window's five tabs and their controls, named as the rest of the program knows them.

#include "options/OptionsDialog.h"

#include "ui/Named.h"
#include "ui/TextBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace options {

namespace {

using ui::named;

// The form for a control that is one of a row: the index goes into the object name behind an
// underscore, so the third auto-sort radio becomes "optSort_2" and findChild() can tell it from
// its neighbours. The pointer comes back unchanged, which lets the call wrap a new expression.
template <typename W> W* named(W* w, const char* name, int index) {
    w->setObjectName(QLatin1String(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

// This helper and the two after it return a widget without a parent. Nobody owns it until the
// caller adds it to a layout that sits on a widget.
QCheckBox* checkBox(const char* name, const QString& caption) {
    return named(new QCheckBox(caption), name);
}

// An & in the caption makes the next letter the Alt shortcut, so buttons with the same word on
// them need it in different places.
QPushButton* button(const char* name, const QString& caption) {
    return named(new QPushButton(caption), name);
}

QGroupBox* frame(const char* name, const QString& caption) {
    return named(new QGroupBox(caption), name);
}

// A bold caption on a frame or a button without making everything inside it bold.
void makeBold(QWidget* w) {
    // font() gives a copy, so the change takes effect only through setFont(). Children without a
    // font of their own turn bold with w at that moment, which the loop then undoes.
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    // Direct children are enough, because anything deeper inherits its font from them. A radio
    // button without children passes through with only its own caption changed.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The font read here is already the inherited bold one. Setting the weight explicitly,
        // even to normal, makes it the child's own, and the parent's no longer applies.
        QFont normal = child->font();
        normal.setBold(false);
        child->setFont(normal);
    }
}

// The caption of chkResourcesStarved: the file-limit box stands in the gap of blanks.
const QString kResourcePrefix = QStringLiteral("Warn when attempting to open more than");
// The number of blanks sets the width of the box: placeResourceFileLimit() leaves one blank free
// on either side, so 17 blanks give a box 17 - 2 = 15 blanks wide.
const QString kResourceGap = QString(17, QLatin1Char(' '));
// Joined from the same strings that placeResourceFileLimit() measures, so the wording can change
// and the box still lands in the gap. The constants are initialised from top to bottom, so this
// one has to stay below the two it uses.
const QString kResourceCaption = kResourcePrefix + kResourceGap + QStringLiteral("files.");

} // namespace

// Builds and connects the controls but reads no setting; the values come later, through
// loadFromSettings(). The host is held by reference and has to outlive the dialog.
OptionsDialog::OptionsDialog(OptionsHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral(" Brixondel Options"));
    // A fixed dialog with a title but no minimize, maximize or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Keeps the program's other windows blocked while this one is up, even if it is opened with
    // show() instead of exec().
    setModal(true);

    // The pages come first because their build functions assign the control members; the connect
    // and installEventFilter calls further down would otherwise use unset pointers. addTab() takes
    // ownership of each page, and the order of the calls is the order of the tabs.
    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->addTab(buildConfigTab(), QStringLiteral("Config"));
    SSTab1->addTab(buildPrefsTab(), QStringLiteral("Prefs"));
    SSTab1->addTab(buildGuiTab(), QStringLiteral("GUI"));
    SSTab1->addTab(buildLogTab(), QStringLiteral("Log"));
    SSTab1->addTab(buildResetTab(), QStringLiteral("Reset"));

    // OK stands outside the tabs, so it stays in reach whichever page is in front.
    Command2 = button("Command2", QStringLiteral("&OK"));
    connect(Command2, &QPushButton::clicked, this, &OptionsDialog::Command2_Click);

    // Passing this installs the layout on the dialog, and the widgets added to it or to the nested
    // button row become the dialog's children.
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSTab1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command2);
    outer->addLayout(bottom);
    // The dialog keeps exactly the size its layout asks for: it cannot be dragged larger, and it
    // is refitted when a changed caption or font alters that size.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The design captions stay until the box first changes.
    connect(chkLT, &QCheckBox::toggled, this, &OptionsDialog::chkLT_Click);
    // toggled also fires when code changes a box, so filling the controls can run these handlers
    // too. Setting a box to the state it already has fires nothing.
    connect(chkMetaEnable, &QCheckBox::toggled, this, &OptionsDialog::UpdateButtons);
    connect(chkAutoSortEnabled, &QCheckBox::toggled, this, &OptionsDialog::chkAutoSortEnabled_Click);
    connect(cmdBrowseAcadEXE, &QPushButton::clicked, this, &OptionsDialog::cmdBrowseAcadEXE_Click);
    connect(cmdBrowseSCRIPTSDir, &QPushButton::clicked, this, &OptionsDialog::cmdBrowseSCRIPTSDir_Click);
    connect(cmdBrowseSCRDir, &QPushButton::clicked, this, &OptionsDialog::cmdBrowseSCRDir_Click);
    connect(Command1, &QPushButton::clicked, this, &OptionsDialog::Command1_Click);
    // eventFilter() gets the events of these two controls before the controls do, which spares a
    // subclass for each. An event it answers with true never reaches the control.
    tbSwitches->installEventFilter(this);
    chkResourcesStarved->installEventFilter(this);
    // A value pasted with its line end stays one line in the settings and the batch script.
    ui::keepOneLine(this);
}

// The controls and button groups need no delete here: they are children of the dialog, directly or
// through their page, and go with it.
OptionsDialog::~OptionsDialog() = default;

// The page is built without a parent and returned to the constructor, which hands it to the tab
// widget. Its frames stand from top to bottom in the order they are added to v.
QWidget* OptionsDialog::buildConfigTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* compat = frame("frameCompatibility", QStringLiteral("Compatibility"));
    chkLT = checkBox("chkLT", QStringLiteral("AutoCAD LT (No Lisp)"));
    (new QVBoxLayout(compat))->addWidget(chkLT);
    v->addWidget(compat);

    frameAutoCADEXE = frame("frameAutoCADEXE", QStringLiteral("AutoCAD Executable Location"));
    tbAutoCadEXE = named(new QLineEdit, "tbAutoCadEXE");
    tbAutoCadEXE->setToolTip(QStringLiteral("The path to your AutoCAD executable"));
    cmdBrowseAcadEXE = button("cmdBrowseAcadEXE", QStringLiteral("&Browse"));
    // The default button is the one Enter presses while no other push button has the focus, so
    // Enter in a path box browses instead of confirming the dialog.
    cmdBrowseAcadEXE->setDefault(true);
    auto* switchesLabel = named(
        new QLabel(QStringLiteral("Switches/Parameters (eg. /p \"f:\\extra\\acad_set\\ed-map.arg\")")), "lblSwitches");
    tbSwitches = named(new QLineEdit, "tbSwitches");
    // The caption has no & and so gives no shortcut; the link still tells accessibility tools
    // which box the label describes.
    switchesLabel->setBuddy(tbSwitches);
    auto* acad = new QGridLayout(frameAutoCADEXE);
    acad->addWidget(tbAutoCadEXE, 0, 0);
    acad->addWidget(cmdBrowseAcadEXE, 0, 1);
    acad->addWidget(switchesLabel, 1, 0, 1, 2);
    acad->addWidget(tbSwitches, 2, 0, 1, 2);
    // This has to wait until the grid has made the boxes, the button and the label children of the
    // frame. Called earlier, makeBold() would find no children to reset and they would all inherit
    // the bold font.
    makeBold(frameAutoCADEXE);
    v->addWidget(frameAutoCADEXE);

    auto* scripts = frame("frameUserScripts", QStringLiteral("Location of User Scripts"));
    optScriptDirDefault[0] =
        named(new QRadioButton(QStringLiteral("Default /SCRIPTS/ directory.")), "optScriptDirDefault", 0);
    optScriptDirDefault[1] = named(new QRadioButton(QStringLiteral("Other")), "optScriptDirDefault", 1);
    tbScriptDir = named(new QLineEdit, "tbScriptDir");
    cmdBrowseSCRIPTSDir = button("cmdBrowseSCRIPTSDir", QStringLiteral("Brow&se"));
    // The group keeps the two radios exclusive and gives each a number equal to its array index.
    // Neither is checked yet, so checkedId() is -1 until one is selected.
    m_scriptDirGroup = new QButtonGroup(this);
    m_scriptDirGroup->addButton(optScriptDirDefault[0], 0);
    m_scriptDirGroup->addButton(optScriptDirDefault[1], 1);
    auto* sg = new QGridLayout(scripts);
    sg->addWidget(optScriptDirDefault[0], 0, 0, 1, 3);
    sg->addWidget(optScriptDirDefault[1], 1, 0);
    sg->addWidget(tbScriptDir, 1, 1);
    sg->addWidget(cmdBrowseSCRIPTSDir, 1, 2);
    // Spare width goes to the path box, while the radio and the browse button keep their natural
    // size.
    sg->setColumnStretch(1, 1);
    v->addWidget(scripts);

    auto* output = frame("frameOutput", QStringLiteral("Brixondel Script Output (C:\\AutoCAD\\SUPPORT\\ recommended)"));
    optNormalOutputPath = named(new QRadioButton(QStringLiteral("Batch Script Output Path")), "optNormalOutputPath");
    makeBold(optNormalOutputPath);
    Text1 = named(new QLineEdit, "Text1");
    Text1->setToolTip(QStringLiteral("C:\\PROGRAM FILES\\AUTOCAD\\SUPPORT\\BRIXONDEL.SCR (Recommended)"));
    cmdBrowseSCRDir = button("cmdBrowseSCRDir", QStringLiteral("B&rowse"));
    optAltOutputPath =
        named(new QRadioButton(QStringLiteral("Alternate Batch Script Output (eg: N:\\SCRIPTS\\brixondel.scr)")),
              "optAltOutputPath");
    tbAltOutput = named(new QLineEdit, "tbAltOutput");
    tbAltOutput->setToolTip(QStringLiteral("Alternate output path (Possibly a Network drive)"));
    m_outputGroup = new QButtonGroup(this);
    // The ids run against the order on screen: the upper radio is 1 and the lower one 0. Code that
    // uses checkedId() has to go by these numbers and not by the row.
    m_outputGroup->addButton(optNormalOutputPath, 1);
    m_outputGroup->addButton(optAltOutputPath, 0);
    auto* og = new QGridLayout(output);
    og->addWidget(optNormalOutputPath, 0, 0, 1, 2);
    og->addWidget(Text1, 1, 0);
    og->addWidget(cmdBrowseSCRDir, 1, 1);
    og->addWidget(optAltOutputPath, 2, 0, 1, 2);
    og->addWidget(tbAltOutput, 3, 0, 1, 2);
    v->addWidget(output);

    auto* editor = frame("frameTextEditor", QStringLiteral("Text Editor (Example: NOTEPAD.EXE)"));
    Text2 = named(new QLineEdit, "Text2");
    Text2->setToolTip(QStringLiteral("NOTEPAD.EXE (Recomended as it is in the path)"));
    // The four browse buttons of this page differ only in their shortcut letter, B, S, R and W, so
    // Alt reaches each of them directly.
    Command1 = button("Command1", QStringLiteral("Bro&wse"));
    auto* eg = new QHBoxLayout(editor);
    eg->addWidget(Text2, 1);
    eg->addWidget(Command1);
    v->addWidget(editor);

    // The tab widget is as tall as its tallest page. The stretch takes up what is left over, so
    // the frames stay together at the top instead of spreading out.
    v->addStretch();
    return page;
}

QWidget* OptionsDialog::buildPrefsTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* load = frame("frameLoad", QStringLiteral("To Load Drawings"));
    optLoadOpen[0] = named(new QRadioButton(QStringLiteral("Use \"OPEN...\" (with DBMOD)")), "optLoadOpen", 0);
    optLoadOpen[1] = named(new QRadioButton(QStringLiteral("Use \"RECOVER...\" (with DBMOD)")), "optLoadOpen", 1);
    optLoadOpen[2] = named(new QRadioButton(QStringLiteral("Other")), "optLoadOpen", 2);
    optLoadOpen[3] = named(new QRadioButton(QStringLiteral("Use Tessel")), "optLoadOpen", 3);
    tbOpenOther = named(new QLineEdit, "tbOpenOther");
    // The link target is only a token. QLabel opens no links by itself unless told to, so a click
    // just emits linkActivated, which goes to Label8_Click.
    Label8 = named(new QLabel(QStringLiteral("<a href=\"tessel\">(what is this?)</a>")), "Label8");
    Label8->setTextFormat(Qt::RichText);
    Label8->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label8, &QLabel::linkActivated, this, &OptionsDialog::Label8_Click);
    m_loadOpenGroup = new QButtonGroup(this);
    auto* lg = new QGridLayout(load);
    // Index, button id and grid row are the same number here. That is why the text box goes into
    // row 2, beside "Other", and the link into row 3, beside "Use Tessel".
    for (int i = 0; i < 4; ++i) {
        m_loadOpenGroup->addButton(optLoadOpen[i], i);
        lg->addWidget(optLoadOpen[i], i, 0);
    }
    lg->addWidget(tbOpenOther, 2, 1);
    lg->addWidget(Label8, 3, 1);
    lg->setColumnStretch(1, 1);
    v->addWidget(load);

    auto* warn = frame("frameWarnings", QStringLiteral("Display Syntax Warnings"));
    chkWarnDoubleSpace =
        checkBox("chkWarnDoubleSpace", QStringLiteral("Warn when a \"Double Space\" exists in user script."));
    chkWarnDoubleSpace->setToolTip(QStringLiteral("This option will enable a simple check on your script, and display "
                                                  "any potential problems, when you attempt to \"create\" it."));
    chkWarnBlankLine = checkBox("chkWarnBlankLine", QStringLiteral("Warn when \"Blank Line\" exists in user script."));
    chkWarnSpaceInBlank =
        checkBox("chkWarnSpaceInBlank", QStringLiteral("Warn when a \"Space\" on a blank line exists in user script."));
    chkWarnLineEndsWithSpace =
        checkBox("chkWarnLineEndsWithSpace", QStringLiteral("Warn when line ends with \"Space\" in user script."));
    chkWarnFolderNotExist =
        checkBox("chkWarnFolderNotExist",
                 QStringLiteral("Warn when referencing a folder in the output script that doesn't exist."));
    chkVerifyFilesInQueue =
        checkBox("chkVerifyFilesInQueue",
                 QStringLiteral("Warn (with options) when a file in the Queue is Read-Only, or does not exist."));
    chkScanForRogueTags =
        checkBox("chkScanForRogueTags", QStringLiteral("Warn when PROJECT TAGs were not replaced in output script."));
    chkResourcesStarved = checkBox("chkResourcesStarved", kResourceCaption);
    // The box is a child of the check box and is in no layout, so it lies over the caption and has
    // no useful position until placeResourceFileLimit() gives it one. A click on it goes to the
    // box and does not tick the check box.
    tbResourceFileLimit = named(new QLineEdit(chkResourcesStarved), "tbResourceFileLimit");
    tbResourceFileLimit->setAlignment(Qt::AlignRight);
    // Letters and a minus sign cannot be typed. An empty box counts as unfinished input, not as
    // wrong, so the validator does not prevent it.
    tbResourceFileLimit->setValidator(new QIntValidator(0, 32767, tbResourceFileLimit));
    // The check box does not count a child outside a layout in its own size. Without this minimum,
    // a 24 pixel high box on an 18 pixel high row would be cut off.
    chkResourcesStarved->setMinimumHeight(tbResourceFileLimit->sizeHint().height());
    chkWarnLTLisp = checkBox("chkWarnLTLisp", QStringLiteral("Warn when attempting to use Lisp with LT."));
    auto* wv = new QVBoxLayout(warn);
    // The order of this list is the order on the page, whatever the order of creation above.
    for (QCheckBox* c :
         {chkWarnDoubleSpace, chkWarnBlankLine, chkWarnSpaceInBlank, chkWarnLineEndsWithSpace, chkWarnFolderNotExist,
          chkVerifyFilesInQueue, chkScanForRogueTags, chkResourcesStarved, chkWarnLTLisp})
        wv->addWidget(c);
    v->addWidget(warn);

    auto* delay = frame("frameDelay", QStringLiteral("When \"Delay\" Checkbox Enabled"));
    auto* delayLabel = named(new QLabel(QStringLiteral(" Delay Value =")), "lblDelay");
    tbDelay = named(new QLineEdit, "tbDelay");
    tbDelay->setMaximumWidth(90);
    delayLabel->setBuddy(tbDelay);
    auto* dh = new QHBoxLayout(delay);
    dh->addWidget(delayLabel);
    dh->addWidget(tbDelay);
    dh->addWidget(named(new QLabel(QStringLiteral("(milliseconds)")), "lblMilliseconds"));
    dh->addStretch();
    v->addWidget(delay);

    auto* fav = frame("frameFavorites", QStringLiteral("Favorites"));
    chkFavorites = checkBox("chkFavorites", QStringLiteral("Automatically add Directory Names to \"Favorites\" List"));
    (new QVBoxLayout(fav))->addWidget(chkFavorites);
    v->addWidget(fav);

    v->addStretch();
    return page;
}

QWidget* OptionsDialog::buildGuiTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* preview = frame("framePreview", QStringLiteral("DWG Preview Window"));
    chkShowPreview = checkBox("chkShowPreview", QStringLiteral("Show Drawing Preview Window when program starts."));
    (new QVBoxLayout(preview))->addWidget(chkShowPreview);
    v->addWidget(preview);

    auto* sort = frame("frameAutoSort", QStringLiteral("Auto Sort Files in Queue"));
    chkAutoSortEnabled = checkBox("chkAutoSortEnabled", QStringLiteral("Enabled"));
    static const char* const sortCaptions[] = {"Standard - Ascending", "Standard - Descending",
                                               "\"Smart-Sort\" - Ascending", "\"Smart-Sort\" - Descending"};
    m_sortGroup = new QButtonGroup(this);
    auto* sv = new QVBoxLayout(sort);
    sv->addWidget(chkAutoSortEnabled);
    // The index serves as caption position, object name suffix and button id at once, so moving a
    // caption changes which number it stands for. The loop bound has to match the four captions.
    for (int i = 0; i < 4; ++i) {
        optSort[i] = named(new QRadioButton(QString::fromUtf8(sortCaptions[i])), "optSort", i);
        m_sortGroup->addButton(optSort[i], i);
        sv->addWidget(optSort[i]);
    }
    v->addWidget(sort);

    auto* meta = frame("frameMeta", QStringLiteral("META Commands"));
    chkMetaEnable = checkBox("chkMetaEnable", QStringLiteral("Enable \"META Commands\""));
    chkMetaImmediate = checkBox("chkMetaImmediate", QStringLiteral("Enable Live META Update"));
    auto* mv = new QVBoxLayout(meta);
    mv->addWidget(chkMetaEnable);
    mv->addWidget(chkMetaImmediate);
    mv->addWidget(named(new QLabel(QStringLiteral(" (Brixondel Interface will change as commands are typed)")),
                        "lblMetaImmediate"));
    v->addWidget(meta);

    auto* advanced = frame("frameAdvanced", QStringLiteral("Advanced"));
    chkAutoMinimize = checkBox("chkAutoMinimize", QStringLiteral("Minimize Brixondel after creating Batch Script."));
    Check1 = checkBox("Check1", QStringLiteral("Launch Batch Script in Text Editor when Created."));
    auto* av = new QVBoxLayout(advanced);
    av->addWidget(chkAutoMinimize);
    av->addWidget(Check1);
    v->addWidget(advanced);

    v->addStretch();
    return page;
}

QWidget* OptionsDialog::buildLogTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    chkEnableLogging = checkBox("chkEnableLogging", QStringLiteral("Enable Logging"));
    v->addWidget(chkEnableLogging);
    auto* note = named(new QLabel(QStringLiteral("Logging will create a file in the DATA directory called "
                                                 "\"brixondel.log\".")),
                       "lblLogNote");
    auto* warning = named(new QLabel(QStringLiteral("WARNING: Don't turn this feature on unless you would like to "
                                                    "record all your application settings and data each time a "
                                                    "script is created!")),
                          "lblLogWarning");
    // Without word wrap each text would ask for a single long line, and the fixed-size dialog
    // would grow to that width.
    for (QLabel* l : {note, warning}) {
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addStretch();
    return page;
}

QWidget* OptionsDialog::buildResetTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    cmdResetRegistry = button("cmdResetRegistry", QStringLiteral("Reset Entire Brixondel Registry (except user info)"));
    cmdResetQPPos = button("cmdResetQPPos", QStringLiteral("Reset Both QuickPicks Positions ONLY"));
    cmdResetSCREditPos = button("cmdResetSCREditPos", QStringLiteral("Reset Script Editor Box Position ONLY"));
    cmdResetAPPPos = button("cmdResetAPPPos", QStringLiteral("Reset Brixondel App Size/Pos ONLY"));
    cmdResetDWGPreviewPos = button("cmdResetDWGPreviewPos", QStringLiteral("Reset DWG Preview Size/Pos ONLY"));
    // The reset buttons are connected where they are made, unlike the browse buttons, which the
    // constructor connects.
    connect(cmdResetRegistry, &QPushButton::clicked, this, &OptionsDialog::cmdResetRegistry_Click);
    connect(cmdResetQPPos, &QPushButton::clicked, this, &OptionsDialog::cmdResetQPPos_Click);
    connect(cmdResetSCREditPos, &QPushButton::clicked, this, &OptionsDialog::cmdResetSCREditPos_Click);
    connect(cmdResetAPPPos, &QPushButton::clicked, this, &OptionsDialog::cmdResetAPPPos_Click);
    connect(cmdResetDWGPreviewPos, &QPushButton::clicked, this, &OptionsDialog::cmdResetDWGPreviewPos_Click);
    for (QPushButton* b :
         {cmdResetRegistry, cmdResetQPPos, cmdResetSCREditPos, cmdResetAPPPos, cmdResetDWGPreviewPos}) {
        v->addWidget(b);
    }
    v->addStretch();
    return page;
}

// Puts the file-limit box into the gap of the caption by measuring the text before it. The result
// holds only for the present font, style and height of the check box, so it has to be worked out
// again when one of them changes.
void OptionsDialog::placeResourceFileLimit() {
    QStyleOptionButton opt;
    opt.initFrom(chkResourcesStarved);
    opt.text = chkResourcesStarved->text();
    // The style tells where the caption begins, since the size of the tick mark and its distance
    // from the text differ between styles.
    const QRect label =
        chkResourcesStarved->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, chkResourcesStarved);
    const QFontMetrics fm(chkResourcesStarved->font());
    const int space = fm.horizontalAdvance(QLatin1Char(' '));
    // With the caption starting at 20, a prefix 200 pixels wide and a blank of 4, the box begins
    // at 20 + 200 + 4 = 224.
    const int left = label.left() + fm.horizontalAdvance(kResourcePrefix) + space;
    // One blank stays free on each side, so the box touches neither "than" nor "files.". With a
    // blank of 4 pixels this is 68 - 8 = 60.
    const int width = fm.horizontalAdvance(kResourceGap) - 2 * space;
    const int height = tbResourceFileLimit->sizeHint().height();
    // The coordinates are relative to the check box, the parent of the box. The height difference
    // is halved to centre it: 30 against 24 puts the top at 3.
    tbResourceFileLimit->setGeometry(left, (chkResourcesStarved->height() - height) / 2, width, height);
}

} // namespace options
