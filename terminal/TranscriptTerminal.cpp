#include "TranscriptTerminal.h"

#include "Text.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {

// Enough of a refused line to tell which it was.
constexpr std::size_t kShownOfRefused = 40;

}  // namespace

TranscriptTerminal::TranscriptTerminal() : notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    notifier_->setEnabled(false);
    connect(notifier_, &QSocketNotifier::activated, this, &TranscriptTerminal::readable);
}

void TranscriptTerminal::ask(std::string_view prompt) {
    if (quitting()) return;
    prompts_.emplace_back(prompt);
    // From the loop, even when the line is already here: a whole file of
    // commands would otherwise be played inside this one call.
    if (!posted_) {
        posted_ = true;
        QTimer::singleShot(0, this, &TranscriptTerminal::next);
    }
}

// The innermost read gets the next line, once a whole one has come. A line
// too long is echoed by its start only and refused, and the same read gets
// the line after it.
void TranscriptTerminal::next() {
    posted_ = false;
    if (quitting() || prompts_.empty()) return;
    const std::size_t end = buffer_.find('\n');
    if (end == std::string::npos && !atEnd_) {
        // One more byte than the longest line, for a CR before its LF.
        if (buffer_.size() > kLongestLine + 1) {
            if (refusedStart_.empty()) refusedStart_ = buffer_.substr(0, kShownOfRefused);
            buffer_.clear();
        }
        std::fflush(stdout);
        notifier_->setEnabled(true);
        return;
    }
    if (end == std::string::npos && buffer_.empty() && refusedStart_.empty()) {
        quit();
        return;
    }

    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end == std::string::npos ? end : end + 1);
    // A file written on another system ends its lines in CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!refusedStart_.empty() || line.size() > kLongestLine) {
        if (refusedStart_.empty()) refusedStart_ = line.substr(0, kShownOfRefused);
        print(prompts_.back() + visible(std::exchange(refusedStart_, {})) + "...");
        refused();
    } else {
        const std::string prompt = std::move(prompts_.back());
        prompts_.pop_back();
        print(prompt + visible(line));
        deliver(std::move(line));
    }
    // A read still open reads on.
    if (!prompts_.empty() && !posted_ && !quitting()) {
        posted_ = true;
        QTimer::singleShot(0, this, &TranscriptTerminal::next);
    }
}

void TranscriptTerminal::readable() {
    notifier_->setEnabled(false);
    char chunk[65536];
    ssize_t n;
    do n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        atEnd_ = true;
    else
        buffer_.append(chunk, static_cast<std::size_t>(n));
    next();
}

void TranscriptTerminal::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void TranscriptTerminal::stopReading() {
    notifier_->setEnabled(false);
    prompts_.clear();
    std::fflush(stdout);
}
