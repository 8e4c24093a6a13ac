#include "batch/NightRunDialog.h"

#include "platform/Clock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using batch::NightRunDialog;

class tst_NightRunDialog : public QObject {
    Q_OBJECT

    static QDateTime at(int h, int m, int s) { return QDateTime(QDate(2024, 3, 1), QTime(h, m, s)); }

private slots:
    void loadsWithItsTimerAndDefaults() {
        platform::FixedClock clock(at(12, 0, 0));
        NightRunDialog w(clock);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Brixondel - Night Run"));
        QCOMPARE(w.startTimeEdit->text(), QStringLiteral("8:30:00 PM"));
        QVERIFY(w.tickTimer->isActive());
        QCOMPARE(w.tickTimer->interval(), 1000);
        QVERIFY(!w.activateCheckBox->isChecked());
        w.tick(); // inactive: nothing happens
        QVERIFY(w.countdownLabel->text().isEmpty());
    }

    void countsDownAndStartsOneSecondBefore() {
        platform::FixedClock clock(at(20, 29, 58));
        NightRunDialog w(clock);
        QSignalSpy enabled(&w, &NightRunDialog::createButtonsEnabled);
        QSignalSpy caption(&w, &NightRunDialog::createAndRunCaption);
        QSignalSpy started(&w, &NightRunDialog::startRun);
        bool offAndHiddenAtStart = false;
        connect(&w, &NightRunDialog::startRun, this,
                [&] { offAndHiddenAtStart = !w.activateCheckBox->isChecked() && !w.isVisible(); });
        w.show();

        w.activateCheckBox->setChecked(true);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Brixondel - Night Run - ACTIVATED"));
        QVERIFY(!w.closeButton->isEnabled());
        QCOMPARE(enabled.takeFirst().at(0).toBool(), false);

        w.tick();
        QCOMPARE(w.countdownLabel->text(), QStringLiteral(" Batch will Start in 0:00:02"));
        QCOMPARE(caption.takeFirst().at(0).toString(), QStringLiteral(" Batch Starts in 0:00:02"));
        QCOMPARE(started.size(), 0);

        clock.advance(1);
        w.tick();
        QCOMPARE(started.size(), 1);
        QVERIFY(offAndHiddenAtStart);
        QCOMPARE(caption.takeFirst().at(0).toString(), QStringLiteral(" Batch Starts in 0:00:01"));
        // Switched off: the main buttons come back with their own caption.
        QCOMPARE(enabled.takeFirst().at(0).toBool(), true);
        QCOMPARE(caption.takeFirst().at(0).toString(), QStringLiteral("Create && &RUN Batch Script"));
        QCOMPARE(w.windowTitle(), QStringLiteral(" Brixondel - Night Run"));
        QVERIFY(w.closeButton->isEnabled());
        QVERIFY(w.countdownLabel->text().isEmpty());

        w.tick(); // a tick during the run starts nothing
        QCOMPARE(started.size(), 1);
    }

    void timeAlreadyPastCountsUp() {
        platform::FixedClock clock(at(20, 31, 0));
        NightRunDialog w(clock);
        QSignalSpy started(&w, &NightRunDialog::startRun);
        w.activateCheckBox->setChecked(true);
        w.tick();
        QCOMPARE(w.countdownLabel->text(), QStringLiteral(" Batch will Start in 0:01:00"));
        clock.advance(5);
        w.tick();
        QCOMPARE(w.countdownLabel->text(), QStringLiteral(" Batch will Start in 0:01:05"));
        QCOMPARE(started.size(), 0);
    }

    void unreadableStartTime() {
        platform::FixedClock clock(at(20, 29, 59));
        NightRunDialog w(clock);
        QSignalSpy started(&w, &NightRunDialog::startRun);
        QSignalSpy caption(&w, &NightRunDialog::createAndRunCaption);
        w.startTimeEdit->setText(QStringLiteral("tonight"));
        w.activateCheckBox->setChecked(true);
        w.tick();
        QCOMPARE(w.countdownLabel->text(), QStringLiteral(" Please Correct your Start-Time"));
        QCOMPARE(started.size(), 0);
        QCOMPARE(caption.size(), 0);
    }

    void closeHidesButNotWhileActive() {
        platform::FixedClock clock(at(12, 0, 0));
        NightRunDialog w(clock);
        w.show();
        w.activateCheckBox->setChecked(true);
        w.close();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.activateCheckBox->setChecked(false);
        w.closeButton->click();
        QVERIFY(!w.isVisible());
        QVERIFY(w.tickTimer->isActive()); // it keeps ticking while hidden
    }
};

QTEST_MAIN(tst_NightRunDialog)
#include "tst_NightRunDialog.moc"
