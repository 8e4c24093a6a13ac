/*
 * Tests the favourites list of folders and the list of drawing-name filters, both kept as plain
 * string lists that the calling code owns and passes by reference. The add functions edit the list
 * and return whether anything was added; the load and save functions move it between memory and a
 * CRLF text file under DATA. Cleaning and choosing may ask before they remove something, so those
 * tests script the answers first and look at the list afterwards.
 */
#include "queue/DwgFilters.h"
#include "queue/Favorites.h"
#include "queue/QueueOps.h"

#include "QueuePaths.h"
#include "ScriptedDialogs.h"
#include "TestAppDir.h"

#include <QDir>
#include <QTest>

using namespace queue;

class tst_Favorites : public QObject {
    Q_OBJECT

private slots:
    void addFavorite() {
        using queuepath::absolute;
        QStringList favs;
        QVERIFY(queue::addFavorite(favs, absolute("/jobs/b")));
        QVERIFY(queue::addFavorite(favs, absolute("/Jobs/A/")));
        QVERIFY(!queue::addFavorite(favs, absolute("/jobs/b/"))); // already there
        QVERIFY(!queue::addFavorite(favs, absolute("/JOBS/B")));  // the same folder in another case
        QVERIFY(!queue::addFavorite(favs, QString()));
        QVERIFY(queue::addFavorite(favs, absolute("/")));
        // The list stays sorted whatever the order of adding, and a folder given without a
        // trailing separator is stored with one: /jobs/b went in first and comes out last as
        // /jobs/b/.
        QCOMPARE(favs, (QStringList{absolute("/"), absolute("/Jobs/A/"), absolute("/jobs/b/")}));
    }

    void saveAndLoad() {
        TestAppDir app;
        const QString file = favoritesFile(app.dirs());
        QVERIFY(file.endsWith(queuepath::under("DATA", "Favorites.dat")));
        QCOMPARE(loadFavorites(file), QStringList{}); // missing: empty
        app.write("DATA/Favorites.dat", "/z/\r\n/B/\r\n/a/\r\n");
        const QStringList favs = loadFavorites(file);
        // Loading sorts without regard to case: a plain character sort would put /B/ before /a/.
        QCOMPARE(favs, (QStringList{"/a/", "/B/", "/z/"}));
        QCOMPARE(saveFavorites(file, favs), platform::FileError::None);
        QCOMPARE(app.read("DATA/Favorites.dat"), QByteArray("/a/\r\n/B/\r\n/z/\r\n"));
    }

    void cleanDeadPaths() {
        TestAppDir app;
        const QString alive = platform::path::withSeparator(app.dirs().data());
        const QString gone = queuepath::absolute("/gone/one/"), goneToo = queuepath::absolute("/gone/two/");
        QStringList favs{gone, alive, goneToo};
        ScriptedDialogs dialogs;
        // Dead entries are asked about from the end of the list, so the first question names
        // goneToo at index 2. Going backwards, a removal does not shift the entries still to be
        // visited. No keeps goneToo, Yes then drops gone at index 0, and the existing folder
        // between them stays.
        dialogs.expect("Sure?", platform::Answer::No,
                       goneToo + QStringLiteral("\r\nNo longer exists... Would you like to remove it from your "
                                                "Favorites list?"));
        dialogs.expect("Sure?", platform::Answer::Yes);
        queue::cleanDeadPaths(favs, dialogs);
        QCOMPARE(favs, (QStringList{alive, goneToo}));
        QCOMPARE(dialogs.shown().first().icon, platform::Icon::Question);
    }

    void chooseFavorite() {
        TestAppDir app;
        const QString alive = platform::path::withSeparator(app.dirs().data());
        QStringList favs{queuepath::absolute("/gone/"), alive, queuepath::absolute("/gone/too/")};
        ScriptedDialogs dialogs;
        // The number is the current row and the flags mark the selected rows, one flag for each
        // entry.
        FavoriteChoice c = queue::chooseFavorite(favs, 1, {false, true, false}, dialogs);
        QVERIFY(c.accepted);
        QCOMPARE(c.folder, alive);
#ifdef Q_OS_WIN
        QCOMPARE(c.drive, alive.left(3)); // the temporary folder's drive, "C:\"
#else
        QCOMPARE(c.drive, QStringLiteral("/"));
#endif

        const QString oops =
            " The Directory you selected was renamed or deleted... Would you like to remove it from the list?";
        dialogs.expect("Oops", platform::Answer::No, oops);
        // Row 0 does not exist on disk, so the choice is refused either way; the answer decides
        // only whether the selected rows 0 and 2 stay in the list.
        QVERIFY(!queue::chooseFavorite(favs, 0, {true, false, true}, dialogs).accepted);
        QCOMPARE(favs.size(), 3);
        dialogs.expect("Oops", platform::Answer::Yes, oops);
        QVERIFY(!queue::chooseFavorite(favs, 0, {true, false, true}, dialogs).accepted);
        QCOMPARE(favs, QStringList{alive}); // every selected one goes
    }

    void dwgFilters() {
        TestAppDir app;
        const QString shared = dwgFilterFile(app.dirs(), "kim", false);
        const QString personal = dwgFilterFile(app.dirs(), "kim", true);
        QVERIFY(shared.endsWith(queuepath::under("DATA", "DWGFilter.DAT")));
        QVERIFY(personal.endsWith(queuepath::under("DATA", "kim-DWGFilter.DAT")));

        QCOMPARE(loadDwgFilters(personal), QStringList{});
        QVERIFY(QFile::exists(personal)); // a missing file is created empty
        QCOMPARE(app.read("DATA/kim-DWGFilter.DAT"), QByteArray());

        app.write("DATA/DWGFilter.DAT", "b*.dwg\r\n*.DWG\r\n");
        QStringList filters = loadDwgFilters(shared);
        QCOMPARE(filters, (QStringList{"*.DWG", "b*.dwg"}));
        QVERIFY(addDwgFilter(filters, "*.dwg")); // case counts
        QVERIFY(!addDwgFilter(filters, "*.DWG"));
        QVERIFY(!addDwgFilter(filters, QString()));
        QVERIFY(addDwgFilter(filters, "a?.dwg"));
        QCOMPARE(filters, (QStringList{"*.DWG", "*.dwg", "a?.dwg", "b*.dwg"}));
        // Flags go by index, so the third one removes a?.dwg. There are three flags for four
        // filters, and the entry past the end of the flags stays.
        removeSelected(filters, {false, false, true});
        QCOMPARE(saveDwgFilters(shared, filters), platform::FileError::None);
        QCOMPARE(app.read("DATA/DWGFilter.DAT"), QByteArray("*.DWG\r\n*.dwg\r\nb*.dwg\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_Favorites)
#include "tst_Favorites.moc"
