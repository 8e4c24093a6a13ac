/*
 * Stands in for the real shell during tests. Each override appends one Call to the shared list and
 * then returns a preset result, so a test sets the result fields first, triggers the code, and
 * then reads the list in the order the requests came.
 */
#pragma once

#include "ui/Shell.h"

#include <QList>
#include <QString>

// A Shell that starts nothing and records every request. The results it gives are set by the test.
class RecordingShell : public ui::Shell {
public:
    struct Call {
        QString kind; // "start", "direct", "open", "url", "folder", "file"
        QString target;
        QString parameters;
        QString workingDir;
        ui::WindowMode mode = ui::WindowMode::Normal;
    };

    bool startResult = true;
    bool directResult = true;
    ui::FileError openResult = ui::FileError::None;
    // Shared by openUrl, openFolder and showFile, so setting it to false makes all three report
    // failure.
    bool otherResult = true;
    QList<Call> calls;

    bool startProgram(const QString& program, const QString& parameters, const QString& workingDir,
                      ui::WindowMode mode) override {
        // Recorded before the result is given, so a start told to fail still leaves its entry.
        calls.append({QStringLiteral("start"), program, parameters, workingDir, mode});
        return startResult;
    }
    bool runDirect(const QString& commandLine, ui::WindowMode mode) override {
        // The command line is kept whole in target, not split; parameters and workingDir stay
        // empty.
        calls.append({QStringLiteral("direct"), commandLine, QString(), QString(), mode});
        return directResult;
    }
    ui::FileError openDocument(const QString& path, const QString& workingDir) override {
        calls.append({QStringLiteral("open"), path, QString(), workingDir, ui::WindowMode::Normal});
        return openResult;
    }
    bool openUrl(const QString& url) override {
        calls.append({QStringLiteral("url"), url, QString(), QString(), ui::WindowMode::Normal});
        return otherResult;
    }
    bool openFolder(const QString& folder) override {
        calls.append({QStringLiteral("folder"), folder, QString(), QString(), ui::WindowMode::Normal});
        return otherResult;
    }
    bool showFile(const QString& file) override {
        calls.append({QStringLiteral("file"), file, QString(), QString(), ui::WindowMode::Normal});
        return otherResult;
    }
};
