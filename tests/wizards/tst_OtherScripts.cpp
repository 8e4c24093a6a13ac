/*
 * Checks the text builders behind the smaller wizards by calling them as plain functions, with no
 * window involved. The script builders take the script so far and return it with one block added,
 * so the tests pass in an empty or a filled script and compare the outcome line by line. The path
 * helpers take a folder and a file name, and what they join is compared literally. A slot ending
 * in _data supplies the rows, and the slot of the same name runs once for each row.
 */
#include "platform/Paths.h"
#include "wizards/OtherScripts.h"
#include "wizards/WizardCommon.h"

#include <QTest>

using namespace wizards;

namespace {

// Splits at CR LF only, so a bare line feed would stay inside an entry and fail the comparison. A
// script ending in CR LF would give one more, empty entry; the expected lists have none, so a
// block has to end without a line end.
QStringList lines(const QString& script) {
    return script.split(QStringLiteral("\r\n"));
}

} // namespace

class tst_OtherScripts : public QObject {
    Q_OBJECT

private slots:
    void purgeLetters();
    void purge();
    void pageSetup();
    void pageSetupSource();
    void pickableNames_data();
    void pickableNames();
    void vbaLines_data();
    void vbaLines();
    void lispLine_data();
    void lispLine();
};

void tst_OtherScripts::purgeLetters() {
    QStringList captions, letters;
    // The two lists are filled in step, so an index names the same choice in both: entry 3 is
    // "Purge Unused Layers" with "LA".
    for (const PurgeChoice& c : purgeChoices()) {
        captions.append(c.caption);
        letters.append(c.letter);
    }
    QCOMPARE(captions, (QStringList{"Purge All", "Purge Unused Blocks", "Purge Unused Dimstyles", "Purge Unused Layers",
                                    "Purge Unused LineTypes", "Purge Unused PlotStyles", "Purge Unused Shapes",
                                    "Purge Unused TextStyles", "Purge Unused MLineStyles"}));
    QCOMPARE(letters, (QStringList{"A", "B", "D", "LA", "LT", "P", "SH", "ST", "M"}));
}

// Used twice in "Append" mode: two whole blocks, each closed by its rule.
void tst_OtherScripts::purge() {
    const QString once = purgeScript(QString(), QStringLiteral("A"));
    // The lines answer the prompts of -PURGE in turn: the kind, "*" for every name, "N" for no
    // question before each deletion.
    QCOMPARE(lines(once), (QStringList{"-PURGE", "A", "*", "N", kRule}));
    // The first result goes in as the existing script. Ten lines must come out, so the builder
    // itself has to put a line end between the old rule and the second "-PURGE".
    QCOMPARE(lines(purgeScript(once, QStringLiteral("LA"))),
             (QStringList{"-PURGE", "A", "*", "N", kRule, "-PURGE", "LA", "*", "N", kRule}));
}

void tst_OtherScripts::pageSetup() {
    // On an empty script the rule is the first line, on its own, before "_EXPERT 2".
    QCOMPARE(lines(pageSetupScript(QString(), QStringLiteral("C:\\Std\\Plot Setups.dwg"), QStringLiteral("<default>"))),
             (QStringList{kRule, "_EXPERT 2", "_-PSETUPIN", "\"C:\\Std\\Plot Setups.dwg\"", "\"<default>\"",
                          "_EXPERT 0", kRule}));
    // An empty source still gives its pair of quotes, so the prompt for the file gets a line and
    // the setup name does not slide up into its place.
    QCOMPARE(lines(pageSetupScript(QStringLiteral("ZOOM E"), QString(), QStringLiteral("A1 PDF"))),
             (QStringList{"ZOOM E", kRule, "_EXPERT 2", "_-PSETUPIN", "\"\"", "\"A1 PDF\"", "_EXPERT 0", kRule}));
}

// A root folder already ends in its separator, which the picker doubles.
void tst_OtherScripts::pageSetupSource() {
    const QString sep = platform::path::separator();
    // The qualifier is needed: inside this slot the plain name would find the slot itself, which
    // takes no arguments.
    QCOMPARE(wizards::pageSetupSource(QStringLiteral("C:\\Std"), QStringLiteral("Setups.DWG")),
             QStringLiteral("C:\\Std") + sep + QStringLiteral("Setups.DWG"));
    QCOMPARE(wizards::pageSetupSource(QStringLiteral("C:\\"), QStringLiteral("a.dwg")),
             QStringLiteral("C:\\") + sep + QStringLiteral("a.dwg"));
}

void tst_OtherScripts::pickableNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dwg");
    QTest::addColumn<bool>("dvb");
    QTest::addColumn<bool>("lsp");
    QTest::newRow("dwg") << "Plan.dwg" << true << false << false;
    QTest::newRow("DWG") << "PLAN.DWG" << true << false << false;
    QTest::newRow("no dot before dwg") << "Plandwg" << false << false << false;
    QTest::newRow("dvb any case") << "Tools.DvB" << false << true << false;
    QTest::newRow("last three letters only") << "toolsdvb" << false << true << false;
    QTest::newRow("lsp") << "util.lsp" << false << false << true;
    QTest::newRow("backup of lsp") << "util.lsp.bak" << false << false << false;
}

void tst_OtherScripts::pickableNames() {
    QFETCH(QString, name);
    QFETCH(bool, dwg);
    QFETCH(bool, dvb);
    QFETCH(bool, lsp);
    // The extension is passed in capitals while the rows mix their case, so the match has to
    // ignore case. "Plandwg" fails here for want of a dot, whereas "toolsdvb" passes the
    // three-letter check below.
    QCOMPARE(endsWithExtension(name, QStringLiteral("DWG")), dwg);
    QCOMPARE(lastThreeLetters(name, QStringLiteral("DVB")), dvb);
    QCOMPARE(lastThreeLetters(name, QStringLiteral("LSP")), lsp);
}

void tst_OtherScripts::vbaLines_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("call");
    // In these raw strings the outer parentheses are delimiters and each backslash is literal. The
    // path is put in capitals and its backslashes are doubled for AutoLISP: C:\Macros and
    // Tools.dvb become C:\\MACROS\\TOOLS.DVB.
    QTest::newRow("folder") << "C:\\Macros"
                            << "Tools.dvb"
                            << R"((COMMAND "-VBARUN" "C:\\MACROS\\TOOLS.DVB!YOURMODULE.YOURMACRO"))";
    // The root's own backslash and the added slash: four backslashes.
    QTest::newRow("drive root") << "C:\\"
                                << "Tools.dvb"
                                << R"((COMMAND "-VBARUN" "C:\\\\TOOLS.DVB!YOURMODULE.YOURMACRO"))";
    // Forward slashes come out as doubled backslashes too, the leading one included.
    QTest::newRow("posix folder") << "/home/cad/vba"
                                  << "t.dvb"
                                  << R"((COMMAND "-VBARUN" "\\HOME\\CAD\\VBA\\T.DVB!YOURMODULE.YOURMACRO"))";
}

void tst_OtherScripts::vbaLines() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, call);
    const QString reminder = QStringLiteral(";REPLACE \"YOURMODULE.YOURMACRO\" WITH THE APPROPRIATE SUBROUTINE CALL");
    // Compared whole instead of through lines(), because here the last line must end in CR LF as
    // well, unlike the script blocks above.
    QCOMPARE(vbaSelectorLines(folder, file), reminder + QStringLiteral("\r\n") + call + QStringLiteral("\r\n"));
}

void tst_OtherScripts::lispLine_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::newRow("folder") << "C:\\Lisp"
                            << "Util.lsp"
                            << R"((LOAD "C:/LISP/UTIL.LSP"))";
    // The root's own backslash and the added separator each turn into one "/", hence the two in a
    // row.
    QTest::newRow("drive root") << "C:\\"
                                << "Util.lsp"
                                << R"((LOAD "C://UTIL.LSP"))";
}

void tst_OtherScripts::lispLine() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, line);
    QCOMPARE(lispSelectorLine(folder, file), line + QStringLiteral("\r\n"));
}

// Starts a QCoreApplication only, so the tests need no display; a widget created in here would
// abort the run.
QTEST_GUILESS_MAIN(tst_OtherScripts)
#include "tst_OtherScripts.moc"
