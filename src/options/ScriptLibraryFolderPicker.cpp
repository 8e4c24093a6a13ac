/*
 * Picks a folder and writes its path into the options' script library box, allowing OK only after
 * a folder change.
 */
#include "options/ScriptLibraryFolderPicker.h"

#include "options/OptionsDialog.h"
#include "ui/FolderList.h"

#include <QLineEdit>
#include <QPushButton>

namespace options {

ScriptLibraryFolderPicker::ScriptLibraryFolderPicker(OptionsDialog& options)
    : PathPickerDialog(options.host(), QStringLiteral("Select location for User Scripts"), FolderOnly, QString(),
                       &options),
      m_options(options) {
    setObjectName(QStringLiteral("ScriptLibraryFolderPicker"));
    // Must follow the base constructor, which creates the button; folderChanged() enables it, and
    // nothing here disables it again.
    okButton->setEnabled(false);
}

void ScriptLibraryFolderPicker::folderChanged() {
    okButton->setEnabled(true);
}

void ScriptLibraryFolderPicker::takePath() {
    m_options.scriptLibraryFolderEdit->setText(folderList->path());
    hide();
}

} // namespace options
