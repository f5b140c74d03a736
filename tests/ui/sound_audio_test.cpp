// The sound layer through a real sound server: scripts/test starts a private
// PulseAudio with a null sink "out", whose monitor we record.
#include "sound/QtSound.h"
#include "support/TestSounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QtTest>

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

double peak(const std::vector<double>& s) {
    double p = 0;
    for (double x : s) p = std::max(p, std::fabs(x));
    return p;
}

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
        QtSound sound([] { return false; });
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

    void theMusicLoopsUntilSilenceIsPlayed() {
        TestSounds files;
        QtSound sound([] { return false; });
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
};

QTEST_MAIN(SoundAudioTest)
#include "sound_audio_test.moc"
