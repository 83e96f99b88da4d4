#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/erased_member.h"
#include "platform/base/handle.h"

// Names one subscription. The default token names none.
enum class EventToken : uint64_t {};

// The bookkeeping of Event that does not depend on its arguments.
class EventBase {
 public:
  void Remove(EventToken token);
  void RemoveAll(const Trackable* owner);
  void Clear() { _handlers.reset(); }
  bool IsEmpty() const;

 protected:
  struct Handler {
    std::shared_ptr<const void> function;
    ObjectId owner;  // empty when it has none
    ErasedMember method;
    EventToken token{};

    bool HasLapsed() const { return owner != ObjectId{} && !Trackable::IsAlive(owner); }
  };
  using Handlers = std::vector<Handler>;

  EventToken Append(Handler handler);
  EventToken FindLast(ObjectId owner, ErasedMember method) const;

  // Replaced, never changed, so that raising holds a snapshot without copying.
  std::shared_ptr<const Handlers> _handlers;

 private:
  void RemoveIf(const std::function<bool(const Handler&)>& shouldRemove);
};

// A list of handlers that run in the order they were added. Changes made while it is being raised count from the next
// time, and a handler lapses at once when its owner is destroyed. A copy has the same handlers.
template <class... Args>
class Event : public EventBase {
 public:
  using Function = std::function<void(Args...)>;

  // A handler without an owner, which stays until its token is removed.
  EventToken Add(Function function) { return Append({Share(std::move(function)), {}, {}}); }

  // A method of the owner, or a lambda that may capture it. One added twice runs twice.
  template <class Owner, class Callable>
  EventToken Add(Owner* owner, Callable callable) {
    const ObjectId id = AsTrackable(*owner).Id();
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      return Append({Share([=](Args... args) { (owner->*callable)(args...); }), id, ErasedMember(callable)});
    } else {
      return Append({Share(std::move(callable)), id, {}});
    }
  }

  // Removes the matching handler that was added last.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(FindLast(AsTrackable(*owner).Id(), ErasedMember(method)));
  }
  using EventBase::Remove;

  template <class Owner, class Method>
  bool Contains(Owner* owner, Method method) const {
    return FindLast(AsTrackable(*owner).Id(), ErasedMember(method)) != EventToken{};
  }

  void Raise(Args... args) const {
    const auto snapshot = _handlers;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (!handler.HasLapsed()) (*static_cast<const Function*>(handler.function.get()))(args...);
    }
  }

 private:
  static std::shared_ptr<const void> Share(Function function) {
    return function ? std::make_shared<Function>(std::move(function)) : nullptr;
  }
};
