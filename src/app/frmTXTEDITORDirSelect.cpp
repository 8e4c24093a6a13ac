#include "app/frmTXTEDITORDirSelect.h"

#include "app/frmOptions.h"
#include "ui/FileList.h"
#include "ui/FileSystem.h"
#include "ui/Paths.h"

#include <QLineEdit>

namespace app {

frmTXTEDITORDirSelect::frmTXTEDITORDirSelect(frmOptions& options)
    : PickerWindow(options.host(), QStringLiteral("Select Text Editor EXE"), WithFiles | WithExplorer,
                   ui::fs::programPattern(), &options),
      m_options(options) {
    setObjectName(QStringLiteral("frmTXTEDITORDirSelect"));
    connect(File1, &ui::FileList::fileActivated, this, &frmTXTEDITORDirSelect::cmdOK_Click);
}

void frmTXTEDITORDirSelect::cmdOK_Click() {
    // Without a file picked there is nothing to take; the picker stays.
    const QString name = File1->focusedFileName();
    if (name.isEmpty())
        return;
    m_options.Text2->setText(ui::path::join(File1->path(), name));
    hide();
}

} // namespace app
