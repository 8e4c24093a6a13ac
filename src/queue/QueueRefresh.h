#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace queue {

// What the queue refresh looks at.
struct QueueRefreshInput {
    QStringList queue;
    qsizetype selected = 0;       // selected entries of the queue
    qsizetype fileListCount = 0;  // files the file selector's list shows
    bool userScriptEmpty = true;  // the user script has no text
    bool readOnlyChecked = false; // the named library script is marked read-only
};

// The refresh's verdict on what the user can do now, each capability for the buttons and menu
// entries that offer it (the menu bar's and the popup's where both have one, the "&All" copies
// for the copies of all entries); an unset one means this refresh leaves them as they were.
struct QueueRefresh {
    // What a selection of entries allows.
    std::optional<bool> canRemoveSelection;       // "<-- Remove"
    std::optional<bool> canCopySelection;         // the "&Selected" copy menu
    std::optional<bool> canCopySelectedPaths;     // Selected > "&Path(s) and Filename(s)"
    std::optional<bool> canGoToEntryFolder;       // "<- &Goto Dir"
    std::optional<bool> canExploreEntryFolder;    // "&Open Explorer in Directory"
    std::optional<bool> canOpenSelection;         // "&Open Selected File(s)"
    std::optional<bool> canSkipPastSelection;     // "S&kip Past Selected File"
    std::optional<bool> canRemoveSelectedEntries; // Remove > "&Selected Files"

    // What entries in the queue allow.
    std::optional<bool> canClearQueue; // "Clear All"
    std::optional<bool> canVerifyFiles;
    std::optional<bool> canRemoveEntries; // the popup's Remove menu
    std::optional<bool> canReportDwgVersions;
    std::optional<bool> canRemoveDuplicates;
    std::optional<bool> canSort;       // the two Sort menus
    std::optional<bool> canSmartSort;  // their Smart-Sort entries
    std::optional<bool> canReverse;    // their Reverse entries
    std::optional<bool> canChangeCase; // the Change Case menu and its entries
    std::optional<bool> canChangeTextSize;
    std::optional<bool> canCheckFiles;    // the File System Checks menu
    std::optional<bool> canCopyAllPaths;  // All > "&Paths and Filenames"
    std::optional<bool> canCopyAllNames;  // All > "&Filenames With Extension", "Filenames &Without Extension"
    std::optional<bool> canCopy;          // "&Copy to Clipboard"
    std::optional<bool> canCreateScript;  // "&Create Batch Script"
    std::optional<bool> canCreateAndRun;  // "Create && &RUN Batch Script"
    std::optional<bool> canPickFromQueue; // "Quic&kQueue"
    std::optional<bool> canRenameFiles;   // Tools > "&File Renamer"

    // What the file selector allows.
    std::optional<bool> canAddAll;      // "Add All"
    std::optional<bool> canAddSelected; // "Add -->"

    // What the user script allows.
    std::optional<bool> canSaveScript;   // "&Save"
    std::optional<bool> canDeleteScript; // "&Delete"

    std::optional<bool> canCombineTextFiles; // Tools > "Combine &Text Files"

    QString queueCountCaption; // "Queue = " and the number of entries
};

// The refresh as a pure function: its steps in their order, a later step overriding an earlier
// one.
QueueRefresh refreshQueue(const QueueRefreshInput& in);

// Applies one verdict to a button or menu entry: enables or disables it, or leaves it as it is
// when the refresh leaves it.
template <typename Item> void applyVerdict(Item* item, const std::optional<bool>& on) {
    if (item && on)
        item->setEnabled(*on);
}

} // namespace queue
