#include "ReadlineTerminal.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <poll.h>
#include <readline/history.h>
#include <readline/readline.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

ReadlineTerminal* current = nullptr;

// Readline would give the terminal back after every line; we keep its mode
// until the program ends (Signals and the destructor restore it), so keys
// typed while the game is busy are not echoed into its text.
void keepTerminalPrepared() {}

// Readline takes in at once all that is typed ahead; never past the longest
// line, so that a flood of keys not marked as a paste waits in the terminal,
// not here. Otherwise readline's own check.
int typedAhead() {
    if (static_cast<std::size_t>(rl_end) > kLongestLine) return 0;
    const int micro = rl_set_keyboard_input_timeout(-1);
    const timespec wait{micro / 1000000, (micro % 1000000) * 1000L};
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return ppoll(&in, 1, &wait, nullptr) > 0;
}

}  // namespace

ReadlineTerminal::ReadlineTerminal() : notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
    current = this;
    rl_readline_name = "mrkodol";
    rl_instream = stdin;
    rl_outstream = stdout;
    // Signals are ours (Signals.h): readline's handlers would live only
    // inside its own calls.
    rl_catch_signals = 0;
    rl_catch_sigwinch = 0;
    rl_change_environment = 0;
    rl_deprep_term_function = keepTerminalPrepared;
    rl_input_available_hook = typedAhead;
    rl_attempted_completion_function = complete;
    // Ahead of readline's own, which it binds only where the key is free.
    for (const char* keymap : {"emacs-standard", "vi-insert"})
        rl_bind_keyseq_in_map("\x1b[200~", paste, rl_get_keymap_by_name(keymap));
    using_history();
    notifier_->setEnabled(false);
    connect(notifier_, &QSocketNotifier::activated, this, &ReadlineTerminal::readable);
}

ReadlineTerminal::~ReadlineTerminal() {
    unshow();
    rl_deprep_terminal();
    current = nullptr;
}

void ReadlineTerminal::ask(std::string_view prompt) {
    if (quitting()) return;
    if (!reads_.empty()) {
        Read& outer = reads_.back();
        outer.parkedText.assign(rl_line_buffer, static_cast<std::size_t>(rl_end));
        outer.parkedPoint = rl_point;
        if (!hidden_) rl_clear_visible_line();
        unshow();
    }
    reads_.push_back(Read{std::string(prompt), {}, 0});
    show(reads_.back());
    updateNotifier();
}

void ReadlineTerminal::lineRead(char* line) {
    ReadlineTerminal* self = current;
    self->answer_.emplace();
    if (line) {
        *self->answer_ = line;
        if (*line && self->reads_.back().prompt != kEnterPrompt)
            add_history(line);  // commands and words, not box answers
        std::free(line);
    }
    // Removed here, readline shows no new prompt until the game asks again.
    self->unshow();
}

// Readline clears its line after this call returns, so the outer read is
// restored, and the line handed on, only once it has.
void ReadlineTerminal::answered() {
    std::optional<std::string> line = std::move(*answer_);
    answer_.reset();
    reads_.pop_back();
    if (!line) {
        quit();  // Ctrl-D on an empty line
        return;
    }
    if (!reads_.empty()) {
        Read& outer = reads_.back();
        show(outer);
        rl_replace_line(outer.parkedText.c_str(), 1);
        rl_point = std::min(outer.parkedPoint, rl_end);
        rl_redisplay();
    }
    updateNotifier();
    deliver(std::move(*line));
}

void ReadlineTerminal::readable() {
    reveal();
    if (skipping_)
        skipping_ = !skipRest();
    else if (shown_ && !held_)
        rl_callback_read_char();
    if (answer_) return answered();
    if (std::exchange(pasteTooLong_, false))
        refuse(false);
    else if (shown_ && static_cast<std::size_t>(rl_end) > kLongestLine)
        refuse(true);
    updateNotifier();
}

// Readline's own paste keeps all of it, however long; this one no more than
// the line has room for, and past that reads on only for the paste's end.
int ReadlineTerminal::paste(int, int) {
    constexpr std::string_view kEnd = "\x1b[201~";
    const std::size_t room = kLongestLine - std::min(static_cast<std::size_t>(rl_end), kLongestLine);
    std::string text;
    bool fits = true;
    RL_SETSTATE(RL_STATE_MOREINPUT);
    for (int c; (c = rl_read_key()) >= 0;) {
        text += c == '\r' ? '\n' : static_cast<char>(c);
        if (text.ends_with(kEnd)) {
            text.resize(text.size() - kEnd.size());
            break;
        }
        if (text.size() > room + kEnd.size()) {
            fits = false;
            text.erase(0, text.size() - kEnd.size());
        }
    }
    RL_UNSETSTATE(RL_STATE_MOREINPUT);
    if (!fits || text.size() > room) {
        current->pasteTooLong_ = true;
        return 0;
    }
    // Marked as readline marks a paste.
    rl_mark = rl_point;
    const bool whole = rl_insert_text(text.c_str()) == static_cast<int>(text.size());
    const char* const highlighted = rl_variable_value("enable-active-region");
    if (highlighted && std::strcmp(highlighted, "on") == 0) rl_activate_mark();
    return whole ? 0 : 1;
}

void ReadlineTerminal::refuse(bool restUnread) {
    rl_replace_line("", 1);
    refused();
    skipping_ = restUnread;
}

// A byte at a time, as readline reads, so that nothing after the line's end
// is taken from it; true once the end has come.
bool ReadlineTerminal::skipRest() {
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0) return true;  // the end of input, readline's
    for (char c; waiting-- > 0 && ::read(STDIN_FILENO, &c, 1) == 1;)
        if (c == '\r' || c == '\n') return true;
    return false;
}

void ReadlineTerminal::show(Read& read) {
    rl_callback_handler_install(read.prompt.c_str(), lineRead);
    shown_ = true;
}

void ReadlineTerminal::unshow() {
    hidden_ = false;
    if (!shown_) return;
    rl_callback_handler_remove();
    shown_ = false;
}

void ReadlineTerminal::reveal() {
    if (shown_ && hidden_) {
        rl_on_new_line();
        rl_redisplay();
    }
    hidden_ = false;
}

void ReadlineTerminal::updateNotifier() { notifier_->setEnabled(shown_ && !held_ && !quitting()); }

void ReadlineTerminal::hold(bool held) {
    held_ = held;
    updateNotifier();
}

// Text that arrives while a prompt is shown goes above it. The prompt steps
// aside once and comes back when the game is idle again, not after every
// line: a screen reader would read it out each time.
void ReadlineTerminal::write(std::string_view text) {
    if (shown_ && !hidden_) {
        rl_clear_visible_line();
        hidden_ = true;
        QTimer::singleShot(0, this, &ReadlineTerminal::reveal);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void ReadlineTerminal::stopReading() {
    // The shell's prompt starts on a line of its own.
    if (shown_ && !hidden_) {
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }
    unshow();
    reads_.clear();
    updateNotifier();
}

void ReadlineTerminal::resized() { rl_resize_terminal(); }

void ReadlineTerminal::redraw() {
    if (shown_) rl_forced_update_display();
}

char** ReadlineTerminal::complete(const char* text, int start, int) {
    // Nothing offers file names.
    rl_attempted_completion_over = 1;
    if (!current) return nullptr;
    static Completions offered;
    offered = current->completions(std::string_view(rl_line_buffer, static_cast<std::size_t>(start)));
    rl_completion_append_character = offered.endsLine ? '\0' : ' ';
    return rl_completion_matches(text, [](const char* prefix, int state) -> char* {
        static std::size_t next;
        if (state == 0) next = 0;
        const std::size_t length = std::strlen(prefix);
        while (next < offered.words.size()) {
            const std::string& word = offered.words[next++];
            if (word.compare(0, length, prefix) == 0) return strndup(word.data(), word.size());
        }
        return nullptr;
    });
}
