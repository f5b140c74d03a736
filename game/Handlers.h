#pragma once

#include "ScreenKeeper.h"
#include "state/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The handlers of one window, run one at a time. A handler is a coroutine:
// at a box or a waited sound it is suspended and the call that started it
// returns; the front end's answer (answer, soundEnded) resumes it. So a front
// end never waits inside the game, and the game never inside a front end.
//
// While a handler waits on a sound, a press may be held, the last one only,
// and is pressed again once the handler ends; while a box is open no other
// handler starts.
class Handlers {
public:
    explicit Handlers(ScreenKeeper& screen);
    ~Handlers();
    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

    // Runs the handler up to its first wait or its end; false, and the
    // handler dropped, when another runs.
    bool start(Task<> handler);
    bool busy() const { return busy_; }
    bool waitingOnSound() const { return waiting_ == Waiting::Sound; }
    bool boxOpen() const { return waiting_ == Waiting::Box; }

    // Keeps a press for when the running handler ends, in place of any kept before.
    void hold(std::function<void()> press) { held_ = std::move(press); }
    bool pressHeld() const { return static_cast<bool>(held_); }

    class Wait;
    // Suspends the running handler at a message box, until it is closed.
    Wait message(std::string_view text);
    // ... at an input box, until it is answered: the text typed, empty on
    // cancel. The box offers the words given (Screen::Box::offered).
    Wait input(std::string_view prompt, std::vector<std::string> offered = {});
    // ... until the sound just started in Wait mode has ended.
    Wait sound();

    // The front end's answers. A late answer, a second one, or one to a box
    // no longer open reaches nothing.
    void answer(unsigned box, std::string typed);
    void soundEnded();

private:
    enum class Waiting { Nothing, Box, Sound };
    void resume(std::string answer);
    void ended();

    ScreenKeeper& screen_;
    Task<> running_;
    bool busy_ = false;
    Waiting waiting_ = Waiting::Nothing;
    unsigned box_ = 0;  // the open box's number
    coro::coroutine_handle<> suspended_;
    std::string answer_;
    std::function<void()> held_;
};

class Handlers::Wait {
public:
    Wait(Handlers& handlers, Waiting kind, Screen::Box::Kind box = {}, std::string_view text = {},
         std::vector<std::string> offered = {})
        : handlers_(handlers), kind_(kind), box_(box), text_(text), offered_(std::move(offered)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> handler);
    std::string await_resume() { return std::move(handlers_.answer_); }

private:
    Handlers& handlers_;
    Waiting kind_;
    Screen::Box::Kind box_;
    std::string text_;
    std::vector<std::string> offered_;
};
