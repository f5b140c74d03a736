#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Style { Plain, Text, Title, Alarm };

// What a message box waits for on a terminal.
inline constexpr std::string_view kEnterPrompt = "[Enter] ";

// Lines in and text out: the player's own terminal (ReadlineTerminal), or
// commands from a file or pipe and the transcript they give
// (TranscriptTerminal). Reading runs the event loop, so timers and sounds go
// on while the player thinks.
class Terminal {
public:
    virtual ~Terminal() = default;

    // One paragraph and its newline; an empty text prints an empty line.
    // Nothing is printed once the terminal quits.
    void print(std::string_view text, Style style = Style::Plain);

    // A line typed after the prompt, without its line end. Nothing at the end
    // of input, which quits, and nothing once quitting.
    virtual std::optional<std::string> readLine(std::string_view prompt) = 0;

    // A message box: its text, and, for a player at a terminal, Enter.
    void box(std::string_view text);

    // While a sound is waited for, typed lines stay unread: the windows
    // take no press while a sound plays either.
    virtual void hold(bool held) = 0;

    virtual bool interactive() const = 0;

    // End of input, Ctrl-C or the like: every wait for a line or a sound
    // ends at once, and nothing more is shown.
    void quit();
    bool quitting() const { return quitting_; }

protected:
    // Writes finished text; a prompt being shown stays intact below it.
    virtual void write(std::string_view text) = 0;
    virtual void stopReading() = 0;

private:
    bool quitting_ = false;
};
