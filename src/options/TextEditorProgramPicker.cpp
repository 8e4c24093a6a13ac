#include "options/TextEditorProgramPicker.h"

#include "options/OptionsDialog.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/FileList.h"

#include <QLineEdit>

namespace options {

TextEditorProgramPicker::TextEditorProgramPicker(OptionsDialog& options)
    : PathPickerDialog(options.host(), QStringLiteral("Select Text Editor EXE"), WithFiles | WithExplorer,
                       platform::fs::programPattern(), &options),
      m_options(options) {
    setObjectName(QStringLiteral("TextEditorProgramPicker"));
    connect(File1, &ui::FileList::fileActivated, this, &TextEditorProgramPicker::cmdOK_Click);
}

void TextEditorProgramPicker::cmdOK_Click() {
    // Without a program picked there is nothing to take; the picker stays. Where the list shows
    // every file, a document picked by mistake would leave an editor that cannot be started.
    const QString name = File1->focusedFileName();
    if (name.isEmpty() || !platform::fs::isProgramFile(platform::path::join(File1->path(), name)))
        return;
    m_options.Text2->setText(platform::path::join(File1->path(), name));
    hide();
}

} // namespace options
