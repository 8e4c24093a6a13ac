#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace queue {

// What the queue refresh (subUpdate_Queue) looks at.
struct QueueRefreshInput {
    QStringList queue;
    qsizetype selected = 0;       // selected entries of the queue
    qsizetype fileListCount = 0;  // files the file selector's list shows
    bool userScriptEmpty = true;  // Text1
    bool readOnlyChecked = false; // chkReadOnly
};

// The refresh's verdict: for every control and menu item it touches, whether it is enabled; an
// unset flag means this refresh leaves the item as it was. Items the main window has under
// other names: mnuSmartSort and mnuSmartSort2 are the main menu's and the popup's Smart-Sort,
// mnuReverseOrder stands for both Reverse items, the mnuCopyAll... items are the "&All" copies.
struct QueueRefresh {
    // The selection.
    std::optional<bool> cmdRemoveDwg;           // "<-- Remove"
    std::optional<bool> mnuSelected;            // the "&Selected" copy menu
    std::optional<bool> mnuCopySelectedtoClip;  // Selected > "&Path(s) and Filename(s)"
    std::optional<bool> mnuGotoDir;             // "<- &Goto Dir"
    std::optional<bool> mnuOpenDirInExplorer;   // "&Open Explorer in Directory"
    std::optional<bool> mnuOpen;                // "&Open Selected File(s)"
    std::optional<bool> mnuSkip;                // "S&kip Past Selected File"
    std::optional<bool> mnuRemoveSelectedFiles; // Remove > "&Selected Files"

    // The queue having entries.
    std::optional<bool> cmdRemoveAllDwg; // "Clear All"
    std::optional<bool> mnuVerifyFiles2;
    std::optional<bool> mnuVerifyFilesInQueue;
    std::optional<bool> mnuRemove;
    std::optional<bool> mnuReportDWGVersions;
    std::optional<bool> mnuReportDWGVersion;
    std::optional<bool> mnuRemoveDuplicates;
    std::optional<bool> mnuRemoveDuplicates2;
    std::optional<bool> mnuSort;
    std::optional<bool> mnuSort2;
    std::optional<bool> mnuSmartSort;
    std::optional<bool> mnuSmartSort2;
    std::optional<bool> mnuCase;
    std::optional<bool> mnuFont;
    std::optional<bool> mnuReverseOrder;
    std::optional<bool> mnuQueueUpperCase;
    std::optional<bool> mnuQueueLowerCase;
    std::optional<bool> mnuFileSystemChecks;
    std::optional<bool> mnuCopyAllPaths;      // All > "&Paths and Filenames"
    std::optional<bool> mnuCopyAllNamesExt;   // All > "&Filenames With Extension"
    std::optional<bool> mnuCopyAllNamesNoExt; // All > "Filenames &Without Extension"
    std::optional<bool> mnuCopy;              // "&Copy to Clipboard"
    std::optional<bool> Command1_Compile;     // "&Create Batch Script"
    std::optional<bool> cmdCreateAndRun;      // "Create && &RUN Batch Script"
    std::optional<bool> cmdQueueQuickPick;    // "Quic&kQueue"
    std::optional<bool> mnuFileRenamer;       // Tools > "&File Renamer"

    // The file selector.
    std::optional<bool> cmdAddAll; // "Add All"
    std::optional<bool> cmdAddDwg; // "Add -->"

    // The user script.
    std::optional<bool> cmdSAVESCR;   // "&Save"
    std::optional<bool> cmdDeleteSCR; // "&Delete"

    std::optional<bool> mnuCombineTextFiles; // Tools > "Combine &Text Files"

    QString lblFilesInQueue; // "Queue = " and the number of entries
};

// subUpdate_Queue as a pure function: its steps in their order, a later step overriding an
// earlier one.
QueueRefresh refreshQueue(const QueueRefreshInput& in);

} // namespace queue
