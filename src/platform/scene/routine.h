#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

// What a routine can co_await. Besides these: another Routine, which then runs as part of it; a RoutineHandle; and a
// shared_ptr to anything with IsDone(), such as a Transfer or a SceneLoad.
struct NextFrame {};
struct EndOfFrame {};
// Of game time, and at least until the next frame.
struct Seconds {
  float duration;
};

// A started routine, for stopping it or waiting for it. It does not keep the routine alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  // The routine's local variables are destroyed at once, or at its next wait when it stops itself.
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> _state;
};

// Work spread over frames, written as a coroutine and begun with Component::StartRoutine.
//
//   Routine Door::CloseAfter(float delay) {
//     co_await Seconds{delay};
//     Close();
//   }
//
// Take parameters by value and never make a capturing lambda a coroutine: references and captures die at the first
// wait. Build an awaited object that owns something in a statement of its own; g++ 12 mishandles such temporaries.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

class Routine::promise_type {
 public:
  struct Pause {
    bool await_ready() const { return isOver; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}

    bool isOver = false;
  };

  // Hands control to an inner routine, and its error, if any, back to the outer one.
  struct Nested {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const;

    Frame inner;
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _error = std::current_exception(); }

  Pause await_transform(NextFrame);
  Pause await_transform(EndOfFrame);
  Pause await_transform(Seconds seconds);
  Pause await_transform(const RoutineHandle& other);
  Nested await_transform(Routine&& inner);
  template <class Operation>
  Pause await_transform(const std::shared_ptr<Operation>& operation) {
    return Until([operation] { return !operation || operation->IsDone(); });
  }

 private:
  friend class Scheduler;
  Pause Until(std::function<bool()> isOver);

  RoutineState* _state = nullptr;
  Frame _outer;
  std::exception_ptr _error;
};
