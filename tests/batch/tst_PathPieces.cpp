/*
 * Checks the functions that cut a drawing path into folder, name, base name, parents, leading
 * parts and drive, and the one that finds a folder inside a script line. Qt Test runs a slot once
 * for each row of the slot with the same name plus _data, so both names of such a pair must change
 * together. One table serves six functions: a text column names the piece, and pieces() turns that
 * name into a call. Rows that depend on what counts as a full path are compiled per platform.
 */
#include "batch/PathPieces.h"

#include <QTest>

using namespace batch;

// Every piece over the same paths: a Windows drive path, a UNC path, a Linux path, names without
// a folder, and the placeholder the composer uses outside the drawing loop.
class tst_PathPieces : public QObject {
    Q_OBJECT

private slots:
    void pieces_data();
    void pieces();
    void driveSpec();
    void lineFolder_data();
    void lineFolder();
};

void tst_PathPieces::pieces_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("path");
    // The number of levels to climb or descend. Only GetPathUp and GetPathDown use it; rows for
    // the other pieces carry 0.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    const QString win = QStringLiteral("C:\\Projects\\1234\\Arch\\A-101.dwg");
    QTest::newRow("path") << "GetFilePath" << win << 0 << "C:\\Projects\\1234\\Arch\\";
    QTest::newRow("path, none") << "GetFilePath"
                                << "A-101.dwg" << 0 << "";
    QTest::newRow("base") << "GetFileBaseName" << win << 0 << "A-101";
    // The base name is the file name less its last four characters, whatever they are: "x.jpeg"
    // loses "jpeg" and keeps the dot.
    QTest::newRow("base, long extension") << "GetFileBaseName"
                                          << "C:\\x.jpeg" << 0 << "x.";
    // The same cut takes the four trailing blanks off the placeholder, which leaves "-INVALID-".
    QTest::newRow("base, no folder") << "GetFileBaseName"
                                     << "-INVALID-    " << 0 << "-INVALID-";
    QTest::newRow("base, four characters") << "GetFileBaseName"
                                           << "C:\\.dwg" << 0 << "";
    // A name shorter than the four characters to be cut gives an empty text.
    QTest::newRow("base, three characters") << "GetFileBaseName"
                                            << "dwg" << 0 << "";
    QTest::newRow("name") << "GetFileNameExt" << win << 0 << "A-101.dwg";
    QTest::newRow("name, none") << "GetFileNameExt"
                                << "A-101.dwg" << 0 << "A-101.dwg";
    // The last separator of either kind ends the folder, here the backslash after "x".
    QTest::newRow("name, mixed separators") << "GetFileNameExt"
                                            << "/home/x\\a.dwg" << 0 << "a.dwg";

    // Level 0 is the file's own folder and each further level drops one more. The path has four
    // separators, so level 3 ends at the first one; level 4 finds none left and still gives the
    // drive.
    const QStringList up{"C:\\Projects\\1234\\Arch\\", "C:\\Projects\\1234\\", "C:\\Projects\\", "C:\\", "C:\\"};
    for (int n = 0; n < up.size(); ++n)
        QTest::addRow("up %d", n) << "GetPathUp" << win << n << up[n];
    QTest::newRow("up 9") << "GetPathUp" << win << 9 << "C:\\";
    // With no separator left the result is the first three characters, which is a drive root for
    // "C:\" but "-IN" for the placeholder.
    QTest::newRow("up, placeholder") << "GetPathUp"
                                     << "-INVALID-    " << 1 << "-IN";
    // Level n ends after separator n + 1, counted from the left: level 1 ends after "Projects\".
    // Once the separators run out, at level 4 here, the whole path comes back, file name included.
    const QStringList down{"C:\\", "C:\\Projects\\", "C:\\Projects\\1234\\", "C:\\Projects\\1234\\Arch\\", win};
    for (int n = 0; n < down.size(); ++n)
        QTest::addRow("down %d", n) << "GetPathDown" << win << n << down[n];
    QTest::newRow("down 9") << "GetPathDown" << win << 9 << win;
    QTest::newRow("down, placeholder") << "GetPathDown"
                                       << "-INVALID-    " << 1 << "-INVALID-    ";
    QTest::newRow("drive") << "FileDrive" << win << 0 << "C:\\";

    const QString unc = QStringLiteral("\\\\server\\share\\dir\\x.dwg");
    // The drive is taken as three characters here too, so a UNC path gives its two backslashes and
    // the first letter of the server.
    QTest::newRow("UNC drive") << "FileDrive" << unc << 0 << "\\\\s";
    // Both leading backslashes count as separators, so level 1 ends right after the second and
    // level 2 after the server name.
    QTest::newRow("UNC down 1") << "GetPathDown" << unc << 1 << "\\\\";
    QTest::newRow("UNC down 2") << "GetPathDown" << unc << 2 << "\\\\server\\";
    // The path has five separators. Level 3 ends after the second, level 4 after the first, and
    // level 5 finds none and falls back to the first three characters.
    QTest::newRow("UNC up 3") << "GetPathUp" << unc << 3 << "\\\\";
    QTest::newRow("UNC up 4") << "GetPathUp" << unc << 4 << "\\";
    QTest::newRow("UNC up 5") << "GetPathUp" << unc << 5 << "\\\\s";

    // A drive path written with slashes, which Windows takes as separators too.
    const QString slashes = QStringLiteral("C:/Projects/Arch/A-101.dwg");
    QTest::newRow("slashes path") << "GetFilePath" << slashes << 0 << "C:/Projects/Arch/";
    QTest::newRow("slashes name") << "GetFileNameExt" << slashes << 0 << "A-101.dwg";
    QTest::newRow("slashes drive") << "FileDrive" << slashes << 0 << "C:/";
    QTest::newRow("slashes up 1") << "GetPathUp" << slashes << 1 << "C:/Projects/";
    QTest::newRow("slashes up 3") << "GetPathUp" << slashes << 3 << "C:/";
    QTest::newRow("slashes down 1") << "GetPathDown" << slashes << 1 << "C:/Projects/";

#ifndef Q_OS_WIN
    // A Linux path: the root stands where a Windows path has its drive. On Windows a path without
    // a drive or share is no full path, and the queue never holds one.
    const QString lin = QStringLiteral("/home/x/a.dwg");
    QTest::newRow("linux path") << "GetFilePath" << lin << 0 << "/home/x/";
    QTest::newRow("linux base") << "GetFileBaseName" << lin << 0 << "a";
    QTest::newRow("linux drive") << "FileDrive" << lin << 0 << "/";
    QTest::newRow("linux up 1") << "GetPathUp" << lin << 1 << "/home/";
    QTest::newRow("linux up 2") << "GetPathUp" << lin << 2 << "/";
    // Past the root the answer stays "/", not the first three characters "/ho" as the Windows rule
    // would give.
    QTest::newRow("linux up 3") << "GetPathUp" << lin << 3 << "/";
    QTest::newRow("linux down 1") << "GetPathDown" << lin << 1 << "/home/";
    QTest::newRow("linux down 2") << "GetPathDown" << lin << 2 << "/home/x/";
    QTest::newRow("linux down 3") << "GetPathDown" << lin << 3 << lin;
#endif
}

void tst_PathPieces::pieces() {
    QFETCH(QString, piece);
    QFETCH(QString, path);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QString got;
    // These names must match the piece column of pieces_data() letter for letter. A name that
    // matches no branch ends in the last one and is tested as fileDrive().
    if (piece == QLatin1String("GetFilePath"))
        got = folderOf(path);
    else if (piece == QLatin1String("GetFileBaseName"))
        got = fileBaseName(path);
    else if (piece == QLatin1String("GetFileNameExt"))
        got = fileNameWithExtension(path);
    else if (piece == QLatin1String("GetPathUp"))
        got = parentPath(path, n);
    else if (piece == QLatin1String("GetPathDown"))
        got = childPath(path, n);
    else
        got = fileDrive(path);
    QCOMPARE(got, expected);
}

void tst_PathPieces::driveSpec() {
    // The drive comes back without its separator, unlike fileDrive(), which gives "C:\". The
    // batch:: prefix is needed because the plain name would find this test slot first.
    QCOMPARE(batch::driveSpec(QStringLiteral("C:\\Jobs\\a.dwg")), std::optional<QString>(QStringLiteral("C:")));
    QCOMPARE(batch::driveSpec(QStringLiteral("C:/Jobs/a.dwg")), std::optional<QString>(QStringLiteral("C:")));
#ifndef Q_OS_WIN
    QCOMPARE(batch::driveSpec(QStringLiteral("/home/x/a.dwg")), std::optional<QString>(QStringLiteral("/")));
#endif
    // An empty path has no drive, which is told by an empty optional rather than an empty text.
    QCOMPARE(batch::driveSpec(QString()), std::nullopt);
}

void tst_PathPieces::lineFolder_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted drawing") << "\"C:\\Jobs\\Arch\\A-101.dwg\""
                                    << "C:\\Jobs\\Arch\\";
    // The path may stand in the middle of a line; the text before the drive letter and after the
    // last separator is left out.
    QTest::newRow("save-as line") << "_SAVEAS 2000 \"D:\\Out\\NEW-A-101.dwg\" Y"
                                  << "D:\\Out\\";
    QTest::newRow("drive root") << "(load \"C:\\x.lsp\")"
                                << "C:\\";
    // The slash of "/=" must not be taken for the start of a Linux path, nor the slashes of the
    // date in the next row.
    QTest::newRow("lisp form is no path") << "(if (/= (getvar \"DBMOD\") 0)(command \"_.OPEN\"))"
                                          << "";
    QTest::newRow("date is no path") << "-TEXT 12/21/03"
                                     << "";
    // A drive path needs a letter in front of the colon, and here the line starts with the colon
    // itself.
    QTest::newRow("colon with no drive letter before it") << ":\\Jobs\\A-101.dwg"
                                                          << "";
#ifdef Q_OS_WIN
    // The folder ends at its last separator, a slash as well as a backslash.
    QTest::newRow("drive path with slashes") << "\"C:/Jobs/Arch/A-101.dwg\""
                                             << "C:/Jobs/Arch/";
    // Here only a drive path names a folder: a path from the root of the current drive is none.
    QTest::newRow("root path names no folder") << "\"/home/x/a.dwg\""
                                               << "";
#else
    QTest::newRow("linux quoted") << "\"/home/x/a.dwg\""
                                  << "/home/x/";
    QTest::newRow("linux bare") << "/home/x/a.dwg"
                                << "/home/x/";
    // Without a drive path a colon is only a character: in a folder name or a remark before the path.
    QTest::newRow("linux colon in a folder") << "\"/home/x/10:30/a.dwg\""
                                             << "/home/x/10:30/";
    QTest::newRow("linux remark before the path") << "(princ \"Saved:\") \"/out/x/a.dwg\""
                                                  << "/out/x/";
#endif
}

void tst_PathPieces::lineFolder() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // Qualified for the same reason as in driveSpec(): the slot hides the function of that name.
    QCOMPARE(batch::lineFolder(line), expected);
}

QTEST_GUILESS_MAIN(tst_PathPieces)
#include "tst_PathPieces.moc"
