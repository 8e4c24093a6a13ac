#include "platform/TextCodec.h"

#include <QTest>

using namespace platform::textcodec;

// The bytes of a file as another program left them, read and written back untouched: every byte
// must come back, and the text must be what the user sees.
class tst_TextCodec : public QObject {
    Q_OBJECT

private slots:
    void untouchedFileKeepsEveryByte_data();
    void untouchedFileKeepsEveryByte();
    void changedLineTakesTheFilesEncoding();
    void textThatDoesNotFitGoesToTheSystemEncoding();
    void validUtf8_data();
    void validUtf8();
};

void tst_TextCodec::untouchedFileKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString plaene = QStringLiteral("C:\\Pl\u00e4ne\\A-101.dwg");
    QTest::newRow("ascii") << QByteArray("REGEN\r\nZOOM E\r\n") << QStringLiteral("REGEN\r\nZOOM E\r\n");
    QTest::newRow("utf-8") << QByteArray("C:\\Pl\xc3\xa4ne\\A-101.dwg\r\n") << plaene + "\r\n";
    // € and the curly quotes live at 0x80-0x9F in Windows-1252, where Latin-1 has controls.
    QTest::newRow("windows-1252 with 0x80-0x9f")
        << QByteArray("\x80 \x93quoted\x94 caf\xe9\r\n") << QStringLiteral("\u20ac \u201cquoted\u201d caf\u00e9\r\n");
    QTest::newRow("bytes 1252 leaves undefined")
        << QByteArray("a\x81\x8d\x8f\x90\x9d\r\n") << QStringLiteral("a\u0081\u008d\u008f\u0090\u009d\r\n");
    // One line from an old Windows tool in a UTF-8 list: each line is read in its own encoding.
    QTest::newRow("mixed lines") << QByteArray("C:\\Pl\xc3\xa4ne\\A-101.dwg\r\nC:\\Caf\xe9\\B.dwg\r\nC:\\X.dwg\r\n")
                                 << plaene + QStringLiteral("\r\nC:\\Caf\u00e9\\B.dwg\r\nC:\\X.dwg\r\n");
    QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbfPl\xc3\xa4ne\r\n") << QStringLiteral("Pl\u00e4ne\r\n");
    QTest::newRow("utf-16 le with mark") << QByteArray("\xff\xfeP\0l\0\xe4\0n\0e\0\r\0\n\0", 16)
                                         << QStringLiteral("Pl\u00e4ne\r\n");
    QTest::newRow("utf-16 be with mark") << QByteArray("\xfe\xff\0P\0l\0\xe4\0n\0e\0\r\0\n", 16)
                                         << QStringLiteral("Pl\u00e4ne\r\n");
    QTest::newRow("invalid utf-8 cut short") << QByteArray("Pl\xc3") << QStringLiteral("Pl\u00c3");
    QTest::newRow("lf line ends") << QByteArray("a\nPl\xc3\xa4ne\n") << QStringLiteral("a\nPl\u00e4ne\n");
    QTest::newRow("no final line end") << QByteArray("caf\xe9") << QStringLiteral("caf\u00e9");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_TextCodec::untouchedFileKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const Decoded d = decode(bytes);
    QCOMPARE(d.text, text);
    const Encoded e = encode(d.text, d.format);
    QVERIFY(e.ok());
    QCOMPARE(e.bytes, bytes);
}

void tst_TextCodec::changedLineTakesTheFilesEncoding() {
    // A Windows-1252 file: a new accented line goes out in 1252 too, the old lines as they were.
    const Decoded legacy = decode("caf\xe9\r\nold \xe9\r\n");
    QCOMPARE(legacy.format.main, Encoding::Legacy);
    QCOMPARE(encode(legacy.text + QStringLiteral("na\u00efve\r\n"), legacy.format).bytes,
             QByteArray("caf\xe9\r\nold \xe9\r\nna\xefve\r\n"));
    // A mixed file keeps its foreign line as it was while the rest take the main encoding.
    const Decoded mixed = decode("\xc3\xa4\r\n\xc3\xb6\r\n\xe9\r\n");
    QCOMPARE(mixed.format.main, Encoding::Utf8);
    QCOMPARE(encode(mixed.text + QStringLiteral("\u00fc\r\n"), mixed.format).bytes,
             QByteArray("\xc3\xa4\r\n\xc3\xb6\r\n\xe9\r\n\xc3\xbc\r\n"));
    // An LF file written back with CR LF lines stays an LF file.
    const Decoded lf = decode("a\nb\n");
    QCOMPARE(encode(QStringLiteral("a\r\nb\r\nc\r\n"), lf.format).bytes, QByteArray("a\nb\nc\n"));
}

void tst_TextCodec::textThatDoesNotFitGoesToTheSystemEncoding() {
    const Decoded legacy = decode("caf\xe9\r\n");
    const QString added = legacy.text + QStringLiteral("\u4e2d\u6587\r\n");
    const Encoded e = encode(added, legacy.format);
#ifdef Q_OS_WIN
    // The ANSI code page cannot hold it either: nothing is written, and the line is named.
    QVERIFY(!e.ok());
    QCOMPARE(*e.unfit, QStringLiteral("\u4e2d\u6587"));
    QVERIFY(e.bytes.isEmpty());
#else
    // UTF-8, the system encoding here, holds everything: the whole file goes out in it.
    QVERIFY(e.ok());
    QCOMPARE(e.bytes, added.toUtf8());
#endif
    QCOMPARE(encodeSystem(QStringLiteral("plain")).bytes, QByteArray("plain"));
}

void tst_TextCodec::validUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("abc") << true;
    QTest::newRow("two bytes") << QByteArray("\xc3\xa4") << true;
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac") << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << true;
    QTest::newRow("lone continuation") << QByteArray("\x80") << false;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("cut short") << QByteArray("\xe2\x82") << false;
    QTest::newRow("latin-1 e acute") << QByteArray("caf\xe9") << false;
}

void tst_TextCodec::validUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(isValidUtf8(bytes), valid);
}

QTEST_GUILESS_MAIN(tst_TextCodec)
#include "tst_TextCodec.moc"
