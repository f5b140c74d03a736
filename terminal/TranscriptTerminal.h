#pragma once

#include "Terminal.h"

#include <QObject>

class QSocketNotifier;

// Commands from a file or a pipe: nothing waits for Enter, and every line
// read is echoed after its prompt, shown harmlessly, so that the output is
// a transcript of the game.
class TranscriptTerminal final : public QObject, public Terminal {
    Q_OBJECT
public:
    TranscriptTerminal();

    std::optional<std::string> readLine(std::string_view prompt) override;
    void hold(bool) override {}
    bool interactive() const override { return false; }

protected:
    void write(std::string_view text) override;
    void stopReading() override;

private:
    bool fill();

    std::string buffer_;
    bool atEnd_ = false;
    QSocketNotifier* notifier_;
};
