// Meta-commands: keywords in the user script (";TESTRUN=TRUE", ";SAVEAS.PREFIX="OLD-"", ";SORT.AUTO"
// and the rest) that set the batch options of the main window, load a tag template or sort the
// queue, read when a script is picked, after drawings were added and, with the live update, as the
// user types.

#include "app/MainWindow.h"
#include "base/Version.h"

#include "batch/MetaCommands.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <utility>

namespace app {

namespace {

// Sets the box; true when that changed it, so that its click behaviour follows as after a click.
bool setBox(QCheckBox* box, bool on) {
    if (box->isChecked() == on)
        return false;
    box->setChecked(on);
    return true;
}

// Leaves an unchanged box alone, so that its change handlers do not run for nothing on every
// keystroke of the live update.
void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

} // namespace

void MainWindow::ScanForMetaCommands(bool IncludeSort) {
    // A message box of a scan runs an event loop of its own, and the scan lets the window repaint:
    // the live update's timer may fire in either. Such a request must not start a second scan inside
    // this one: it is noted and answered once this scan is through, and only when it could change
    // anything (a pick that put its script into the editor is read once, not twice).
    if (m_metaScanning) {
        m_metaAgain = true;
        m_metaAgainWithSorts = m_metaAgainWithSorts || IncludeSort;
        return;
    }
    m_metaScanning = true;
    bool withSorts = IncludeSort;
    for (;;) {
        const QString script = Text1->toPlainText();
        for (const batch::MetaCommand& c : batch::parseMetaCommands(script, withSorts))
            applyMetaCommand(c);
        // Let the window repaint; keystrokes and clicks wait until the scan is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!std::exchange(m_metaAgain, false))
            break;
        const bool sorts = std::exchange(m_metaAgainWithSorts, false);
        if (Text1->toPlainText() == script && (!sorts || withSorts))
            break;
        withSorts = sorts;
    }
    m_metaScanning = false;
}

void MainWindow::applyMetaCommand(const batch::MetaCommand& command) {
    using batch::MetaKind;
    if (!command.error.isEmpty())
        m_services.dialogs->inform(command.error, base::kProductName);
    switch (command.kind) {
    case MetaKind::TestRunOn:
    case MetaKind::TestRunOff:
        if (setBox(chkTestRun, command.kind == MetaKind::TestRunOn))
            chkTestRun_Click();
        break;
    case MetaKind::DelayOn:
    case MetaKind::DelayOff:
        setBox(chkDelay, command.kind == MetaKind::DelayOn);
        break;
    case MetaKind::SaveAsOn:
    case MetaKind::SaveAsOff:
        if (setBox(chkSaveAS, command.kind == MetaKind::SaveAsOn))
            chkSaveAS_Click();
        break;
    case MetaKind::Prefix:
        setText(tbPrefix, command.value);
        break;
    case MetaKind::Suffix:
        setText(tbSuffix, command.value);
        break;
    case MetaKind::SameLocation:
        optOriginalLocation->setChecked(true);
        break;
    case MetaKind::ThisLocation:
        optSpecFolder->setChecked(true);
        setText(tbSpecFolder, command.value);
        break;
    case MetaKind::TagTemplate:
        // The loader looks the name up among the files of DATA only, and refuses a name with a
        // path separator in it, so a script cannot reach a file elsewhere.
        loadTagTemplate(command.value);
        break;
    case MetaKind::OverwriteOn:
    case MetaKind::OverwriteOff:
        setBox(chkOverwriteExistingFiles, command.kind == MetaKind::OverwriteOn);
        break;
    case MetaKind::SortAuto:
        PerformSort();
        break;
    case MetaKind::SortAscending:
        sortQueue(base::SortKind::Ascending, true);
        break;
    case MetaKind::SortDescending:
        sortQueue(base::SortKind::Descending, true);
        break;
    case MetaKind::SmartSortAscending:
        sortQueue(base::SortKind::Smart, true);
        break;
    case MetaKind::SmartSortDescending:
        sortQueue(base::SortKind::Smart, true);
        sortQueue(base::SortKind::Reverse, true);
        break;
    }
}

void MainWindow::runMetaScanWithSorts() {
    if (metaCommandsEnabled && metaCommandsLive)
        ScanForMetaCommands(true);
}

// The live update runs once the edit is complete and the event that made it has been handled: not
// inside the editor's own change signal, and once for a burst of edits (a paste, a wizard's
// text) rather than once per piece.
void MainWindow::scheduleLiveMetaScan() {
    if (!metaCommandsEnabled || !metaCommandsLive)
        return;
    if (!m_metaLive) {
        m_metaLive = new QTimer(this);
        m_metaLive->setSingleShot(true);
        m_metaLive->setInterval(0);
        connect(m_metaLive, &QTimer::timeout, this, [this] {
            if (metaCommandsEnabled && metaCommandsLive)
                ScanForMetaCommands(false);
        });
    }
    m_metaLive->start();
}

} // namespace app
