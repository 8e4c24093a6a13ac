/*
 * Starts a helper program through QtShell and checks that its arguments arrive word for word, with
 * no shell acting on them. The helper runs detached and writes its working directory, then one
 * argument per line, to the file named after "args"; received() waits for that file and returns
 * its lines. The tests share one temporary folder, so each needs its own output and marker names:
 * a file left by an earlier test would be taken for the new answer.
 */
#include "PlatformHelpers.h"
#include "ScriptedDialogs.h"

#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "ui/QtShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The started helper writes what it received to a file, in UTF-8; the program is detached, so wait
// for it.
static QStringList received(const QString& file) {
    // On a timeout the text returned here makes the caller's comparison fail with a readable
    // reason.
    if (!QTest::qWaitFor([&] { return QFile::exists(file); }, 10000))
        return {QStringLiteral("<nothing arrived>")};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The newline after the last line leaves one empty entry behind, which is dropped. Only that
    // one goes, so an empty argument in the middle would still show.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class tst_QtShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentsArriveLiterally();
    void wholeLineRunsWithoutAShell();
    void quotedProgramWithBlanksThroughRunCommandLine();
    void missingProgramIsRefused();

private:
    QTemporaryDir m_dir;
    QString m_out;
};

// Qt Test runs this first and skips the tests if it fails, so a helper that was not built shows up
// here.
void tst_QtShell::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo(testHelper()).isExecutable());
}

void tst_QtShell::argumentsArriveLiterally() {
    // Text a shell would act on: command substitution, a command separator, a pipe, variables (a
    // POSIX shell's and cmd.exe's), cmd.exe's escape.
    const QString out = m_dir.filePath(QStringLiteral("args1.txt"));
    // Exists only if something ran the touch command in the parameters.
    const QString marker = m_dir.filePath(QStringLiteral("pwned"));
    // Double quotes group words and are removed; backquotes mean nothing, so "`touch %2`" splits
    // at its blank into two arguments. The marker stands there unquoted, which requires a
    // temporary path without blanks.
    const QString parameters = QStringLiteral("args \"%1\" \"a b\" ; \"$(touch %2)\" `touch %2` | $HOME > x & "
                                              "%PATH% ^x \"C:\\Jobs\\A 1.dwg\"")
                                   .arg(out, marker);
    ui::QtShell shell;
    QVERIFY(shell.startProgram(testHelper(), parameters, m_dir.path(), platform::WindowMode::Normal));
    const QStringList got = received(out);
    QCOMPARE(got.value(0), QDir::toNativeSeparators(m_dir.path())); // the working directory asked for
    QCOMPARE(got.mid(1), QStringList({"a b", ";", QStringLiteral("$(touch %1)").arg(marker), "`touch", marker + "`",
                                      "|", "$HOME", ">", "x", "&", "%PATH%", "^x", "C:\\Jobs\\A 1.dwg"}));
    // Checked after the output has arrived, when the program has surely run. The file x is what a
    // shell's "> x" would have made in the working directory, which is why that is set to the test
    // folder.
    QVERIFY(!QFile::exists(marker));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x"))));
}

void tst_QtShell::wholeLineRunsWithoutAShell() {
    const QString out = m_dir.filePath(QStringLiteral("args2.txt"));
    const QString marker = m_dir.filePath(QStringLiteral("pwned2"));
    ui::QtShell shell;
    // Only blanks outside quotes separate words, so "x;touch" stays one argument. The first word
    // is the program itself.
    QVERIFY(shell.runDirect(QStringLiteral("\"%1\" args \"%2\" x;touch %3 \"$(id)\"").arg(testHelper(), out, marker),
                            platform::WindowMode::Normal));
    QCOMPARE(received(out).mid(1), QStringList({"x;touch", marker, "$(id)"}));
    QVERIFY(!QFile::exists(marker));
}

void tst_QtShell::quotedProgramWithBlanksThroughRunCommandLine() {
    // AutoCAD lives under "Program Files": the quoted program, its folder as working directory.
    // Windows starts only what ends in ".exe" (it adds the ending to a name without one).
    const QString folder = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Program Files/Auto CAD")));
    QVERIFY(QDir().mkpath(folder));
    const QString ending = QFileInfo(testHelper()).suffix(); // "exe" on Windows, none elsewhere
    const QString program =
        platform::path::join(folder, ending.isEmpty() ? QStringLiteral("acad") : QStringLiteral("acad.") + ending);
    QVERIFY(QFile::copy(testHelper(), program));
    // The copy has to be executable to be started.
    QVERIFY(QFile::setPermissions(program, QFile::permissions(testHelper())));
    const QString out = m_dir.filePath(QStringLiteral("args3.txt"));
    ScriptedDialogs dialogs; // no box
    ui::QtShell shell;
    platform::runCommandLine(shell, dialogs,
                             QStringLiteral("\"%1\" args \"%2\" /b \"%3\"").arg(program, out, "C:\\s b.scr"),
                             platform::WindowMode::Normal, QStringLiteral("support@example.com"));
    // The whole list is compared, first line included: runCommandLine() has to take the working
    // directory from the program's own path.
    QCOMPARE(received(out), QStringList({folder, "/b", "C:\\s b.scr"}));
    QVERIFY(dialogs.shown().isEmpty());
}

// A failed start must be reported by the return value. Covered are a full path, a bare name, a
// whole line, an empty line and a folder that does not exist.
void tst_QtShell::missingProgramIsRefused() {
    ui::QtShell shell;
    const QString missing = m_dir.filePath(QStringLiteral("no-such-program"));
    QVERIFY(!shell.startProgram(missing, QStringLiteral("x"), QString(), platform::WindowMode::Normal));
    QVERIFY(!shell.startProgram(QStringLiteral("brixondel-no-such-program"), QString(), QString(),
                                platform::WindowMode::Normal));
    QVERIFY(!shell.runDirect(QStringLiteral("brixondel-no-such-program x"), platform::WindowMode::Normal));
    QVERIFY(!shell.runDirect(QString(), platform::WindowMode::Normal));
    QVERIFY(!shell.openFolder(m_dir.filePath(QStringLiteral("nofolder"))));
}

QTEST_MAIN(tst_QtShell)
#include "tst_QtShell.moc"
