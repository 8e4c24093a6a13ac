/*
 * Gives tests one typed lookup function per named object of the main window, so that menuFile(w)
 * yields a QMenu pointer. A macro writes these functions; each passes its argument through
 * windowOf, which reduces a reference, raw pointer or unique_ptr to a plain QObject reference, and
 * then calls findControl to search the window's children. Nothing is cached, so each call searches
 * again and sees the window as it is at that moment. The pointers returned are not the caller's to
 * delete: the objects belong to the window's tree and go with it.
 */
#pragma once

// The main window's controls, menus and menu entries as the tests reach them: by the object names
// the window gives them, as a user finds them by their captions. Each lookup is named as the object
// it finds; a name the window does not have ends the test at once.

#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <memory>

// findChild searches the whole tree below the window, not just direct children, and matches both
// the name and the type. An object with the right name but another class therefore counts as not
// found, while a class derived from T is accepted. The type match relies on Qt's meta-object, so T
// needs its own Q_OBJECT. The window itself is not part of the search.
template <typename T> T* findControl(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    // qFatal ends the whole test program, so the test functions after this one do not run either.
    // A QVERIFY would not do here: on failure it returns without a value, and this function has to
    // return a pointer. Callers can use the result without a null check.
    if (!found)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The three overloads let a test pass its window in whatever form it holds it. They only pass on a
// reference, so the window must outlive the call.
inline const QObject& windowOf(const QObject& w) {
    return w;
}
// Dereferences without a check, so the pointer must not be null.
inline const QObject& windowOf(const QObject* w) {
    return *w;
}
// A unique_ptr does not turn into a raw pointer by itself, so it needs its own overload. This is
// the form in which MainWindowFixture holds its window, and it lets a test pass the fixture's w
// directly. W must be a complete type derived from QObject, and the pointer must be set.
template <typename W> const QObject& windowOf(const std::unique_ptr<W>& w) {
    return *w;
}

// The one token becomes both the function's name and, through #name, the string searched for, so
// the two cannot drift apart. MAIN_WINDOW_CONTROL(QMenu, menuFile) makes menuFile(window), which
// returns findControl<QMenu>(windowOf(window), "menuFile"). As templates, the functions can sit in
// a header that several source files include without clashing at link time.
#define MAIN_WINDOW_CONTROL(Type, name)                                                                                \
    template <typename W> Type* name(const W& window) {                                                                \
        return findControl<Type>(windowOf(window), QStringLiteral(#name));                                             \
    }

// An entry must repeat the object name exactly, upper and lower case included, and give the
// object's class or a base of it. A wrong entry still compiles and shows up only when a test calls
// that function. Menus are looked up as QMenu, while their entries, separators among them, are
// QAction. Each name becomes a function at global scope, so it must not clash with another global
// name in a test, and a local variable of the same name hides it.
MAIN_WINDOW_CONTROL(QGroupBox, fileSelectorGroup)
MAIN_WINDOW_CONTROL(QPushButton, wideBrowserButton)
MAIN_WINDOW_CONTROL(QPushButton, favoritesButton)
MAIN_WINDOW_CONTROL(QPushButton, addFavoriteButton)
MAIN_WINDOW_CONTROL(ui::DriveList, driveList)
MAIN_WINDOW_CONTROL(ui::FolderList, folderList)
MAIN_WINDOW_CONTROL(QSplitter, folderFilesSplitter)
MAIN_WINDOW_CONTROL(QPushButton, drawingFiltersButton)
MAIN_WINDOW_CONTROL(QLineEdit, drawingFilterEdit)
MAIN_WINDOW_CONTROL(ui::FileList, drawingFileList)
MAIN_WINDOW_CONTROL(QPushButton, quickPickButton)
MAIN_WINDOW_CONTROL(QPushButton, exploreFolderButton)
MAIN_WINDOW_CONTROL(QTabWidget, mainTabs)
MAIN_WINDOW_CONTROL(QPlainTextEdit, userScriptEdit)
MAIN_WINDOW_CONTROL(QPushButton, clearScriptButton)
MAIN_WINDOW_CONTROL(QPushButton, undoScriptButton)
MAIN_WINDOW_CONTROL(QPushButton, openScriptEditorButton)
MAIN_WINDOW_CONTROL(QCheckBox, appendPickedScriptCheckBox)
MAIN_WINDOW_CONTROL(QGroupBox, scriptLibraryGroup)
MAIN_WINDOW_CONTROL(QListWidget, scriptLibraryList)
MAIN_WINDOW_CONTROL(QLabel, scriptNameLabel)
MAIN_WINDOW_CONTROL(QLineEdit, scriptNameEdit)
MAIN_WINDOW_CONTROL(QPushButton, saveScriptButton)
MAIN_WINDOW_CONTROL(QPushButton, deleteScriptButton)
MAIN_WINDOW_CONTROL(QCheckBox, scriptReadOnlyCheckBox)
MAIN_WINDOW_CONTROL(QPushButton, browseScriptsButton)
MAIN_WINDOW_CONTROL(QLineEdit, scriptFilterEdit)
MAIN_WINDOW_CONTROL(QPushButton, scriptFiltersButton)
MAIN_WINDOW_CONTROL(QCheckBox, drawingFolderScriptsCheckBox)
MAIN_WINDOW_CONTROL(QPlainTextEdit, preBatchEdit)
MAIN_WINDOW_CONTROL(QPlainTextEdit, preScriptEdit)
MAIN_WINDOW_CONTROL(QPlainTextEdit, postScriptEdit)
MAIN_WINDOW_CONTROL(QPlainTextEdit, postBatchEdit)
MAIN_WINDOW_CONTROL(QPushButton, sdiTemplateButton)
MAIN_WINDOW_CONTROL(QPushButton, closeTemplateButton)
MAIN_WINDOW_CONTROL(QPushButton, clearCommandBoxesButton)
MAIN_WINDOW_CONTROL(QPushButton, largerEditorButton)
MAIN_WINDOW_CONTROL(QLineEdit, outputPrefixEdit)
MAIN_WINDOW_CONTROL(QLineEdit, outputSuffixEdit)
MAIN_WINDOW_CONTROL(QComboBox, outputFormatCombo)
MAIN_WINDOW_CONTROL(QRadioButton, sameFolderRadio)
MAIN_WINDOW_CONTROL(QRadioButton, otherFolderRadio)
MAIN_WINDOW_CONTROL(QLineEdit, outputFolderEdit)
MAIN_WINDOW_CONTROL(QPushButton, browseOutputFolderButton)
MAIN_WINDOW_CONTROL(QCheckBox, overwriteExistingCheckBox)
MAIN_WINDOW_CONTROL(QCheckBox, debugCommentsCheckBox)
MAIN_WINDOW_CONTROL(QCheckBox, statusBarProgressCheckBox)
MAIN_WINDOW_CONTROL(QLineEdit, exampleOutputNameEdit)
MAIN_WINDOW_CONTROL(QSplitter, tabsQueueSplitter)
MAIN_WINDOW_CONTROL(QPushButton, addAllButton)
MAIN_WINDOW_CONTROL(QPushButton, addFolderTreeButton)
MAIN_WINDOW_CONTROL(QPushButton, addSelectedButton)
MAIN_WINDOW_CONTROL(QPushButton, removeSelectedButton)
MAIN_WINDOW_CONTROL(QPushButton, clearQueueButton)
MAIN_WINDOW_CONTROL(QPushButton, fileListsButton)
MAIN_WINDOW_CONTROL(QGroupBox, runOptionsGroup)
MAIN_WINDOW_CONTROL(QCheckBox, saveAsCheckBox)
MAIN_WINDOW_CONTROL(QCheckBox, delayCheckBox)
MAIN_WINDOW_CONTROL(QCheckBox, testRunCheckBox)
MAIN_WINDOW_CONTROL(QPushButton, previewButton)
MAIN_WINDOW_CONTROL(QListView, queueView)
MAIN_WINDOW_CONTROL(QLabel, queueCountLabel)
MAIN_WINDOW_CONTROL(QLabel, processedCountLabel)
MAIN_WINDOW_CONTROL(QLabel, statusLabel)
MAIN_WINDOW_CONTROL(QPushButton, createScriptButton)
MAIN_WINDOW_CONTROL(QPushButton, createAndRunButton)
MAIN_WINDOW_CONTROL(QPushButton, queueQuickPickButton)
MAIN_WINDOW_CONTROL(QGroupBox, userSetGroup)
MAIN_WINDOW_CONTROL(QGroupBox, simpleScriptGroup)
MAIN_WINDOW_CONTROL(QLineEdit, simpleScriptFilterEdit)
MAIN_WINDOW_CONTROL(QPushButton, simpleScriptFiltersButton)
MAIN_WINDOW_CONTROL(ui::FileList, simpleScriptList)
MAIN_WINDOW_CONTROL(QMenu, menuFile)
MAIN_WINDOW_CONTROL(QMenu, menuQueue)
MAIN_WINDOW_CONTROL(QMenu, menuQueueSort)
MAIN_WINDOW_CONTROL(QAction, actionRemoveDuplicates)
MAIN_WINDOW_CONTROL(QAction, actionVerifyFiles)
MAIN_WINDOW_CONTROL(QAction, actionViewBatchScript)
MAIN_WINDOW_CONTROL(QAction, actionCreateScriptElsewhere)
MAIN_WINDOW_CONTROL(QMenu, menuScript)
MAIN_WINDOW_CONTROL(QAction, actionCheckSyntax)
MAIN_WINDOW_CONTROL(QMenu, menuTools)
MAIN_WINDOW_CONTROL(QAction, actionNightRun)
MAIN_WINDOW_CONTROL(QAction, actionOptions)
MAIN_WINDOW_CONTROL(QAction, actionSaveSettingsNow)
MAIN_WINDOW_CONTROL(QAction, actionExit)
MAIN_WINDOW_CONTROL(QMenu, queueContextMenu)
MAIN_WINDOW_CONTROL(QAction, actionOpenSelected)
MAIN_WINDOW_CONTROL(QAction, actionSkipPastSelected)
MAIN_WINDOW_CONTROL(QMenu, menuPopupSort)
MAIN_WINDOW_CONTROL(QAction, actionPopupSortAscending)
MAIN_WINDOW_CONTROL(QAction, actionPopupSortDescending)
MAIN_WINDOW_CONTROL(QAction, actionPopupSmartSort)
MAIN_WINDOW_CONTROL(QAction, actionPopupReverseOrder)
MAIN_WINDOW_CONTROL(QAction, actionSortAscending)
MAIN_WINDOW_CONTROL(QAction, actionSortDescending)
MAIN_WINDOW_CONTROL(QAction, actionSmartSort)
MAIN_WINDOW_CONTROL(QAction, actionReverseOrder)
MAIN_WINDOW_CONTROL(QMenu, menuQueueTextSize)
MAIN_WINDOW_CONTROL(QAction, actionQueueTextLarger)
MAIN_WINDOW_CONTROL(QAction, actionQueueTextSmaller)
MAIN_WINDOW_CONTROL(QMenu, menuChangeCase)
MAIN_WINDOW_CONTROL(QAction, actionUpperCase)
MAIN_WINDOW_CONTROL(QAction, actionLowerCase)
MAIN_WINDOW_CONTROL(QMenu, menuRemove)
MAIN_WINDOW_CONTROL(QAction, actionRemoveSelected)
MAIN_WINDOW_CONTROL(QAction, actionRemoveUnselected)
MAIN_WINDOW_CONTROL(QAction, actionGoToFolder)
MAIN_WINDOW_CONTROL(QAction, actionExploreFolder)
MAIN_WINDOW_CONTROL(QMenu, menuFileSystemChecks)
MAIN_WINDOW_CONTROL(QAction, actionPopupRemoveDuplicates)
MAIN_WINDOW_CONTROL(QAction, actionPopupVerifyFiles)
MAIN_WINDOW_CONTROL(QMenu, menuCopy)
MAIN_WINDOW_CONTROL(QMenu, menuCopyAll)
MAIN_WINDOW_CONTROL(QAction, actionCopyAllPaths)
MAIN_WINDOW_CONTROL(QAction, actionCopyAllNames)
MAIN_WINDOW_CONTROL(QAction, actionCopyAllBaseNames)
MAIN_WINDOW_CONTROL(QAction, actionCopyAllCommaSeparated)
MAIN_WINDOW_CONTROL(QMenu, menuCopySelected)
MAIN_WINDOW_CONTROL(QAction, actionCopySelectedPaths)
MAIN_WINDOW_CONTROL(QAction, actionCopySelectedNames)
MAIN_WINDOW_CONTROL(QAction, actionCopySelectedBaseNames)
MAIN_WINDOW_CONTROL(QAction, actionCopySelectedCommaSeparated)
MAIN_WINDOW_CONTROL(QAction, actionUserTagManager)
MAIN_WINDOW_CONTROL(QMenu, menuHelp)
MAIN_WINDOW_CONTROL(QAction, actionTutorials)
MAIN_WINDOW_CONTROL(QAction, actionOnlineHelp)
MAIN_WINDOW_CONTROL(QAction, actionForum)
MAIN_WINDOW_CONTROL(QAction, actionHomepage)
MAIN_WINDOW_CONTROL(QAction, actionShowTips)
MAIN_WINDOW_CONTROL(QAction, actionAbout)
MAIN_WINDOW_CONTROL(QAction, actionFileLists)
MAIN_WINDOW_CONTROL(QAction, actionProjectTagManager)
MAIN_WINDOW_CONTROL(QAction, actionReportDwgVersions)
MAIN_WINDOW_CONTROL(QAction, actionPopupReportDwgVersions)
MAIN_WINDOW_CONTROL(QAction, actionFindByDwgVersion)
MAIN_WINDOW_CONTROL(QAction, actionCaptureCommands)
MAIN_WINDOW_CONTROL(QAction, actionFileRenamer)
MAIN_WINDOW_CONTROL(QAction, actionCombineTextFiles)
MAIN_WINDOW_CONTROL(QMenu, menuWizards)
MAIN_WINDOW_CONTROL(QAction, actionTitleBlockWizard)
MAIN_WINDOW_CONTROL(QAction, actionLayoutWizard)
MAIN_WINDOW_CONTROL(QAction, actionReplaceTextWizard)
MAIN_WINDOW_CONTROL(QAction, actionLogTextWizard)
MAIN_WINDOW_CONTROL(QAction, actionReportLimitsWizard)
MAIN_WINDOW_CONTROL(QAction, actionMtextReplaceWizard)
MAIN_WINDOW_CONTROL(QAction, actionPurgeWizard)
MAIN_WINDOW_CONTROL(QAction, actionPageSetupImportWizard)
MAIN_WINDOW_CONTROL(QAction, actionResetSystemVariables)
MAIN_WINDOW_CONTROL(QAction, actionScriptEditor)
MAIN_WINDOW_CONTROL(QAction, actionScriptBrowser)
MAIN_WINDOW_CONTROL(QAction, separatorBeforeTagManagers)
MAIN_WINDOW_CONTROL(QAction, separatorAfterTagManagers)
MAIN_WINDOW_CONTROL(QAction, separatorBeforeOptions)
MAIN_WINDOW_CONTROL(QAction, separatorBeforeSyntaxCheck)

#undef MAIN_WINDOW_CONTROL

// User set n, 0 to 4.
template <typename W> QRadioButton* userSetRadio(const W& window, int n) {
    // The name is built at run time, which the macro cannot do: n = 2 looks for "userSetRadio2".
    // The number is not checked here; one without a matching button ends the test in findControl.
    return findControl<QRadioButton>(windowOf(window), QStringLiteral("userSetRadio%1").arg(n));
}
