#include "Signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
bool guarding = false;
termios original{};

// Ctrl-\ too: a player who presses it wants out, as with Ctrl-C, not a
// core dump and a terminal left as the game had it.
constexpr std::array kEnding = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::array kCrash = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, kCrash.size()> previousCrash{};

void post(char what) {
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &what, 1);
    errno = saved;
}

// Only async-signal-safe calls from here on.
void restoreTerminal() {
    if (!guarding) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &original);
    // Readline asks the terminal to mark pastes; the shell may not want that.
    static const char kPasteOff[] = "\x1b[?2004l";
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, kPasteOff, sizeof kPasteOff - 1);
}

void onEnding(int) { post('q'); }
void onResize(int) { post('w'); }

void onStop(int) {
    const int saved = errno;
    termios playing{};
    const bool had = guarding && tcgetattr(STDIN_FILENO, &playing) == 0;
    restoreTerminal();
    kill(getpid(), SIGSTOP);
    // Back in the foreground: the game's modes again, and a redraw.
    if (had) tcsetattr(STDIN_FILENO, TCSANOW, &playing);
    post('r');
    errno = saved;
}

void onCrash(int sig) {
    restoreTerminal();
    for (std::size_t i = 0; i < kCrash.size(); ++i)
        if (kCrash[i] == sig) sigaction(sig, &previousCrash[i], nullptr);
    // Delivered again once this handler returns, to whoever had it before:
    // the default action, or a sanitizer's report.
    raise(sig);
}

void install(int sig, void (*handler)(int), struct sigaction* previous = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, previous);
}

}  // namespace

Signals::Signals(bool guardTerminal, QObject* parent) : QObject(parent) {
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Signals::arrived);

    for (int sig : kEnding) install(sig, onEnding);
    if (!guardTerminal || tcgetattr(STDIN_FILENO, &original) != 0) return;
    guarding = true;
    install(SIGWINCH, onResize);
    install(SIGTSTP, onStop);
    for (std::size_t i = 0; i < kCrash.size(); ++i) install(kCrash[i], onCrash, &previousCrash[i]);
}

Signals::~Signals() {
    for (int sig : kEnding) signal(sig, SIG_DFL);
    if (guarding) {
        for (std::size_t i = 0; i < kCrash.size(); ++i) sigaction(kCrash[i], &previousCrash[i], nullptr);
        signal(SIGWINCH, SIG_DFL);
        signal(SIGTSTP, SIG_DFL);
        tcsetattr(STDIN_FILENO, TCSANOW, &original);
        guarding = false;
    }
    delete notifier_;
    for (int& end : pipeEnds)
        if (end >= 0) close(end), end = -1;
}

void Signals::arrived() {
    char what[64];
    ssize_t n;
    while ((n = ::read(pipeEnds[0], what, sizeof what)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            switch (what[i]) {
                case 'q':
                    emit quitRequested();
                    break;
                case 'w':
                    emit resized();
                    break;
                case 'r':
                    emit resumed();
                    break;
                default:
                    break;
            }
        }
    }
}
