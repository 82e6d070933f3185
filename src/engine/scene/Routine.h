#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tess {

struct Wait;

/// A sequence that spans frames, written as a coroutine:
///
///     Routine Door::slam() { co_await seconds(0.2F); close(); }
///     startRoutine(slam());
///
/// It does nothing until a component starts it or another routine awaits it. When it is stopped, the destructors of
/// its locals run. Take parameters by value and keep handles, not references, over a wait; a lambda that captures
/// cannot be a routine, because its captures would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// The routine that a component started. It knows where the whole chain of awaited routines stands.
        promise_type* outermost = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::coroutine_handle<> resumePoint;
        const Wait* wait = nullptr;
        std::exception_ptr exception;

        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_)
            coroutine_.destroy();
    }

    /// Runs up to the next wait and returns it, or null at the end. Throws what the routine throws.
    const Wait* resume();

    // Awaiting a routine runs it to its end as a part of the caller.
    static bool await_ready() { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a routine is waiting for. Only endOfFrame can end in the frame in which it began.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::GameTime;
    double dueTime = 0;
    std::uint64_t beganInFrame = 0;
    std::function<bool()> condition;

    /// Whether the routine goes on in this frame's turn of the routines.
    bool isOver() const;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}
};

Wait seconds(float gameSeconds);
Wait realSeconds(float realSeconds);
Wait nextFrame();
/// After drawing: this frame's, or the next one's for a routine that is already there.
Wait endOfFrame();
/// No wait at all if the condition already holds; otherwise it is asked once a frame.
Wait until(std::function<bool()> condition);

/// Names a started routine or a delayed call, to cancel it by. The default names none.
enum class TaskId : std::uint64_t {};

} // namespace tess
