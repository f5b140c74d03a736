#pragma once

// Runs the real mrkodol-tekst: with its input from a pipe, as a transcript,
// or on a pseudo-terminal, as a player at a terminal.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>
#include <termios.h>

struct Finished {
    int status = -1;  // the exit status, when it exited
    int signal = 0;   // the signal that ended it, otherwise
    // The most memory it held at once (its maxrss), or this process's own
    // peak before the start, if that was more: the spawn shares this
    // process's memory until the program takes over.
    long peakKb = 0;
    std::string out, err;
};

// Writes the input to its stdin (then closes it) while reading its output;
// kills it with SIGKILL after the time given, if it still runs.
Finished runProgram(const std::vector<std::string>& args, const std::string& input,
                    std::optional<std::chrono::milliseconds> killAfter = std::nullopt);
// The same with its stdin from a file: an input too large to hold here.
Finished runProgramFrom(const std::vector<std::string>& args, const std::string& inputFile);

// The program running while the test talks to it: what it wrote so far,
// read as it comes, and keys typed to it.
class Running {
public:
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    virtual ~Running();

    void type(const std::string& keys);
    // Reads until the output since `from` holds the text; false on timeout.
    bool waitFor(const std::string& text, std::size_t from = 0,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20));
    const std::string& output() const { return output_; }
    void signal(int sig);
    // Waits for the end, reading what is left.
    virtual Finished finish(std::chrono::milliseconds timeout = std::chrono::seconds(20));

protected:
    Running() = default;
    bool pump(std::chrono::milliseconds wait);

    pid_t pid_ = -1;
    int from_ = -1;  // what it writes
    int to_ = -1;    // what it reads
    std::string output_;
};

// The program on a pseudo-terminal of 120 columns, TERM=xterm, no colours.
class OnTerminal : public Running {
public:
    explicit OnTerminal(const std::vector<std::string>& args, bool colours = false);
    ~OnTerminal() override;

    // Waits until it has stopped itself (Ctrl-Z), reading its output.
    bool stopped(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // The termios the terminal is left with, read after finish().
    termios modes() const;
    // The modes the terminal had before the program started.
    const termios& before() const { return before_; }

private:
    termios before_{};
};

// The program replaying from a pipe that the test writes a line at a time,
// as a transcript plays (boxes closed at once, a tick after each press),
// its output (and its errors) read from another.
class OnPipe : public Running {
public:
    explicit OnPipe(const std::vector<std::string>& args);
    ~OnPipe() override;
    // Ends its input first: a transcript ends there.
    Finished finish(std::chrono::milliseconds timeout = std::chrono::seconds(20)) override;
};
