#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

template <typename T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A coroutine that waits on sockets. It runs at once up to its first wait and goes on between
/// frames. Awaiting it gives its result or throws its error; destroying it abandons it.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeWaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) noexcept {
            return ended.promise().waiter;
        }
    };

    struct promise_type : TaskResult<T> {
        std::exception_ptr error;
        std::coroutine_handle<> waiter = std::noop_coroutine();

        // Not an aggregate, or the coroutine's arguments would initialise the fields.
        promise_type() = default;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        ResumeWaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    bool Done() const { return handle.done(); }

    /// The result of a task that is done.
    T Result() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        return handle.promise().Take();
    }

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> waiter) { handle.promise().waiter = waiter; }
    T await_resume() { return Result(); }

private:
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace Engine
