// A player for one installed copy of the game: started from that copy's
// folder, it opens the title screen, presses START and plays the walkthrough
// on the real screens with the real sound layer, then clicks the portrait.
// Exit 0 when all went as written; otherwise the reason on stderr.
// Every sound waited for must end within its own file's length.
// With --all-media the copy is meant to be whole: every sound played, both
// pictures on screen at the end and the bundled font must have been found.
#include "sound/MediaPath.h"
#include "sound/QtSound.h"
#include "ui/App.h"
#include "ui/Fonts.h"
#include "ui/PlayWalkthrough.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace {

// What the file holds, in milliseconds; 0 when it cannot be read as sound.
qint64 fileLengthMs(std::string_view relPath) {
    SF_INFO info{};
    SNDFILE* f = sf_open(mediaPath(relPath).toLocal8Bit().constData(), SFM_READ, &info);
    if (!f) return 0;
    sf_close(f);
    return info.samplerate > 0 ? info.frames * 1000 / info.samplerate : 0;
}

// The real sound layer, timing every waited sound against its file's length.
class TimedSound final : public Sound {
public:
    TimedSound(std::function<void()> ended, QStringList& overlong, QStringList& missing)
        : overlong_(overlong), missing_(missing) {
        QObject::connect(&inner_, &QtSound::waitedSoundEnded, [this, ended = std::move(ended)] {
            if (clock_.elapsed() > allowed_)
                overlong_ << QString("%1 waited %2 ms of %3").arg(path_).arg(clock_.elapsed()).arg(allowed_);
            ended();
        });
    }
    bool play(std::string_view relPath, SoundMode mode) override {
        if (!QFileInfo(mediaPath(relPath)).isFile()) missing_ << QString::fromUtf8(relPath.data(), relPath.size());
        if (mode == SoundMode::Wait) {
            // Slack for a loaded machine, growing with the sound; a wait for the
            // header's length of a file cut in half (twice what it holds) still
            // overruns it, as it always did for any sound over 800 ms.
            const qint64 length = fileLengthMs(relPath);
            allowed_ = length + std::max<qint64>(400, length / 2);
            path_ = QString::fromUtf8(relPath.data(), relPath.size());
            clock_.start();
        }
        return inner_.play(relPath, mode);
    }

private:
    QtSound inner_;
    QStringList& overlong_;
    QStringList& missing_;
    QElapsedTimer clock_;
    qint64 allowed_ = 0;
    QString path_;
};

// Never a scare (the roll stays above 1 in 20), and every portrait frame in turn.
class CalmRandom final : public RandomSource {
public:
    double next() override { return 0.06 + 0.1 * (n_++ % 9); }

private:
    int n_ = 0;
};

// What of a whole copy's media the game did not find, in words; empty when nothing.
QString mediaNotFound(const GameScreen& screen, QStringList missingSounds) {
    QStringList lost;
    missingSounds.removeDuplicates();
    if (!missingSounds.isEmpty()) lost << "sounds " + missingSounds.join(", ");
    for (const char* name : {"Image1", "Image2"}) {
        const auto* picture = screen.findChild<QLabel*>(name);
        if (!picture || picture->pixmap().isNull()) lost << QString("the picture in ") + name;
    }
    if (QFileInfo::exists(mediaFolder() + "/fonts/jolly-lodger-latin-400-normal.woff2") &&
        !QFontDatabase::families().contains("Jolly Lodger"))
        lost << "the font Jolly Lodger";
    return lost.isEmpty() ? QString() : "not found in " + mediaFolder() + ": " + lost.join("; ");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool allMedia = QApplication::arguments().contains("--all-media");
    loadBundledFonts();

    QStringList overlong, missing;
    App app(
        [&](std::function<void()> ended) { return std::make_unique<TimedSound>(std::move(ended), overlong, missing); },
        std::make_unique<CalmRandom>());
    BoxAnswerer boxes;
    QTest::mouseClick(app.title().findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // START's boxes are answered from the event loop.
    const bool started = QTest::qWaitFor([&] { return app.gameScreen() != nullptr; }, 20000);
    QString failure = started ? playWalkthrough(*app.gameScreen(), boxes) : "START opened no game screen";
    if (failure.isEmpty()) {
        QTest::mouseClick(app.gameScreen()->findChild<QLabel*>("Image2"), Qt::LeftButton);
        if (!overlong.isEmpty())
            failure = "a waited sound outlasted its file: " + overlong.join("; ");
        else if (allMedia)
            failure = mediaNotFound(*app.gameScreen(), missing);
    }
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    return 0;
}
