#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "platform/base/trackable.h"

[[noreturn]] void RaiseEmptyHandle(const std::type_info& pointerType);

// The Trackable behind an object, also when it is known only through an interface.
template <class T>
const Trackable& AsTrackable(const T& object) {
  if constexpr (std::derived_from<T, Trackable>) {
    return object;
  } else {
    return dynamic_cast<const Trackable&>(object);
  }
}

// A weak reference that reads as none once its target is destroyed; going through an empty one raises an Error.
// T is a Trackable or an interface that one implements, and a forward declaration is enough to hold a handle.
// Keep handles in fields and captures. A plain pointer or reference is good only until the end of the frame.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _id(target ? AsTrackable(*target).Id() : ObjectId{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : _target(other.Get()), _id(other.Id()) {}

  T* Get() const { return Trackable::IsAlive(_id) ? _target : nullptr; }
  explicit operator bool() const { return Trackable::IsAlive(_id); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) [[unlikely]] {
      RaiseEmptyHandle(typeid(T*));
    }
    return *_target;
  }

  // The same target as another type; none when it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // These two still answer after the target is gone.
  ObjectId Id() const { return _id; }
  bool WasSet() const { return _id != ObjectId{}; }

  // All handles without a live target are equal.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  ObjectId _id;
};

// Binds a method or a lambda to an owner, for use as a callback that does nothing once the owner is gone.
//
//   request.Start(Weakly(this, &Shop::OnReply));
template <class Owner, class Function>
auto Weakly(Owner* owner, Function function) {
  return [handle = Handle<Owner>(owner), function](auto&&... args) mutable {
    if (!handle) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      (handle.Get()->*function)(std::forward<decltype(args)>(args)...);
    } else {
      function(std::forward<decltype(args)>(args)...);
    }
  };
}
