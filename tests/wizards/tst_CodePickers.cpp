/*
 * Runs the two pickers that turn a chosen code file into a script line, one for VBA projects and
 * one for AutoLISP files. The Folder must exist before the picker is built, because the picker is
 * expected to start in the current directory. Each round goes through whileUp, which clicks
 * through the modal window from a timer, and a signal spy keeps the lines sent for checking once
 * the window is down.
 */
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "wizards/LispFilePicker.h"
#include "wizards/VbaRoutinePicker.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A folder with a VBA project, an AutoLISP file and something else, made the current directory
// while it lives.
struct Folder {
    QTemporaryDir dir;
    QString folder = QDir::toNativeSeparators(dir.path());
    // Read before the constructor body changes the current directory, so the destructor has the
    // old one to go back to.
    QString before = QDir::currentPath();
    Folder() {
        for (const char* name : {"Tools.dvb", "Util.LSP", "readme.txt"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            (void)f.open(QIODevice::WriteOnly);
        }
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        QDir::setCurrent(dir.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary
    // directory by the time dir removes it.
    ~Folder() { QDir::setCurrent(before); }
};

// The picker shown modally, as the script editor shows it; steps run while it is up.
template <typename Picker> void whileUp(Picker& p, const std::function<void()>& steps) {
    bool up = false;
    // Armed before showModal, which blocks: the steps run from the event loop of the modal window.
    QTimer::singleShot(0, &p, [&] {
        up = p.isVisible() && p.isModal();
        steps();
        // A failed check inside steps returns from that lambda only, so a picker it left open is
        // hidden here; otherwise showModal would not return.
        if (p.isVisible())
            p.hide();
    });
    p.showModal();
    QVERIFY(up);
}

void pick(ui::FileList* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->setCurrentItem(found.first());
}

} // namespace

class tst_CodePickers : public QObject {
    Q_OBJECT

private slots:
    void vbaSelector();
    void lispSelector();
};

void tst_CodePickers::vbaSelector() {
    Folder f;
    wizards::VbaRoutinePicker p;
    QCOMPARE(p.windowTitle(), QStringLiteral("Select VBA Routine"));
    QCOMPARE(p.folderList->path(), f.folder);
    QCOMPARE(p.fileList->count(), 1);
    QCOMPARE(p.okButton->text(), QStringLiteral("&Ok"));
    QCOMPARE(p.cancelButton->text(), QStringLiteral("&Cancel"));
    QVERIFY(p.okButton->isDefault());
    QSignalSpy chosen(&p, &wizards::VbaRoutinePicker::lineChosen);

    whileUp(p, [&] {
        QVERIFY(!p.okButton->isEnabled());
        pick(p.fileList, QStringLiteral("Tools.dvb"));
        QVERIFY(p.okButton->isEnabled());
        p.okButton->click();
        QVERIFY(!p.isVisible());
    });
    QCOMPARE(chosen.size(), 1);
    // A backslash escapes in an AutoLISP string, so each separator is written as two: /tmp/x
    // becomes \\TMP\\X. Backslashes are doubled before "/" is replaced; the other way round, those
    // made from "/" would be doubled again.
    const QString folder = p.folderList->path()
                               .toUpper()
                               .replace(QLatin1String("\\"), QLatin1String("\\\\"))
                               .replace(QLatin1String("/"), QLatin1String("\\\\"));
    QCOMPARE(chosen.first().first().toString(),
             QStringLiteral(";REPLACE \"YOURMODULE.YOURMACRO\" WITH THE APPROPRIATE SUBROUTINE CALL\r\n"
                            "(COMMAND \"-VBARUN\" \"") +
                 folder + QStringLiteral("\\\\TOOLS.DVB!YOURMODULE.YOURMACRO\")\r\n"));

    // Cancel, and a new folder that shows no pick: nothing is chosen.
    whileUp(p, [&] {
        p.folderList->setPath(f.folder + QDir::separator() + QStringLiteral("sub"));
        QVERIFY(!p.okButton->isEnabled());
        p.cancelButton->click();
        QVERIFY(!p.isVisible());
    });
    // The spy still holds the line of the first round, so a count of one means that Cancel sent
    // nothing.
    QCOMPARE(chosen.size(), 1);
}

void tst_CodePickers::lispSelector() {
    Folder f;
    wizards::LispFilePicker p;
    QCOMPARE(p.windowTitle(), QStringLiteral(" Select .LSP File"));
    QCOMPARE(p.fileList->count(), 1);
    QSignalSpy chosen(&p, &wizards::LispFilePicker::lineChosen);
    whileUp(p, [&] {
        QVERIFY(!p.okButton->isEnabled());
        pick(p.fileList, QStringLiteral("Util.LSP"));
        p.okButton->click();
    });
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(),
             QStringLiteral("(LOAD \"") + p.folderList->path().toUpper().replace(QLatin1Char('\\'), QLatin1Char('/')) +
                 QStringLiteral("/UTIL.LSP\")\r\n"));
}

QTEST_MAIN(tst_CodePickers)
#include "tst_CodePickers.moc"
