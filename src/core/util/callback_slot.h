#pragma once

#include <functional>
#include <memory>

// A stored action that may replace or clear itself while it runs. Calling it copies nothing, so it suits every frame.
class CallbackSlot {
 public:
  CallbackSlot& operator=(std::function<void()> action) {
    _action = action ? std::make_shared<std::function<void()>>(std::move(action)) : nullptr;
    return *this;
  }

  explicit operator bool() const { return _action != nullptr; }

  // Does nothing while it is empty.
  void operator()() const {
    if (const auto running = _action) (*running)();
  }

 private:
  std::shared_ptr<const std::function<void()>> _action;
};
