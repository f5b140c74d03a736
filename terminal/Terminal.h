#pragma once

#include "text/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class Style { Plain, Text, Title, Alarm, Picture };

// What Tab may complete the word being typed to.
struct Completions {
    std::vector<std::string> words;
    // The word is the rest of the line, as an input box's answer is: no
    // blank follows it, which would be part of the word.
    bool endsLine = false;
};

// What a message box waits for on a terminal.
inline constexpr std::string_view kEnterPrompt = text::mark("[Enter] ");

// The longest line read, in bytes, without its line end: far beyond any
// command or word. A longer one is refused whole, and no more of it than
// this is ever held.
inline constexpr std::size_t kLongestLine = 4096;

// Lines in and text out: the player's own terminal (ReadlineTerminal), or
// commands from a file or pipe and the transcript they give
// (TranscriptTerminal). A line comes as an event of the program's one loop,
// so timers and sounds go on while the player thinks.
class Terminal {
public:
    virtual ~Terminal() = default;

    // One paragraph and its newline; an empty text prints an empty line.
    // Nothing is printed once the terminal quits,
    void print(std::string_view text, Style style = Style::Plain);
    // but the run's last word, which comes as the program ends.
    void printLast(std::string_view text, Style style);

    // Where every line read goes, without its line end.
    void onLine(std::function<void(std::string)> handler) { lineRead_ = std::move(handler); }
    // What Tab offers for the word being typed, from the line before it.
    using Completer = std::function<Completions(std::string_view before)>;
    void onComplete(Completer completer) { completer_ = std::move(completer); }

    // Shows the prompt and reads one line, which comes to the handler later.
    // A read asked for while another is open sets that one aside with what
    // was typed into it; it is open again, as it was, once this one has its
    // line. The end of input quits instead. Nothing is read once quitting.
    virtual void ask(std::string_view prompt) = 0;

    // While a sound is waited for, typed lines stay unread: the windows
    // take no press while a sound plays either.
    virtual void hold(bool held) = 0;

    virtual bool interactive() const = 0;

    // End of input, Ctrl-C, the end of the game or the like: the program's
    // loop ends, and nothing more is shown or read.
    void quit();
    bool quitting() const { return quitting_; }

protected:
    // Writes finished text; a prompt being shown stays intact below it.
    virtual void write(std::string_view text) = 0;
    virtual void stopReading() = 0;
    void deliver(std::string line) {
        if (lineRead_ && !quitting_) lineRead_(std::move(line));
    }
    // Tells the player a line was longer than kLongestLine; the read it came
    // for stays open.
    void refused();
    Completions completions(std::string_view before) const { return completer_ ? completer_(before) : Completions{}; }

private:
    std::function<void(std::string)> lineRead_;
    Completer completer_;
    bool quitting_ = false;
};
