#pragma once

#include "base/Services.h"

#include <QSignalBlocker>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace base {
struct Settings;
}

namespace queue {
struct QueueRefresh;
}

namespace app {

// The user script tab: the user script, which the batch script runs on every drawing, and the
// library of saved scripts beside it, with its filter, its name box and the buttons that save,
// delete and protect a script. What the user script means to the rest of the window (the Create
// buttons, the meta-commands) is told by signals.
class UserScriptPage : public QWidget {
    Q_OBJECT

public:
    UserScriptPage(const base::Services& services, base::Settings& settings, QWidget* parent = nullptr);

    // The user script with its lines joined by CR LF, as the batch script and the files get it.
    QString script() const;
    // The user script as the box holds it, its lines joined by bare line feeds.
    QString plainScript() const;
    bool hasScript() const;
    // Puts text in as an edit: the script counts as unsaved and the live update sees it.
    void setScript(const QString& text);
    // While the blocker lives, changes of the script are no edits: no unsaved mark, no live update,
    // no change of the Create buttons.
    [[nodiscard]] QSignalBlocker suspendEditTracking() const;

    QString scriptName() const;
    void setScriptName(const QString& name);
    void clearScriptName();

    // The library list shows the scripts of folder that match the filter.
    void setLibraryFolder(const QString& folder);
    void refreshLibrary();
    QString filterText() const;
    void setFilterText(const QString& text);

    // The library follows the drawings' folder.
    bool showsDrawingFolderScripts() const;
    // A picked script goes after the user script instead of in its place.
    bool appendsPickedScript() const;
    // The named script in the program's own library may not be changed.
    bool readOnlyChecked() const;

    void applyRefresh(const queue::QueueRefresh& r);

signals:
    // The user typed or something put a new script in.
    void scriptEdited();
    // A script of the library was loaded or appended (or the user kept the one shown).
    void libraryScriptPicked();
    // The script and its name were cleared.
    void scriptCleared();
    void readOnlyChanged();
    void drawingFolderScriptsToggled(bool on);
    void editorRequested();
    void browseRequested();
    // "Filter" beside the library list.
    void filtersRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildLibrary();
    void userScriptEdited();
    void loadLibraryScript();
    void saveScriptToLibrary();
    void deleteLibraryScript();
    void clearUserScript();
    void scriptNameEdited();
    void setScriptReadOnly();
    void scriptFilterChanged();

    base::Services m_services;
    base::Settings& m_settings;
    QString m_libraryFolder;
    // The controls, each with its name as its object name.
    struct Ui {
        QPlainTextEdit* userScriptEdit = nullptr;
        QPushButton* clearScriptButton = nullptr;
        QPushButton* undoScriptButton = nullptr;
        QPushButton* openScriptEditorButton = nullptr;
        QCheckBox* appendPickedScriptCheckBox = nullptr;
        QGroupBox* scriptLibraryGroup = nullptr;
        QPushButton* scriptFiltersButton = nullptr;
        QLineEdit* scriptFilterEdit = nullptr;
        QListWidget* scriptLibraryList = nullptr;
        QCheckBox* drawingFolderScriptsCheckBox = nullptr;
        QLabel* scriptNameLabel = nullptr;
        QLineEdit* scriptNameEdit = nullptr;
        QPushButton* saveScriptButton = nullptr;
        QPushButton* deleteScriptButton = nullptr;
        QCheckBox* scriptReadOnlyCheckBox = nullptr;
        QPushButton* browseScriptsButton = nullptr;
    } m_ui;
};

} // namespace app
