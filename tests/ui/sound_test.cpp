// The sound layer with no sound server: the game runs silently, every sound
// keeping its time.
#include "game/Game.h"
#include "game/ScreenKeeper.h"
#include "sound/QtSound.h"
#include "support/EventLoop.h"
#include "support/Recording.h"
#include "support/TestSounds.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QWidget>
#include <QtTest>

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs the event loop until a silent tone of `seconds` has ended in a player
// of its own: proof, by the very clock a player keeps, that so much time has
// passed, and that any end a player had due before then has come.
bool outlast(TestSounds& files, double seconds) {
    QtSound yardstick;
    QSignalSpy ended(&yardstick, &QtSound::ended);
    yardstick.play(files.tone("yardstick.wav", seconds), SoundMode::Once);
    return ended.wait(5000 + static_cast<int>(seconds * 10000));
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QMediaDevices::audioOutputs().isEmpty(), "run with no sound server"); }

    void aSoundPlayedOnceEndsAfterItsLengthWhileTheGameGoesOn() {
        TestSounds files;
        QtSound sound;
        const std::string tone = files.tone("a.wav", 0.3);
        sound.play(tone, SoundMode::Once);
        QCOMPARE(sound.playing(), QString::fromStdString(tone));
        QCOMPARE(sound.lengthMs(), 300);
        QVERIFY(!sound.audible());
        QTRY_VERIFY_WITH_TIMEOUT(sound.playing().isEmpty(), 3000);
    }

    void aLoopPlaysUntilTheNextSoundWhichStopsIt() {
        TestSounds files;
        QtSound sound;
        const std::string loop = files.tone("loop.wav", 0.1), once = files.tone("once.wav", 0.2);
        sound.play(loop, SoundMode::Loop);
        QVERIFY(outlast(files, 0.4));
        QCOMPARE(sound.playing(), QString::fromStdString(loop));

        // Each end is told, the loop's at once as the next sound cuts it: its caption goes then.
        int ends = 0;
        QObject::connect(&sound, &QtSound::ended, [&] { ++ends; });
        sound.play(once, SoundMode::Once);
        QCOMPARE(ends, 1);
        QCOMPARE(sound.playing(), QString::fromStdString(once));
        QTRY_VERIFY_WITH_TIMEOUT(sound.playing().isEmpty(), 3000);
        QCOMPARE(ends, 2);
        QVERIFY(outlast(files, 0.3));
        QVERIFY2(sound.playing().isEmpty(), "the stopped loop came back");
    }

    void aWaitedSoundKeepsTheWindowPaintedForTheFilesLengthOnly() {
        TestSounds files;
        QtSound sound;
        PaintCounter window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
        repaint.start(20);
        const int paintsBefore = window.paints;

        const std::string tone = files.tone("wait.wav", 0.5);
        QElapsedTimer clock;
        clock.start();
        qint64 waited = -1;
        QObject::connect(&sound, &QtSound::waitedSoundEnded, [&] { waited = clock.elapsed(); });
        QVERIFY(sound.play(tone, SoundMode::Wait));
        QCOMPARE(waited, -1);  // play returns at once; the end comes from the event loop
        QTRY_VERIFY_WITH_TIMEOUT(waited >= 0, 5000);

        QVERIFY(sound.playing().isEmpty());
        QVERIFY2(window.paints > paintsBefore + 3, "the window froze while the sound played");
        // Silent, it still holds the game for its own length: never forever.
        QVERIFY2(waited >= 450 && waited < 2500, qPrintable(QString::number(waited)));
    }

    void aSoundStartedDuringAWaitEndsTheWait() {
        TestSounds files;
        QtSound sound;
        const std::string longOne = files.tone("long.wav", 2.5), shortOne = files.tone("short.wav", 0.1);
        QTimer::singleShot(100, [&] { sound.play(shortOne, SoundMode::Loop); });
        QElapsedTimer clock;
        clock.start();
        qint64 waited = -1;
        QObject::connect(&sound, &QtSound::waitedSoundEnded, [&] { waited = clock.elapsed(); });
        QVERIFY(sound.play(longOne, SoundMode::Wait));
        QTRY_VERIFY_WITH_TIMEOUT(waited >= 0, 5000);
        QVERIFY2(waited < 2000, "the replaced sound was still waited for");
        QCOMPARE(sound.playing(), QString::fromStdString(shortOne));
    }

    void aFileThatCannotBePlayedSoundsTheAlertAndTheGameGoesOn_data() {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("mode");
        for (SoundMode mode : {SoundMode::Wait, SoundMode::Once, SoundMode::Loop}) {
            QTest::addRow("missing, mode %d", int(mode)) << true << int(mode);
            QTest::addRow("broken, mode %d", int(mode)) << false << int(mode);
        }
    }
    void aFileThatCannotBePlayedSoundsTheAlertAndTheGameGoesOn() {
        QFETCH(bool, missing);
        QFETCH(int, mode);
        TestSounds files;
        QtSound sound;
        sound.play(files.tone("music.wav", 0.2), SoundMode::Loop);
        const std::string bad = missing ? files.relPath("nowhere.wav") : files.garbage("broken.wav");
        int ends = 0, over = 0;
        QObject::connect(&sound, &QtSound::waitedSoundEnded, [&] { ++ends; });
        QObject::connect(&sound, &QtSound::ended, [&] { ++over; });
        QVERIFY(!sound.play(bad, static_cast<SoundMode>(mode)));
        QCOMPARE(sound.alerts(), 1);
        // Nothing to wait for: the game goes on at once, told nothing later;
        // the music ended, and what could not play ends too, its caption with it.
        QVERIFY(deliverPosted());
        QCOMPARE(ends, 0);
        QCOMPARE(over, 2);
        QVERIFY2(sound.playing().isEmpty(), "the alert takes the place of the music too");
    }

    void everyPlayReadsTheFileAgain() {
        TestSounds files;
        QtSound sound;
        const std::string path = files.tone("changing.wav", 0.3);
        sound.play(path, SoundMode::Once);
        QCOMPARE(sound.lengthMs(), 300);
        files.tone("changing.wav", 0.7);
        sound.play(path, SoundMode::Once);
        QCOMPARE(sound.lengthMs(), 700);
    }

    // The game's music loops on; switched off at the start, its silence plays.
    void musicLoopsAndItsSwitchGivesSilence() {
        QtSound sound;
        Log log;
        GameState state;
        RecordingView view(log);
        ScreenKeeper screen(view);
        view.watch(screen.screen(), {});  // the pier opens no box
        ScriptedRandom random;
        TestSounds files;

        Game game(state, screen, sound, random);
        game.begin(false);
        QCOMPARE(sound.playing(), QString("/pozadina.wav"));
        QVERIFY(outlast(files, 0.1));
        QCOMPARE(sound.playing(), QString("/pozadina.wav"));
        Game next(state, screen, sound, random);
        next.begin(true);
        QCOMPARE(sound.playing(), QString("/nista.wav"));
        QCOMPARE(sound.alerts(), 0);
    }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
