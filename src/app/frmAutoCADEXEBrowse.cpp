/*
 * Keeps OK in step with the file picked in File1 and, on OK, puts the program's path into the
 * options window's tbAutoCadEXE. A Yes to the question asked next also fills that window's Text1.
 * The window works directly on the frmOptions given to its constructor, which must outlive it.
 */
#include "app/frmAutoCADEXEBrowse.h"

#include "app/OptionsHost.h"
#include "app/Services.h"
#include "app/Version.h"
#include "app/frmOptions.h"
#include "ui/Dialogs.h"
#include "ui/FileList.h"
#include "ui/FileSystem.h"
#include "ui/Paths.h"

#include <QLineEdit>
#include <QPushButton>

namespace app {

frmAutoCADEXEBrowse::frmAutoCADEXEBrowse(frmOptions& options)
    : PickerWindow(options.host(), QStringLiteral("Select AutoCAD EXE"), WithFiles, ui::fs::programPattern(), &options),
      m_options(options) {
    setObjectName(QStringLiteral("frmAutoCADEXEBrowse"));
    cmdOK->setEnabled(false);
    connect(File1, &ui::FileList::fileClicked, this, &frmAutoCADEXEBrowse::File1_Click);
}

// Only a program can be taken; a new folder has no file picked yet.
void frmAutoCADEXEBrowse::File1_Click(const QString& name) {
    cmdOK->setEnabled(!name.isEmpty() && ui::fs::isProgramFile(ui::path::join(File1->path(), name)));
}

void frmAutoCADEXEBrowse::folderChanged() {
    // A program picked in the previous folder no longer counts, so OK waits for a new click.
    cmdOK->setEnabled(false);
}

void frmAutoCADEXEBrowse::cmdOK_Click() {
    // The focused file is tested afresh; without a program the window stays open and nothing
    // changes.
    const QString name = File1->focusedFileName();
    if (name.isEmpty() || !ui::fs::isProgramFile(ui::path::join(File1->path(), name)))
        return;
    const QString folder = File1->path();
    m_options.tbAutoCadEXE->setText(ui::path::join(folder, name));
    const ui::Answer a = host().services().dialogs->ask(
        QStringLiteral("Would you like your \"Batch Script Output Path (brixondel.scr)\" location set automatically?"),
        kProductName, ui::Buttons::YesNo, ui::Icon::Warning);
    if (a == ui::Answer::Yes)
        m_options.Text1->setText(
            ui::path::join(ui::path::join(folder, QStringLiteral("SUPPORT")), QStringLiteral("brixondel.scr")));
    hide();
}

} // namespace app
