#pragma once

// The game's procedures are coroutines: a box or a waited sound suspends the
// running handler, and whoever answers it resumes the handler. No front end
// has to spin an event loop of its own while the player reads.

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace coro
#else
// emscripten's libc++ has them only under their old name.
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace coro
#endif

#include <exception>
#include <optional>
#include <utility>

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase {
    // Where to go on when this task ends: the task that awaits it, or back
    // to whoever resumed it when it is the handler itself.
    coro::coroutine_handle<> continuation;

    coro::suspend_always initial_suspend() noexcept { return {}; }

    struct Final {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        coro::coroutine_handle<> await_suspend(coro::coroutine_handle<Promise> self) noexcept {
            const coro::coroutine_handle<> next = self.promise().continuation;
            return next ? next : coro::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }

    // The game throws nothing; a throw from a rule is a fault to stop at.
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T take() { return std::move(*value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() {}
};

}  // namespace detail

// A lazily started coroutine that one other task awaits, or that Game runs
// as a handler. Destroying it destroys whatever it was suspended in.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    // Runs a handler up to its first wait, or to its end.
    void start() { handle_.resume(); }
    bool done() const { return !handle_ || handle_.done(); }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    void reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    // Awaited: runs to its end inside the caller, suspending the caller at its waits.
    bool await_ready() const noexcept { return false; }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> caller) noexcept {
        handle_.promise().continuation = caller;
        return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

private:
    Handle handle_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

}  // namespace detail
