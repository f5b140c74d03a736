#pragma once

#include "Terminal.h"

#include <QObject>

#include <optional>
#include <vector>

class QSocketNotifier;

// The player's terminal, through GNU readline's callback interface driven by
// the event loop: line editing and history, and output that lands above the
// prompt, which comes back with what was typed so far. A read may open
// inside another (a box during the ambient timer's scare while the player
// types); the outer line waits, parked, and returns as it was.
class ReadlineTerminal final : public QObject, public Terminal {
    Q_OBJECT
public:
    ReadlineTerminal();
    ~ReadlineTerminal() override;

    void ask(std::string_view prompt) override;
    void hold(bool held) override;
    bool interactive() const override { return true; }

    // The window changed size, or the program came back from a stop.
    void resized();
    void redraw();

protected:
    void write(std::string_view text) override;
    void stopReading() override;

private:
    struct Read {
        std::string prompt;
        std::string parkedText;
        int parkedPoint = 0;
    };

    static void lineRead(char* line);
    void answered();
    static char** complete(const char* text, int start, int end);
    static int paste(int, int);
    void readable();
    // A line past kLongestLine: emptied and told; the rest up to its end
    // comes unread when the terminal did not mark it as a paste.
    void refuse(bool restUnread);
    bool skipRest();
    void show(Read& read);
    void unshow();
    void reveal();
    void updateNotifier();

    std::vector<Read> reads_;  // the innermost last
    // The innermost read's line, from readline's call, until readline is out
    // of the way (Ctrl-D: a line of nothing).
    std::optional<std::optional<std::string>> answer_;
    bool shown_ = false;   // readline's handler is installed and its prompt on screen
    bool hidden_ = false;  // ... but stepped aside for text written since
    bool held_ = false;
    bool pasteTooLong_ = false;
    bool skipping_ = false;  // the rest of a refused line is being read past
    QSocketNotifier* notifier_;
};
