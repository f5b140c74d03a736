/*
 * Starts the program under test with posix_spawn on pipes, or with forkpty on a pseudo-terminal,
 * and gathers its output, its exit status or signal, and its peak memory. runProgram and
 * runProgramFrom run it to the end in one call: run feeds stdin without blocking while polling
 * stdout and stderr, then reaps the child with wait4. Running holds a live child's pid and
 * descriptors. type, pump and waitFor grow output_ as output arrives, and finish reaps the child
 * and copies output_. The destructor kills and reaps any child that finish did not reap.
 */
#include "Program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Inserts the program's path in front of args as argv[0] and returns pointers into args' own
// strings, so args must outlive the result unchanged; the trailing null is what exec needs.
std::vector<char*> argv(std::vector<std::string>& args) {
    args.insert(args.begin(), MRKODOL_TEKST);
    std::vector<char*> out;
    for (std::string& a : args) out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

// status keeps -1 after a signal and signal keeps 0 after an exit, so a caller can tell the two
// apart.
void decode(int wstatus, Finished& f) {
    if (WIFEXITED(wstatus)) f.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) f.signal = WTERMSIG(wstatus);
}

// Starts the program with its stdin, stdout and stderr on these, and closes
// the ones it took (a pipe's other end stays here); writing to a program
// gone must not end the test.
pid_t spawn(const std::vector<std::string>& args, int in, int out, int err) {
    // Every pipe end is O_CLOEXEC, so the child keeps only the copies made onto 0, 1 and 2; dup2's
    // copies stay open across exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    std::vector<std::string> all = args;
    std::vector<char*> v = argv(all);
    pid_t pid;
    // v[0] is used as a path with no PATH search, and the child gets this process's environment.
    if (posix_spawn(&pid, v[0], &actions, nullptr, v.data(), environ) != 0) throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&actions);
    // Closing the child's ends here lets reads return end of file once the child exits; OnPipe
    // passes the same descriptor as out and err, so it is closed only once.
    close(in), close(out);
    if (err != out) close(err);
    // A write to a reader that has gone then fails with EPIPE, which run and type treat as an
    // error that ends their writing.
    signal(SIGPIPE, SIG_IGN);
    return pid;
}

// Its stdin from the file, when one is given, else from the input through a pipe.
Finished run(const std::vector<std::string>& args, const std::string& input, const std::string& inputFile,
             std::optional<std::chrono::milliseconds> killAfter) {
    const auto killAt = std::chrono::steady_clock::now() + killAfter.value_or(std::chrono::milliseconds(0));
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) throw std::runtime_error("pipe");
    // runProgramFrom passes an empty input, so in[1] is closed below and the child reads only the
    // file.
    if (!inputFile.empty()) {
        close(in[0]);
        if ((in[0] = open(inputFile.c_str(), O_RDONLY | O_CLOEXEC)) < 0) throw std::runtime_error("open");
    }
    const pid_t pid = spawn(args, in[0], out[1], err[1]);

    Finished f;
    std::size_t written = 0;
    int toChild = in[1];
    fcntl(toChild, F_SETFL, O_NONBLOCK);  // a large input must not block the reading of the output
    // An empty input closes stdin at once, so the child's first read sees end of file.
    if (input.empty()) close(toChild), toChild = -1;
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], static_cast<short>(outOpen ? POLLIN : 0), 0},
                         {err[0], static_cast<short>(errOpen ? POLLIN : 0), 0},
                         {toChild, POLLOUT, 0}};
        // -1 blocks until an event. With a deadline, poll waits only for the time left: 480 ms
        // into a 500 ms limit gives 20. Once the deadline passes, SIGKILL is sent once and the
        // deadline dropped, and the loop then runs until the dead child's pipes close.
        int wait = -1;
        if (killAfter) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                kill(pid, SIGKILL);
                killAfter.reset();
            } else {
                wait = static_cast<int>(left.count());
            }
        }
        // An interrupted poll just loops again; any other failure ends the loop, keeping what was
        // read so far.
        if (poll(fds, toChild >= 0 ? 3 : 2, wait) < 0 && errno != EINTR) break;
        char buf[65536];
        for (int i = 0; i < 2; ++i) {
            if (!fds[i].revents) continue;
            // A read of 0 or an error marks that stream closed; the loop ends only when both are
            // closed.
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0)
                (i == 0 ? f.out : f.err).append(buf, static_cast<std::size_t>(n));
            else
                (i == 0 ? outOpen : errOpen) = false;
        }
        if (toChild >= 0 && fds[2].revents) {
            // Writes may be partial: if 65536 of 100000 bytes go in, the next POLLOUT resumes at
            // written = 65536.
            const ssize_t n = write(toChild, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            // EAGAIN only means the pipe is full again; any other error, such as EPIPE, closes the
            // write end.
            if ((n < 0 && errno != EAGAIN) || written == input.size()) close(toChild), toChild = -1;
        }
    }
    if (toChild >= 0) close(toChild);
    close(out[0]), close(err[0]);
    int wstatus = 0;
    rusage usage{};
    wait4(pid, &wstatus, 0, &usage);
    decode(wstatus, f);
    f.peakKb = usage.ru_maxrss;
    return f;
}

}  // namespace

Finished runProgram(const std::vector<std::string>& args, const std::string& input,
                    std::optional<std::chrono::milliseconds> killAfter) {
    return run(args, input, {}, killAfter);
}

Finished runProgramFrom(const std::vector<std::string>& args, const std::string& inputFile) {
    return run(args, {}, inputFile, std::nullopt);
}

// finish sets pid_ to -1 once it has reaped the child, so only a child still running is killed and
// reaped here. On a terminal from_ and to_ are one descriptor, closed once.
Running::~Running() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (from_ >= 0) close(from_);
    if (to_ >= 0 && to_ != from_) close(to_);
}

OnTerminal::OnTerminal(const std::vector<std::string>& args, bool colours) {
    std::vector<std::string> all = args;
    std::vector<char*> v = argv(all);
    winsize size{};
    size.ws_row = 40;
    size.ws_col = 120;
    int master = -1;
    pid_ = forkpty(&master, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty");
    // The child only sets its environment and execs, because v was built before the fork; 127
    // reports a failed exec.
    if (pid_ == 0) {
        setenv("TERM", "xterm", 1);
        if (colours)
            unsetenv("NO_COLOR");
        else
            setenv("NO_COLOR", "1", 1);
        execv(v[0], v.data());
        _exit(127);
    }
    from_ = to_ = master;
    tcgetattr(master, &before_);
    // Typing much at once must not block while the program's output waits to be read.
    fcntl(master, F_SETFL, O_NONBLOCK);
}

OnTerminal::~OnTerminal() = default;

OnPipe::OnPipe(const std::vector<std::string>& args) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC)) throw std::runtime_error("pipe");
    // stdout and stderr share one pipe, so output_ holds both, interleaved as written.
    pid_ = spawn(args, in[0], out[1], out[1]);
    from_ = out[0];
    to_ = in[1];
    fcntl(to_, F_SETFL, O_NONBLOCK);
}

OnPipe::~OnPipe() = default;

Finished OnPipe::finish(std::chrono::milliseconds timeout) {
    // The program then reads end of file; setting -1 keeps the destructor from closing it again.
    if (to_ >= 0) close(to_), to_ = -1;
    return Running::finish(timeout);
}

void Running::type(const std::string& keys) {
    // The 20-second limit and the early return on a hard error both end silently with some keys
    // unwritten.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (std::size_t written = 0; written < keys.size() && std::chrono::steady_clock::now() < end;) {
        const ssize_t n = write(to_, keys.data() + written, keys.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return;
        // Until the program has read some, reading what it writes meanwhile.
        pollfd fd{to_, POLLOUT, 0};
        poll(&fd, 1, 0);
        pump(std::chrono::milliseconds(100));
    }
}

// True only when bytes were read; a timeout, end of file or error gives false, so finish can drain
// until nothing comes.
bool Running::pump(std::chrono::milliseconds wait) {
    pollfd fd{from_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buf[65536];
    const ssize_t n = read(from_, buf, sizeof buf);
    if (n <= 0) return false;
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
}

bool Running::waitFor(const std::string& text, std::size_t from, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Output already read is checked first, so text already present returns at once; each pass
    // reads at most one chunk.
    while (output_.find(text, std::min(from, output_.size())) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end) return false;
        pump(std::chrono::milliseconds(50));
    }
    return true;
}

void Running::signal(int sig) { kill(pid_, sig); }

bool OnTerminal::stopped(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    int wstatus = 0;
    while (std::chrono::steady_clock::now() < end) {
        pump(std::chrono::milliseconds(20));
        // WUNTRACED makes waitpid report a stop; pumping meanwhile keeps a program that is writing
        // output from blocking before it stops.
        if (waitpid(pid_, &wstatus, WNOHANG | WUNTRACED) == pid_ && WIFSTOPPED(wstatus)) return true;
    }
    return false;
}

Finished Running::finish(std::chrono::milliseconds timeout) {
    Finished f;
    const auto end = std::chrono::steady_clock::now() + timeout;
    int wstatus = 0;
    while (std::chrono::steady_clock::now() < end) {
        pump(std::chrono::milliseconds(20));
        // After the reap, output is drained until 20 ms pass with nothing. On timeout pid_ stays
        // set and status stays -1, and the destructor then kills the child.
        if (waitpid(pid_, &wstatus, WNOHANG) == pid_) {
            while (pump(std::chrono::milliseconds(20))) {
            }
            decode(wstatus, f);
            pid_ = -1;
            break;
        }
    }
    f.out = output_;
    return f;
}

termios OnTerminal::modes() const {
    termios t{};
    tcgetattr(from_, &t);
    return t;
}
