// The sound layer through a real sound server: scripts/test starts a private
// PulseAudio with a null sink "out", whose monitor we record.
#include "game/Session.h"
#include "sound/QtSound.h"
#include "support/Recording.h"
#include "support/TestSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Records the null sink's monitor. The null sink hands its sound over in
// bursts, so a recording is measured by what has arrived, not by the clock.
class Recorder {
public:
    Recorder() {
        parecord_.start("parecord", {"--raw", "--latency-msec=10", "-d", "out.monitor", "--format=s16le",
                                     "--rate=44100", "--channels=1"});
        parecord_.waitForStarted(5000);
    }
    ~Recorder() {
        parecord_.terminate();
        parecord_.waitForFinished(5000);
    }
    // Runs the event loop until `seconds` of sound have arrived, or a while has passed.
    std::vector<double> collect(double seconds, int timeoutMs = 10000) {
        (void)QTest::qWaitFor(
            [&] {
                raw_ += parecord_.readAllStandardOutput();
                return raw_.size() >= static_cast<qsizetype>(seconds * 44100) * 2;
            },
            timeoutMs);
        std::vector<double> out(static_cast<std::size_t>(raw_.size() / 2));
        const auto* s = reinterpret_cast<const qint16*>(raw_.constData());
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = s[i] / 32768.0;
        return out;
    }

private:
    QProcess parecord_;
    QByteArray raw_;
};

double rms(const std::vector<double>& s) {
    double sum = 0;
    for (double x : s) sum += x * x;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The level of what sounded: the RMS of the middle 50 ms blocks that hold
// any sound at all, however the recording lies around the sound.
double heardLevel(const std::vector<double>& s) {
    constexpr std::size_t kBlock = 44100 / 20;
    std::vector<double> blocks;
    for (std::size_t at = 0; at + kBlock <= s.size(); at += kBlock) {
        const double r =
            rms({s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(at + kBlock)});
        if (r > 0.005) blocks.push_back(r);
    }
    if (blocks.empty()) return 0;
    std::sort(blocks.begin(), blocks.end());
    return blocks[blocks.size() / 2];
}

double peak(const std::vector<double>& s) {
    double p = 0;
    for (double x : s) p = std::max(p, std::fabs(x));
    return p;
}

// The loudest of the first tenth of a second from the moment a recording
// is heard at all.
double onset(const std::vector<double>& s) {
    const auto heard = std::find_if(s.begin(), s.end(), [](double x) { return std::fabs(x) > 0.001; });
    const auto end = heard + std::min<std::ptrdiff_t>(s.end() - heard, 4410);
    return peak(std::vector<double>(heard, end));
}

struct Unseen : View {
    void changed() override {}
};

// What was heard from `seconds` into the recording on: the recording itself
// tells how much time has passed since it began.
std::vector<double> from(const std::vector<double>& s, double seconds) {
    const auto skip = std::min(s.size(), static_cast<std::size_t>(seconds * 44100));
    return {s.begin() + static_cast<std::ptrdiff_t>(skip), s.end()};
}

}  // namespace

class SoundAudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            if (qEnvironmentVariableIsSet("MRKODOL_AUDIO_REQUIRED")) QFAIL("no sound server: scripts/test starts one");
            QSKIP("no sound server: run through scripts/test");
        }
    }

    void aWaitedEffectIsHeard() {
        QtSound sound;
        Recorder recorder;
        recorder.collect(0.01, 3000);  // listening before the sound starts
        bool ended = false;
        QObject::connect(&sound, &QtSound::waitedSoundEnded, [&] { ended = true; });
        QVERIFY(sound.play("/zvuk/auu.wav", SoundMode::Wait));
        QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
        QVERIFY(sound.playing().isEmpty());
        const std::vector<double> heard = recorder.collect(3.0);
        QVERIFY2(rms(heard) > 0.02, qPrintable(QString("rms %1 of %2 samples").arg(rms(heard)).arg(heard.size())));
    }

    // The game's own scare, the scream drawn, as it reaches the speakers:
    // calmer scares swell out of silence where the scream sets in at once.
    void aCalmerScareHasNoLoudOnset() {
        double loudest[2] = {};
        for (const bool calm : {false, true}) {
            QtSound sound;
            Unseen view;
            ScriptedRandom random;
            Session session(view, sound, random);
            PlayerOptions options;
            options.calmerScares = calm;
            session.setOptions(options);
            QObject::connect(&sound, &QtSound::waitedSoundEnded, [&] { session.soundEnded(); });
            session.openGame(0, true);  // silence, not music, around the scare
            QTRY_VERIFY_WITH_TIMEOUT(sound.playing().isEmpty(), 5000);
            Recorder recorder;
            recorder.collect(0.01, 3000);
            random.queueDraw(1, 9);
            random.queueDraw(1, 5);  // the scream
            random.queueDraw(1, 20);
            session.game()->tick();
            QCOMPARE(sound.playing(), calm ? QString("/zvuk/uzdah.wav") : QString("/zvuk/vrisak.wav"));
            QTRY_VERIFY_WITH_TIMEOUT(!session.screen().waitingOnSound, 10000);
            const std::vector<double> heard = recorder.collect(1.0);
            QVERIFY2(peak(heard) > 0.05,
                     qPrintable(QString("peak %1 of %2 samples").arg(peak(heard)).arg(heard.size())));
            loudest[calm] = onset(heard);
        }
        qInfo("peak in the first 0.1 s: the scream %.3f, the calmer scare %.4f", loudest[0], loudest[1]);
        QVERIFY(loudest[0] > 0.3);
        QVERIFY(loudest[1] < loudest[0] / 10);
    }

    void theMusicLoopsUntilSilenceIsPlayed() {
        TestSounds files;
        QtSound sound;
        // A loop much shorter than the recording: heard throughout only if it repeats.
        sound.play(files.tone("loop.wav", 0.2), SoundMode::Loop);
        QVERIFY(sound.audible());
        {
            Recorder recorder;
            const std::vector<double> looping = from(recorder.collect(1.5), 0.5);
            QVERIFY2(rms(looping) > 0.1,
                     qPrintable(QString("rms %1 of %2 samples").arg(rms(looping)).arg(looping.size())));
        }

        sound.play("/nista.wav", SoundMode::Once);
        Recorder recorder;
        const std::vector<double> after = from(recorder.collect(0.8), 0.3);  // past the loop's last buffers
        QVERIFY2(!after.empty(), "nothing recorded");
        QVERIFY2(peak(after) < 0.01, qPrintable(QString::number(peak(after))));
    }

    // The effects' volume scales what is heard: a tone at half against full.
    void anEffectAtHalfItsVolumeIsHalfAsLoud() {
        TestSounds files;
        const std::string tone = files.tone("effect.wav", 1.0);
        double level[2] = {};
        for (const int volume : {100, 50}) {
            QtSound sound;
            sound.setVolumes(100, volume);
            Recorder recorder;
            recorder.collect(0.01, 3000);
            bool ended = false;
            QObject::connect(&sound, &QtSound::ended, [&] { ended = true; });
            QVERIFY(!sound.play(tone, SoundMode::Once));
            QVERIFY(sound.audible());
            QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
            level[volume == 100 ? 0 : 1] = heardLevel(recorder.collect(1.5));
        }
        QVERIFY2(level[0] > 0.2, qPrintable(QString::number(level[0])));
        const double ratio = level[1] / level[0];
        QVERIFY2(ratio > 0.4 && ratio < 0.6, qPrintable(QString("%1 against %2").arg(level[1]).arg(level[0])));
    }

    // The music's volume at 0 silences the music as it plays; the effects go on.
    void noMusicVolumeSilencesTheMusicAsItPlays() {
        TestSounds files;
        QtSound sound;
        sound.play(files.tone("music.wav", 0.2), SoundMode::Loop);
        QVERIFY(sound.audible());
        Recorder recorder;
        QVERIFY(heardLevel(recorder.collect(0.5)) > 0.1);
        sound.setVolumes(0, 100);
        // What the sound server still held when the volume changed drains
        // first: from the first silent tenth of a second on, silence.
        constexpr std::size_t kTenth = 44100 / 10;
        Recorder after;
        std::vector<double> heard;
        std::size_t drained = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                heard = after.collect(0.1 + static_cast<double>(heard.size()) / 44100, 200);
                for (std::size_t at = drained; at + kTenth <= heard.size(); at += kTenth / 4) {
                    if (peak({heard.begin() + static_cast<std::ptrdiff_t>(at),
                              heard.begin() + static_cast<std::ptrdiff_t>(at + kTenth)}) < 0.01)
                        return true;
                    drained = at + kTenth / 4;
                }
                return false;
            },
            5000));
        heard = after.collect(static_cast<double>(drained) / 44100 + 1.0);
        const std::vector<double> silent(heard.begin() + static_cast<std::ptrdiff_t>(drained), heard.end());
        QVERIFY2(silent.size() >= 44100, qPrintable(QString::number(silent.size())));
        QVERIFY2(peak(silent) < 0.01, qPrintable(QString::number(peak(silent))));

        QVERIFY(!sound.play(files.tone("effect.wav", 1.0), SoundMode::Once));
        Recorder effect;
        QVERIFY(heardLevel(effect.collect(0.8)) > 0.1);
    }
};

QTEST_MAIN(SoundAudioTest)
#include "sound_audio_test.moc"
