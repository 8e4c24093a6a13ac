#include "TestAppDir.h"

#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

// The login as the system's own user database names it, asked another way than the product asks.
static QString systemUserName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
#endif
}

// The computer's name, asked another way: Windows's own name for it (its NetBIOS name, in capitals,
// as the environment carries it), the host name elsewhere.
static QString systemComputerName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

class tst_System : public QObject {
    Q_OBJECT

private slots:
    void nameFromBuffer_data();
    void nameFromBuffer();
    void namesHaveNoTerminator();
    void perUserFileCarriesExactlyTheName();
    void defaultTextEditorIsAProgramOfThisSystem();
};

// A 512-character buffer as the system leaves it: the name, its NUL, then the blanks it was
// filled with (or whatever else was there).
static QString buffer(const QString& content) {
    return content + QString(512 - content.size(), QLatin1Char(' '));
}

void tst_System::nameFromBuffer_data() {
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("name");
    QTest::newRow("name, NUL and padding") << buffer(QStringLiteral("jsmith") + QChar(0)) << "jsmith";
    QTest::newRow("padding without NUL") << buffer(QStringLiteral("jsmith")) << "jsmith";
    QTest::newRow("rubbish after the NUL")
        << buffer(QStringLiteral("CAD-PC") + QChar(0) + QStringLiteral("xyz")) << "CAD-PC";
    QTest::newRow("name with a blank inside") << buffer(QStringLiteral("Jo Smith") + QChar(0)) << "Jo Smith";
    QTest::newRow("nothing") << buffer(QString(QChar(0))) << "";
    QTest::newRow("no padding at all") << QStringLiteral("jsmith") << "jsmith";
}

void tst_System::nameFromBuffer() {
    QFETCH(QString, buffer);
    QFETCH(QString, name);
    QCOMPARE(platform::nameFromBuffer(buffer), name);
}

static bool hasTerminator(const QString& s) {
    for (QChar c : s) {
        if (c.unicode() < 0x20)
            return true;
    }
    return !s.isEmpty() && s.back().isSpace();
}

void tst_System::namesHaveNoTerminator() {
    const QString user = platform::currentUserName();
    QVERIFY(!user.isEmpty());
    QVERIFY(!hasTerminator(user));
    QCOMPARE(user, systemUserName());

    const QString computer = platform::currentComputerName();
    QVERIFY(!computer.isEmpty());
    QVERIFY(!hasTerminator(computer));
    QCOMPARE(computer, systemComputerName());
}

void tst_System::perUserFileCarriesExactlyTheName() {
    TestAppDir appDir;
    const QString login = platform::currentUserName();
    const QString file = appDir.dirs().userDataFile(login, QStringLiteral("-list.tmp"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QStringList names = QDir(appDir.dirs().data()).entryList(QDir::Files);
    QCOMPARE(names, QStringList{login + QStringLiteral("-list.tmp")});
    QCOMPARE(names.first().toUtf8(), login.toUtf8() + "-list.tmp"); // byte for byte: no hidden NUL
}

void tst_System::defaultTextEditorIsAProgramOfThisSystem() {
#ifdef Q_OS_WIN
    QCOMPARE(platform::defaultTextEditor(), QStringLiteral("notepad.exe"));
#else
    const QString editor = platform::defaultTextEditor();
    QVERIFY(editor != QLatin1String("notepad.exe"));
    QVERIFY(editor == QLatin1String("xdg-open") || !QStandardPaths::findExecutable(editor).isEmpty());
#endif
}

QTEST_GUILESS_MAIN(tst_System)
#include "tst_System.moc"
