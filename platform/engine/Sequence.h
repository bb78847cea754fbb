#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

// A timed sequence: a coroutine started on a behaviour and resumed by the World.
// It runs at once up to its first wait; `co_await WaitForSeconds{s}` waits in scaled game time,
// `co_await NextFrame{}` one frame, `co_await OtherSequence()` until the inner one ends.
class Sequence {
public:
  struct promise_type {
    enum class Wait { None, Seconds, Realtime, Frame };
    Wait wait = Wait::None;
    double resumeAt = 0.0;
    std::int64_t resumeFrame = 0;
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence runs it up to its first wait and suspends the caller until it ends.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

  // Destroys a handle and every nested child below it.
  static void DestroyChain(Handle h);
  // Resumes a handle once; rethrows what the coroutine threw.
  static void ResumeOnce(Handle h);

private:
  void Reset() {
    if (handle_) DestroyChain(std::exchange(handle_, {}));
  }
  Handle handle_;
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
