/*
 * Stands in for the shell in tests: each override appends one Call to calls and returns a result
 * field that the test may change beforehand. The list keeps the order of requests across all kinds
 * and is never emptied here, so a test that reuses the object clears it itself. Unless changed,
 * the results report success.
 */
#pragma once

#include "platform/Shell.h"

#include <QList>
#include <QString>

// A Shell that starts nothing and records every request. The results it gives are set by the test.
class RecordingShell : public platform::Shell {
public:
    struct Call {
        QString kind; // "start", "direct", "open", "url", "folder", "file"
        QString target;
        QString parameters;
        QString workingDir;
        // Requests that take no window mode record Normal, and text they lack is left empty.
        platform::WindowMode mode = platform::WindowMode::Normal;
    };

    bool startResult = true;
    bool directResult = true;
    platform::FileError openResult = platform::FileError::None;
    // Shared by openUrl, openFolder and showFile, so these cannot be given different results at
    // once.
    bool otherResult = true;
    QList<Call> calls;

    bool startProgram(const QString& program, const QString& parameters, const QString& workingDir,
                      platform::WindowMode mode) override {
        calls.append({QStringLiteral("start"), program, parameters, workingDir, mode});
        return startResult;
    }
    bool runDirect(const QString& commandLine, platform::WindowMode mode) override {
        // The command line is kept whole in target, not split into program and parameters.
        calls.append({QStringLiteral("direct"), commandLine, QString(), QString(), mode});
        return directResult;
    }
    platform::FileError openDocument(const QString& path, const QString& workingDir) override {
        calls.append({QStringLiteral("open"), path, QString(), workingDir, platform::WindowMode::Normal});
        return openResult;
    }
    bool openUrl(const QString& url) override {
        calls.append({QStringLiteral("url"), url, QString(), QString(), platform::WindowMode::Normal});
        return otherResult;
    }
    bool openFolder(const QString& folder) override {
        calls.append({QStringLiteral("folder"), folder, QString(), QString(), platform::WindowMode::Normal});
        return otherResult;
    }
    bool showFile(const QString& file) override {
        calls.append({QStringLiteral("file"), file, QString(), QString(), platform::WindowMode::Normal});
        return otherResult;
    }
};
