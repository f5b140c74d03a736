#include "Handlers.h"

#include <utility>

Handlers::Handlers(ScreenKeeper& screen) : screen_(screen) {}

// A suspended handler goes with its window: its frame is destroyed, and an
// answer that still comes reaches nothing.
Handlers::~Handlers() {
    if (waiting_ == Waiting::Box) screen_.closeBox();
    if (waiting_ == Waiting::Sound) screen_.waitingOnSound(false);
    if (busy_) screen_.busy(false);
}

bool Handlers::start(Task<> handler) {
    if (busy_) return false;
    busy_ = true;
    screen_.busy(true);
    running_ = std::move(handler);
    running_.start();
    if (running_.done()) ended();
    return true;
}

Handlers::Wait Handlers::message(std::string_view text) {
    return Wait(*this, Waiting::Box, Screen::Box::Kind::Message, text);
}

Handlers::Wait Handlers::input(std::string_view prompt, std::vector<std::string> offered) {
    return Wait(*this, Waiting::Box, Screen::Box::Kind::Input, prompt, std::move(offered));
}

Handlers::Wait Handlers::sound() { return Wait(*this, Waiting::Sound); }

void Handlers::Wait::await_suspend(coro::coroutine_handle<> handler) {
    Handlers& h = handlers_;
    h.waiting_ = kind_;
    if (kind_ == Waiting::Box)
        h.box_ = h.screen_.openBox(box_, text_, std::move(offered_));
    else
        h.screen_.waitingOnSound(true);
    h.suspended_ = handler;
}

void Handlers::answer(unsigned box, std::string typed) {
    if (waiting_ != Waiting::Box || box != box_) return;
    screen_.closeBox();
    resume(std::move(typed));
}

void Handlers::soundEnded() {
    if (waiting_ != Waiting::Sound) return;
    screen_.waitingOnSound(false);
    resume({});
}

void Handlers::resume(std::string answer) {
    waiting_ = Waiting::Nothing;
    answer_ = std::move(answer);
    std::exchange(suspended_, {}).resume();
    if (busy_ && running_.done()) ended();
}

void Handlers::ended() {
    running_.reset();
    busy_ = false;
    screen_.busy(false);
    // Pressed again as an ordinary press: its button may have been disabled
    // by what the wait led to, and a disabled button takes no press.
    if (auto held = std::exchange(held_, {})) held();
}
