/*
 * Picks a folder and writes its path into the options' tbScriptDir, with OK held back until
 * folderChanged() runs.
 */
#include "options/frmBrowseSCRIPSDir.h"

#include "options/frmOptions.h"
#include "ui/FolderList.h"

#include <QLineEdit>
#include <QPushButton>

namespace options {

frmBrowseSCRIPSDir::frmBrowseSCRIPSDir(frmOptions& options)
    : PickerWindow(options.host(), QStringLiteral("Select location for User Scripts"), FolderOnly, QString(), &options),
      m_options(options) {
    setObjectName(QStringLiteral("frmBrowseSCRIPSDir"));
    // Once enabled by folderChanged(), the button is not disabled again here, even after hiding.
    cmdOK->setEnabled(false);
}

void frmBrowseSCRIPSDir::folderChanged() {
    cmdOK->setEnabled(true);
}

void frmBrowseSCRIPSDir::cmdOK_Click() {
    m_options.tbScriptDir->setText(Dir1->path());
    hide();
}

} // namespace options
