#pragma once

#include "Terminal.h"

#include <QObject>

#include <vector>

class QSocketNotifier;

// Commands from a file or a pipe: nothing waits for Enter, and every line
// read is echoed after its prompt, shown harmlessly, so that the output is
// a transcript of the game.
class TranscriptTerminal final : public QObject, public Terminal {
    Q_OBJECT
public:
    TranscriptTerminal();

    void ask(std::string_view prompt) override;
    void hold(bool) override {}
    bool interactive() const override { return false; }

protected:
    void write(std::string_view text) override;
    void stopReading() override;

private:
    void next();
    void readable();

    std::vector<std::string> prompts_;  // the reads asked for, the innermost last
    std::string buffer_;
    // The start of a line already past kLongestLine, whose rest is read only
    // for its end; empty when none is.
    std::string refusedStart_;
    bool atEnd_ = false;
    bool posted_ = false;
    QSocketNotifier* notifier_;
};
