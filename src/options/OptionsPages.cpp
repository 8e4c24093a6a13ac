/*
 * Creates the controls of the options window, arranges them on five tabs with an OK button below,
 * and keeps pointers to them in the members of OptionsPages. buildPages() is the way in: it runs
 * the tab builders in tab order and then lays out the dialog it was given, which ends up owning
 * the widgets. No signal is connected and no setting is read here, so both are left to the code
 * that calls it, once the members are set. placeOpenManyLimit() stands apart, because it needs
 * finished controls and depends on their current size and font.
 */
#include "options/OptionsPages.h"

#include "ui/Named.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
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

// The radio button of a row, named for its place in the row.
QRadioButton* radio(const char* row, int index, const QString& caption) {
    // The index follows the row name directly, so the third auto-sort radio is "autoSortRadio2".
    // The caller still has to put the button into a group and a layout.
    return named(new QRadioButton(caption), QLatin1String(row) + QString::number(index));
}

// Like its neighbours, this returns a widget that has no parent yet; adding it to a layout on a
// frame or page is what gives it an owner.
QCheckBox* checkBox(const char* name, const QString& caption) {
    return named(new QCheckBox(caption), name);
}

QPushButton* button(const char* name, const QString& caption) {
    return named(new QPushButton(caption), name);
}

// The frame starts without a layout. The callers construct one on it, and what they add there
// becomes a child of the frame.
QGroupBox* frame(const char* name, const QString& caption) {
    return named(new QGroupBox(caption), name);
}

// A bold caption on a frame or a button without making everything inside it bold.
void makeBold(QWidget* w) {
    // Changing w's font reaches every child that has no font of its own, so setting it alone would
    // turn the whole content of a frame bold.
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    // Only children that exist by now are found, which makes the time of the call matter: fill the
    // frame first, then make it bold.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // What is read here is the bold font just inherited. Once set on the child with a normal
        // weight, it takes precedence over the parent's.
        QFont normal = child->font();
        normal.setBold(false);
        child->setFont(normal);
    }
}

// The caption of warnOpeningManyCheckBox: the file-limit box stands in the gap of blanks.
const QString kOpenManyPrefix = QStringLiteral("Warn when attempting to open more than");
// The blanks are counted in the check box's own font, so the gap and the box in it grow with the
// font. More blanks here give a wider box with no change to placeOpenManyLimit().
const QString kOpenManyGap = QString(17, QLatin1Char(' '));
// The caption has to begin with exactly the prefix and the gap, because placeOpenManyLimit()
// measures those two and not the caption itself.
const QString kOpenManyCaption = kOpenManyPrefix + kOpenManyGap + QStringLiteral("files.");

} // namespace

// Meant to run once for a dialog that has no layout yet, and before anything uses the control
// members. The dialog is passed in because OptionsPages is inherited beside QDialog and cannot act
// as a parent itself.
void OptionsPages::buildPages(QDialog* dialog) {
    // Three of the builders take the dialog as the parent for their button groups; the Log and
    // Reset pages have no radios and do without it.
    optionTabs = named(new QTabWidget, "optionTabs");
    optionTabs->addTab(buildConfigTab(dialog), QStringLiteral("Config"));
    optionTabs->addTab(buildPrefsTab(dialog), QStringLiteral("Prefs"));
    optionTabs->addTab(buildGuiTab(dialog), QStringLiteral("GUI"));
    optionTabs->addTab(buildLogTab(), QStringLiteral("Log"));
    optionTabs->addTab(buildResetTab(), QStringLiteral("Reset"));

    // Created after the tabs and placed below them, so one OK button serves all pages.
    okButton = button("okButton", QStringLiteral("&OK"));

    // Constructing the layout on the dialog installs it there. It then adopts the tab widget and,
    // through the nested row, the OK button.
    auto* outer = new QVBoxLayout(dialog);
    outer->addWidget(optionTabs);
    auto* bottom = new QHBoxLayout;
    // The stretch stands before the button and pushes it to the right edge.
    bottom->addStretch();
    bottom->addWidget(okButton);
    outer->addLayout(bottom);
    // Ties the window to the size hint of its content, so it has no free resizing and follows by
    // itself when the content needs more or less room.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

// Lays out one frame for each path the program needs, below the compatibility box. The page has no
// parent when it is returned; addTab() in buildPages() adopts it.
QWidget* OptionsPages::buildConfigTab(QDialog* dialog) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* compat = frame("compatibilityGroup", QStringLiteral("Compatibility"));
    autoCadLtCheckBox = checkBox("autoCadLtCheckBox", QStringLiteral("AutoCAD LT (No Lisp)"));
    (new QVBoxLayout(compat))->addWidget(autoCadLtCheckBox);
    v->addWidget(compat);

    autoCadProgramGroup = frame("autoCadProgramGroup", QStringLiteral("AutoCAD Executable Location"));
    autoCadProgramEdit = named(new QLineEdit, "autoCadProgramEdit");
    autoCadProgramEdit->setToolTip(QStringLiteral("The path to your AutoCAD executable"));
    browseAutoCadButton = button("browseAutoCadButton", QStringLiteral("&Browse"));
    // Enter in one of the text boxes then presses this button and not OK, as long as no other push
    // button has the focus.
    browseAutoCadButton->setDefault(true);
    auto* switchesLabel =
        named(new QLabel(QStringLiteral("Switches/Parameters (eg. /p \"f:\\extra\\acad_set\\ed-map.arg\")")),
              "switchesLabel");
    switchesEdit = named(new QLineEdit, "switchesEdit");
    // Without an & in the caption the link gives no shortcut, but screen readers can still name
    // the box by its label.
    switchesLabel->setBuddy(switchesEdit);
    auto* acad = new QGridLayout(autoCadProgramGroup);
    acad->addWidget(autoCadProgramEdit, 0, 0);
    acad->addWidget(browseAutoCadButton, 0, 1);
    // The label and the switches box span both columns, so they use the full width under the path
    // box and its button.
    acad->addWidget(switchesLabel, 1, 0, 1, 2);
    acad->addWidget(switchesEdit, 2, 0, 1, 2);
    // Comes after the grid is filled, so that the boxes, the label and the button are already
    // children of the frame and get their normal weight back.
    makeBold(autoCadProgramGroup);
    v->addWidget(autoCadProgramGroup);

    auto* scripts = frame("scriptLibraryGroup", QStringLiteral("Location of User Scripts"));
    scriptFolderRadios[0] = radio("scriptFolderRadio", 0, QStringLiteral("Default /SCRIPTS/ directory."));
    scriptFolderRadios[1] = radio("scriptFolderRadio", 1, QStringLiteral("Other"));
    scriptLibraryFolderEdit = named(new QLineEdit, "scriptLibraryFolderEdit");
    browseScriptLibraryButton = button("browseScriptLibraryButton", QStringLiteral("Brow&se"));
    // The dialog owns the group, but the group does not own the radios, which belong to their
    // frame. Id 0 is the default folder and id 1 the other one, and checkedId() gives -1 as long
    // as neither is selected.
    m_scriptFolderGroup = new QButtonGroup(dialog);
    m_scriptFolderGroup->addButton(scriptFolderRadios[0], 0);
    m_scriptFolderGroup->addButton(scriptFolderRadios[1], 1);
    auto* sg = new QGridLayout(scripts);
    sg->addWidget(scriptFolderRadios[0], 0, 0, 1, 3);
    sg->addWidget(scriptFolderRadios[1], 1, 0);
    sg->addWidget(scriptLibraryFolderEdit, 1, 1);
    sg->addWidget(browseScriptLibraryButton, 1, 2);
    sg->setColumnStretch(1, 1);
    v->addWidget(scripts);

    auto* output =
        frame("batchScriptGroup", QStringLiteral("Brixondel Script Output (C:\\AutoCAD\\SUPPORT\\ recommended)"));
    defaultBatchScriptRadio =
        named(new QRadioButton(QStringLiteral("Batch Script Output Path")), "defaultBatchScriptRadio");
    // The radio has no child widgets, so here only its own caption becomes bold.
    makeBold(defaultBatchScriptRadio);
    defaultBatchScriptEdit = named(new QLineEdit, "defaultBatchScriptEdit");
    defaultBatchScriptEdit->setToolTip(
        QStringLiteral("C:\\PROGRAM FILES\\AUTOCAD\\SUPPORT\\BRIXONDEL.SCR (Recommended)"));
    browseBatchScriptFolderButton = button("browseBatchScriptFolderButton", QStringLiteral("B&rowse"));
    otherBatchScriptRadio =
        named(new QRadioButton(QStringLiteral("Alternate Batch Script Output (eg: N:\\SCRIPTS\\brixondel.scr)")),
              "otherBatchScriptRadio");
    otherBatchScriptEdit = named(new QLineEdit, "otherBatchScriptEdit");
    otherBatchScriptEdit->setToolTip(QStringLiteral("Alternate output path (Possibly a Network drive)"));
    m_outputGroup = new QButtonGroup(dialog);
    // Id 1 belongs to the first radio and id 0 to the second, the reverse of the row order and of
    // the script folder radios above. Swapping them would turn the meaning of checkedId() around.
    m_outputGroup->addButton(defaultBatchScriptRadio, 1);
    m_outputGroup->addButton(otherBatchScriptRadio, 0);
    auto* og = new QGridLayout(output);
    og->addWidget(defaultBatchScriptRadio, 0, 0, 1, 2);
    og->addWidget(defaultBatchScriptEdit, 1, 0);
    og->addWidget(browseBatchScriptFolderButton, 1, 1);
    og->addWidget(otherBatchScriptRadio, 2, 0, 1, 2);
    og->addWidget(otherBatchScriptEdit, 3, 0, 1, 2);
    v->addWidget(output);

    auto* editor = frame("textEditorGroup", QStringLiteral("Text Editor (Example: NOTEPAD.EXE)"));
    textEditorEdit = named(new QLineEdit, "textEditorEdit");
    textEditorEdit->setToolTip(QStringLiteral("NOTEPAD.EXE (Recomended as it is in the path)"));
    // Each browse button on this page has its own Alt letter: B, S, R and here W. A new button
    // needs one that is still free, and O is taken by OK.
    browseTextEditorButton = button("browseTextEditorButton", QStringLiteral("Bro&wse"));
    auto* eg = new QHBoxLayout(editor);
    eg->addWidget(textEditorEdit, 1);
    eg->addWidget(browseTextEditorButton);
    v->addWidget(editor);

    // Takes the height this page does not need when another tab is taller, which keeps the frames
    // at their natural height.
    v->addStretch();
    return page;
}

QWidget* OptionsPages::buildPrefsTab(QDialog* dialog) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* load = frame("openMethodGroup", QStringLiteral("To Load Drawings"));
    openMethodRadios[0] = radio("openMethodRadio", 0, QStringLiteral("Use \"OPEN...\" (with DBMOD)"));
    openMethodRadios[1] = radio("openMethodRadio", 1, QStringLiteral("Use \"RECOVER...\" (with DBMOD)"));
    openMethodRadios[2] = radio("openMethodRadio", 2, QStringLiteral("Other"));
    openMethodRadios[3] = radio("openMethodRadio", 3, QStringLiteral("Use Tessel"));
    otherOpenCommandEdit = named(new QLineEdit, "otherOpenCommandEdit");
    // The address is a plain word for the program and not a page to open. As QLabel does not
    // follow links by default, a click only emits linkActivated with "tessel".
    tesselInfoLabel = named(new QLabel(QStringLiteral("<a href=\"tessel\">(what is this?)</a>")), "tesselInfoLabel");
    tesselInfoLabel->setTextFormat(Qt::RichText);
    // The second flag lets the link be reached and followed from the keyboard as well as with the
    // mouse.
    tesselInfoLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_openMethodGroup = new QButtonGroup(dialog);
    auto* lg = new QGridLayout(load);
    // Each radio's index is also its id and its row, so openMethodRadios[2] sits in row 2, where
    // the command box is placed next to it, and index 3 shares its row with the info link.
    for (int i = 0; i < 4; ++i) {
        m_openMethodGroup->addButton(openMethodRadios[i], i);
        lg->addWidget(openMethodRadios[i], i, 0);
    }
    lg->addWidget(otherOpenCommandEdit, 2, 1);
    lg->addWidget(tesselInfoLabel, 3, 1);
    lg->setColumnStretch(1, 1);
    v->addWidget(load);

    auto* warn = frame("warningsGroup", QStringLiteral("Display Syntax Warnings"));
    warnDoubleSpaceCheckBox =
        checkBox("warnDoubleSpaceCheckBox", QStringLiteral("Warn when a \"Double Space\" exists in user script."));
    warnDoubleSpaceCheckBox->setToolTip(
        QStringLiteral("This option will enable a simple check on your script, and display "
                       "any potential problems, when you attempt to \"create\" it."));
    warnBlankLineCheckBox =
        checkBox("warnBlankLineCheckBox", QStringLiteral("Warn when \"Blank Line\" exists in user script."));
    warnSpaceInBlankCheckBox = checkBox("warnSpaceInBlankCheckBox",
                                        QStringLiteral("Warn when a \"Space\" on a blank line exists in user script."));
    warnTrailingSpaceCheckBox =
        checkBox("warnTrailingSpaceCheckBox", QStringLiteral("Warn when line ends with \"Space\" in user script."));
    warnMissingFoldersCheckBox =
        checkBox("warnMissingFoldersCheckBox",
                 QStringLiteral("Warn when referencing a folder in the output script that doesn't exist."));
    verifyFilesCheckBox =
        checkBox("verifyFilesCheckBox",
                 QStringLiteral("Warn (with options) when a file in the Queue is Read-Only, or does not exist."));
    warnUnreplacedTagsCheckBox = checkBox("warnUnreplacedTagsCheckBox",
                                          QStringLiteral("Warn when PROJECT TAGs were not replaced in output script."));
    warnOpeningManyCheckBox = checkBox("warnOpeningManyCheckBox", kOpenManyCaption);
    // Having the check box as parent puts the box on top of the caption and moves it along with
    // the check box. No layout manages it, so its geometry comes from placeOpenManyLimit() alone.
    openManyLimitEdit = named(new QLineEdit(warnOpeningManyCheckBox), "openManyLimitEdit");
    openManyLimitEdit->setAlignment(Qt::AlignRight);
    // The limits are inclusive, 0 and 32767. Clearing the box remains possible, since the
    // validator treats empty text as not yet complete. The validator is a child of the box and is
    // deleted with it.
    openManyLimitEdit->setValidator(new QIntValidator(0, 32767, openManyLimitEdit));
    // The size hint of a check box ignores such a child, so the row might come out lower than the
    // box and clip it. When the box is the taller one, the row grows to its height.
    warnOpeningManyCheckBox->setMinimumHeight(openManyLimitEdit->sizeHint().height());
    warnLispOnLtCheckBox =
        checkBox("warnLispOnLtCheckBox", QStringLiteral("Warn when attempting to use Lisp with LT."));
    auto* wv = new QVBoxLayout(warn);
    // Adding them in one loop fixes the order on the page, and warnOpeningManyCheckBox brings its
    // limit box along as a child.
    for (QCheckBox* c : {warnDoubleSpaceCheckBox, warnBlankLineCheckBox, warnSpaceInBlankCheckBox,
                         warnTrailingSpaceCheckBox, warnMissingFoldersCheckBox, verifyFilesCheckBox,
                         warnUnreplacedTagsCheckBox, warnOpeningManyCheckBox, warnLispOnLtCheckBox})
        wv->addWidget(c);
    v->addWidget(warn);

    auto* delay = frame("delayGroup", QStringLiteral("When \"Delay\" Checkbox Enabled"));
    auto* delayLabel = named(new QLabel(QStringLiteral(" Delay Value =")), "delayLabel");
    delayEdit = named(new QLineEdit, "delayEdit");
    // The maximum width and the stretch at the end of the row keep the box short and the unit
    // right behind it.
    delayEdit->setMaximumWidth(90);
    delayLabel->setBuddy(delayEdit);
    auto* dh = new QHBoxLayout(delay);
    dh->addWidget(delayLabel);
    dh->addWidget(delayEdit);
    dh->addWidget(named(new QLabel(QStringLiteral("(milliseconds)")), "millisecondsLabel"));
    dh->addStretch();
    v->addWidget(delay);

    auto* fav = frame("favoritesGroup", QStringLiteral("Favorites"));
    addToFavoritesCheckBox =
        checkBox("addToFavoritesCheckBox", QStringLiteral("Automatically add Directory Names to \"Favorites\" List"));
    (new QVBoxLayout(fav))->addWidget(addToFavoritesCheckBox);
    v->addWidget(fav);

    v->addStretch();
    return page;
}

QWidget* OptionsPages::buildGuiTab(QDialog* dialog) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* preview = frame("previewGroup", QStringLiteral("DWG Preview Window"));
    previewAtStartCheckBox =
        checkBox("previewAtStartCheckBox", QStringLiteral("Show Drawing Preview Window when program starts."));
    (new QVBoxLayout(preview))->addWidget(previewAtStartCheckBox);
    v->addWidget(preview);

    auto* sort = frame("autoSortGroup", QStringLiteral("Auto Sort Files in Queue"));
    autoSortCheckBox = checkBox("autoSortCheckBox", QStringLiteral("Enabled"));
    static const char* const sortCaptions[] = {"Standard - Ascending", "Standard - Descending",
                                               "\"Smart-Sort\" - Ascending", "\"Smart-Sort\" - Descending"};
    m_sortGroup = new QButtonGroup(dialog);
    auto* sv = new QVBoxLayout(sort);
    sv->addWidget(autoSortCheckBox);
    // One index links caption, radio and id: 2 is "Smart-Sort" ascending and 3 the same
    // descending. The captions have to keep this order as long as other code relies on the ids.
    for (int i = 0; i < 4; ++i) {
        autoSortRadios[i] = radio("autoSortRadio", i, QString::fromUtf8(sortCaptions[i]));
        m_sortGroup->addButton(autoSortRadios[i], i);
        sv->addWidget(autoSortRadios[i]);
    }
    v->addWidget(sort);

    auto* meta = frame("metaCommandsGroup", QStringLiteral("META Commands"));
    metaCommandsCheckBox = checkBox("metaCommandsCheckBox", QStringLiteral("Enable \"META Commands\""));
    liveMetaCheckBox = checkBox("liveMetaCheckBox", QStringLiteral("Enable Live META Update"));
    auto* mv = new QVBoxLayout(meta);
    mv->addWidget(metaCommandsCheckBox);
    mv->addWidget(liveMetaCheckBox);
    mv->addWidget(named(new QLabel(QStringLiteral(" (Brixondel Interface will change as commands are typed)")),
                        "liveMetaNoteLabel"));
    v->addWidget(meta);

    auto* advanced = frame("advancedGroup", QStringLiteral("Advanced"));
    minimizeAfterCreateCheckBox =
        checkBox("minimizeAfterCreateCheckBox", QStringLiteral("Minimize Brixondel after creating Batch Script."));
    openScriptAfterCreateCheckBox =
        checkBox("openScriptAfterCreateCheckBox", QStringLiteral("Launch Batch Script in Text Editor when Created."));
    auto* av = new QVBoxLayout(advanced);
    av->addWidget(minimizeAfterCreateCheckBox);
    av->addWidget(openScriptAfterCreateCheckBox);
    v->addWidget(advanced);

    v->addStretch();
    return page;
}

QWidget* OptionsPages::buildLogTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    runLogCheckBox = checkBox("runLogCheckBox", QStringLiteral("Enable Logging"));
    v->addWidget(runLogCheckBox);
    auto* note = named(new QLabel(QStringLiteral("Logging will create a file in the DATA directory called "
                                                 "\"brixondel.log\".")),
                       "logNoteLabel");
    auto* warning = named(new QLabel(QStringLiteral("WARNING: Don't turn this feature on unless you would like to "
                                                    "record all your application settings and data each time a "
                                                    "script is created!")),
                          "logWarningLabel");
    // Wrapping lets both texts fold into the width the other pages need, where a single line would
    // widen the whole dialog.
    for (QLabel* l : {note, warning}) {
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addStretch();
    return page;
}

QWidget* OptionsPages::buildResetTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    resetSettingsButton =
        button("resetSettingsButton", QStringLiteral("Reset Entire Brixondel Registry (except user info)"));
    resetQuickPicksButton = button("resetQuickPicksButton", QStringLiteral("Reset Both QuickPicks Positions ONLY"));
    resetScriptEditorButton =
        button("resetScriptEditorButton", QStringLiteral("Reset Script Editor Box Position ONLY"));
    resetMainWindowButton = button("resetMainWindowButton", QStringLiteral("Reset Brixondel App Size/Pos ONLY"));
    resetPreviewButton = button("resetPreviewButton", QStringLiteral("Reset DWG Preview Size/Pos ONLY"));
    // The list fixes the order from top to bottom. The buttons do nothing yet when they leave this
    // function, since their clicked signals have no receiver here.
    for (QPushButton* b : {resetSettingsButton, resetQuickPicksButton, resetScriptEditorButton, resetMainWindowButton,
                           resetPreviewButton}) {
        v->addWidget(b);
    }
    v->addStretch();
    return page;
}

// Moves the limit box over the blanks in the caption, measuring from the start of the text. It
// needs the check box at its final height and font, so a later change of either calls for another
// run.
void OptionsPages::placeOpenManyLimit() {
    QStyleOptionButton opt;
    // Takes the rectangle, font metrics and state from the live check box, so the style answers
    // for the control as it is now.
    opt.initFrom(warnOpeningManyCheckBox);
    opt.text = warnOpeningManyCheckBox->text();
    // Asking the style gives the area of the caption beside the tick mark, whose width is
    // different from one platform style to another.
    const QRect label =
        warnOpeningManyCheckBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, warnOpeningManyCheckBox);
    const QFontMetrics fm(warnOpeningManyCheckBox->font());
    const int space = fm.horizontalAdvance(QLatin1Char(' '));
    // Text start, then prefix, then one blank of distance: 18 + 210 + 5 = 233, if the text starts
    // at 18, the prefix takes 210 pixels and a blank 5.
    const int left = label.left() + fm.horizontalAdvance(kOpenManyPrefix) + space;
    // Taking off a blank at either end keeps the words clear of the frame of the box. At 5 pixels
    // a blank the gap is 85 and the box 75.
    const int width = fm.horizontalAdvance(kOpenManyGap) - 2 * space;
    const int height = openManyLimitEdit->sizeHint().height();
    // The position counts from the top left corner of the check box. In a row of 28 pixels a box
    // of 22 starts at (28 - 22) / 2 = 3, with the same space below.
    openManyLimitEdit->setGeometry(left, (warnOpeningManyCheckBox->height() - height) / 2, width, height);
}

} // namespace options
