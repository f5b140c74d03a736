/*
 * Starts the text edition. It sets up the locale and the translation catalogue, then parses
 * options, printing their text and exiting when they carry an exit status. It picks a readline
 * terminal when stdin is a tty and a transcript terminal otherwise, chooses the sound and the
 * random source, and hands all of these to Play, which starts and runs inside Qt's event loop.
 */
#include "Options.h"
#include "Play.h"
#include "ReadlineTerminal.h"
#include "Signals.h"
#include "TranscriptTerminal.h"
#include "sound/QtSound.h"
#include "state/Random.h"
#include "store/SaveFile.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("mrkodol-tekst");
    text::use(text::chosen(std::getenv));

    const ParsedOptions parsed = parseOptions(QCoreApplication::arguments());
    if (parsed.exitStatus) {
        // Status 0 prints to stdout, any other status to stderr.
        std::fputs(parsed.text.c_str(), *parsed.exitStatus == 0 ? stdout : stderr);
        return *parsed.exitStatus;
    }
    const Options& options = parsed.options;

    // A player at a terminal, or a transcript of commands from elsewhere.
    const bool player = isatty(STDIN_FILENO);
    Signals interrupts(player);
    std::unique_ptr<Terminal> terminal;
    if (player) {
        auto readline = std::make_unique<ReadlineTerminal>();
        // Resize and resume only concern the readline terminal; both kinds of terminal get
        // quitRequested below.
        QObject::connect(&interrupts, &Signals::resized, readline.get(), &ReadlineTerminal::resized);
        QObject::connect(&interrupts, &Signals::resumed, readline.get(), &ReadlineTerminal::redraw);
        terminal = std::move(readline);
    } else {
        terminal = std::make_unique<TranscriptTerminal>();
    }
    QObject::connect(&interrupts, &Signals::quitRequested, [&terminal] { terminal->quit(); });

    TitleSettings settings;
    std::unique_ptr<Sound> sound;
    QtSound* speakers = nullptr;
    if (options.silent) {
        sound = std::make_unique<Silence>();
    } else {
        // Where a sound file cannot be read, the terminal's bell; never into a transcript.
        auto qt = std::make_unique<QtSound>([] {
            if (!isatty(STDOUT_FILENO)) return;
            std::fputs("\a", stdout);
            std::fflush(stdout);
        });
        speakers = qt.get();
        sound = std::move(qt);
    }

    std::unique_ptr<RandomSource> random;
    // A seed from the command line makes the random choices repeatable; otherwise they are seeded
    // from the clock.
    if (options.seed)
        random = std::make_unique<SeededRandom>(*options.seed);
    else
        random = std::make_unique<ClockSeededRandom>();

    SaveFile saved;
    // saved uses SaveFile's default location, kept the path from SaveFile::optionsPath().
    SaveFile kept(SaveFile::optionsPath());
    Play play(*terminal, options, settings, *sound, *random, saved, kept);
    // Only a QtSound reports a waited sound ending; with Silence nothing is connected.
    if (speakers) QObject::connect(speakers, &QtSound::waitedSoundEnded, [&play] { play.soundEnded(); });
    // From inside the loop, so that whatever ends the run ends the loop.
    QTimer::singleShot(0, [&play] { play.start(); });
    const int status = QCoreApplication::exec();
    // end() runs once the loop has returned, before the final flush, so anything it prints still
    // reaches stdout.
    play.end();
    std::fflush(stdout);
    return status;
}
