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
    connect(fileList, &ui::FileList::fileActivated, this, &TextEditorProgramPicker::takePath);
}

void TextEditorProgramPicker::takePath() {
    // Without a program picked there is nothing to take; the picker stays. Where the list shows
    // every file, a document picked by mistake would leave an editor that cannot be started.
    const QString name = fileList->focusedFileName();
    if (name.isEmpty() || !platform::fs::isProgramFile(platform::path::join(fileList->path(), name)))
        return;
    m_options.textEditorEdit->setText(platform::path::join(fileList->path(), name));
    hide();
}

} // namespace options
