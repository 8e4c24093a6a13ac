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
    cmdOK->setEnabled(false);
}

void ScriptLibraryFolderPicker::folderChanged() {
    cmdOK->setEnabled(true);
}

void ScriptLibraryFolderPicker::cmdOK_Click() {
    m_options.tbScriptDir->setText(Dir1->path());
    hide();
}

} // namespace options
