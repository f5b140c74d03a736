#include "QtSound.h"
#include "MediaPath.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

struct Pcm {
    QAudioFormat format;
    QByteArray data;  // interleaved 16-bit frames
    qint64 frames = 0;
};

// Anything libsndfile reads; nothing longer than ten minutes, so a broken
// header cannot make us allocate the world.
std::optional<Pcm> readSoundFile(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) return std::nullopt;
    struct Close {
        SNDFILE* f;
        ~Close() { sf_close(f); }
    } close{file};
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 192000 ||
        info.frames < 0 || info.frames > static_cast<sf_count_t>(info.samplerate) * 600)
        return std::nullopt;

    Pcm pcm;
    pcm.format.setSampleRate(info.samplerate);
    pcm.format.setChannelCount(info.channels);
    pcm.format.setSampleFormat(QAudioFormat::Int16);
    pcm.data.resize(static_cast<qsizetype>(info.frames * info.channels * 2));
    pcm.frames = sf_readf_short(file, reinterpret_cast<short*>(pcm.data.data()), info.frames);
    if (pcm.frames < 0) return std::nullopt;
    pcm.data.truncate(static_cast<qsizetype>(pcm.frames * info.channels * 2));
    return pcm;
}

// Hands the frames to the sink, over and over again for a loop, so that a
// loop joins its end to its start with no gap.
class PcmSource final : public QIODevice {
public:
    PcmSource(QByteArray data, int frameBytes, bool loop, QObject* parent)
        : QIODevice(parent), data_(std::move(data)), frameBytes_(frameBytes), loop_(loop) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return (loop_ ? data_.size() : data_.size() - pos_) + QIODevice::bytesAvailable();
    }
    bool atEnd() const override { return !loop_ && pos_ >= data_.size(); }

protected:
    qint64 readData(char* out, qint64 max) override {
        max -= max % frameBytes_;
        qint64 done = 0;
        while (done < max) {
            if (pos_ == data_.size()) {
                if (!loop_) break;
                pos_ = 0;
            }
            const qint64 n = std::min(max - done, data_.size() - pos_);
            std::memcpy(out + done, data_.constData() + pos_, static_cast<std::size_t>(n));
            pos_ += n;
            done += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    int frameBytes_;
    bool loop_;
    qint64 pos_ = 0;
};

}  // namespace

QtSound::QtSound(std::function<void()> alert, QObject* parent) : QObject(parent), alert_(std::move(alert)) {
    ending_.setSingleShot(true);
    ending_.setTimerType(Qt::PreciseTimer);
    connect(&ending_, &QTimer::timeout, this, &QtSound::end);
}

QtSound::~QtSound() {
    waiting_ = false;  // whoever waited is going too
    blockSignals(true);
    stop();
}

bool QtSound::play(std::string_view relPath, SoundMode mode) {
    stop();
    std::optional<Pcm> pcm = readSoundFile(mediaPath(relPath));
    if (!pcm || pcm->frames == 0) {
        // Nothing plays, and it ends at once: an empty sound in silence, a
        // file that cannot be read with the alert.
        QTimer::singleShot(0, this, &QtSound::ended);
        if (!pcm) {
            ++alerts_;
            if (alert_) alert_();
        }
        return false;
    }
    if (mode == SoundMode::Wait) {
        waiting_ = true;
        ++waits_;
    }

    playing_ = QString::fromUtf8(relPath.data(), static_cast<qsizetype>(relPath.size()));
    if (mode == SoundMode::Loop) music_.insert(playing_);
    const int rate = pcm->format.sampleRate();
    lengthMs_ = static_cast<int>((pcm->frames * 1000 + rate - 1) / rate);

    // No server or no device: the sound keeps its time in silence.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull() && device.isFormatSupported(pcm->format)) {
        auto* sink = new QAudioSink(device, pcm->format);
        auto* source = new PcmSource(std::move(pcm->data), pcm->format.bytesPerFrame(), mode == SoundMode::Loop, sink);
        connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
            // Drained, or lost to an error: the clock still ends the sound.
            if (sink == sink_ && (state == QAudio::IdleState || sink->error() != QAudio::NoError))
                QTimer::singleShot(0, sink, [this, sink] {
                    if (sink == sink_) releaseOutput();
                });
        });
        sink_ = sink;
        sink->setVolume(level());
        sink->start(source);
        if (sink->error() != QAudio::NoError) releaseOutput();
    }

    if (mode != SoundMode::Loop) ending_.start(lengthMs_);
    return mode == SoundMode::Wait;
}

void QtSound::setVolumes(int music, int effects) {
    musicVolume_ = std::clamp(music, 0, 100);
    effectsVolume_ = std::clamp(effects, 0, 100);
    if (sink_) sink_->setVolume(level());
}

double QtSound::level() const { return (music_.count(playing_) ? musicVolume_ : effectsVolume_) / 100.0; }

void QtSound::end() {
    // The file's time is up. A device may still hold its last few
    // milliseconds (the files end in silence); they drain on their own.
    if (!playing_.isEmpty()) emit ended();
    playing_.clear();
    lengthMs_ = 0;
    // From the event loop, never from inside play(): the game it resumes
    // may start the next sound at once.
    if (std::exchange(waiting_, false))
        QTimer::singleShot(0, this, [this, wait = waits_] {
            if (wait == waits_) emit waitedSoundEnded();
        });
}

void QtSound::stop() {
    ending_.stop();
    releaseOutput();
    end();
}

void QtSound::releaseOutput() {
    if (!sink_) return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    delete sink;
}
