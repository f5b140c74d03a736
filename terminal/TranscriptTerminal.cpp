#include "TranscriptTerminal.h"

#include "Text.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

TranscriptTerminal::TranscriptTerminal()
    : notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    notifier_->setEnabled(false);
}

std::optional<std::string> TranscriptTerminal::readLine(std::string_view prompt) {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos && !atEnd_)
        if (!fill()) return std::nullopt;
    if (quitting()) return std::nullopt;
    if (end == std::string::npos && buffer_.empty()) {
        quit();
        return std::nullopt;
    }

    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end == std::string::npos ? end : end + 1);
    // A file written on another system ends its lines in CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    print(std::string(prompt) + visible(line));
    return line;
}

// Waits for more input, the timers and sounds running meanwhile; false when
// the program quits first.
bool TranscriptTerminal::fill() {
    std::fflush(stdout);
    QEventLoop loop;
    bool ready = false;
    const auto connection = QObject::connect(notifier_, &QSocketNotifier::activated, &loop, [&] {
        ready = true;
        loop.quit();
    });
    notifier_->setEnabled(true);
    if (!quitting()) loop.exec();
    notifier_->setEnabled(false);
    QObject::disconnect(connection);
    if (!ready || quitting()) return false;

    char chunk[65536];
    ssize_t n;
    do n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        atEnd_ = true;
    else
        buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

void TranscriptTerminal::write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void TranscriptTerminal::stopReading() {
    notifier_->setEnabled(false);
    std::fflush(stdout);
}
