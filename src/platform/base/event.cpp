/*
 * Keeps an event's handlers in a shared list that is copied, changed and swapped in whole, so a
 * raise in progress goes on with the list it began with.
 */
#include "platform/base/event.h"

#include <algorithm>

EventToken EventBase::Append(Handler handler) {
  if (!handler.function) return {};
  static constinit uint64_t lastToken = 0;
  // Counts from 1 across all events, so a token never matches a handler of another event, and the
  // default token matches none.
  const EventToken token = handler.token = EventToken{++lastToken};

  Handlers handlers = _handlers ? *_handlers : Handlers{};
  // Handlers of destroyed owners are skipped when raising, but they leave the list here, when the
  // next one is added.
  std::erase_if(handlers, [](const Handler& old) { return old.HasLapsed(); });
  handlers.push_back(std::move(handler));
  _handlers = std::make_shared<const Handlers>(std::move(handlers));
  return token;
}

EventToken EventBase::FindLast(ObjectId owner, ErasedMember method) const {
  if (!_handlers) return {};
  // Searched from the back, so that of equal subscriptions the latest is found.
  const auto found = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& handler) {
    return handler.owner == owner && handler.method == method;
  });
  return found == _handlers->rend() ? EventToken{} : found->token;
}

void EventBase::Remove(EventToken token) {
  RemoveIf([=](const Handler& handler) { return handler.token == token; });
}

void EventBase::RemoveAll(const Trackable* owner) {
  if (owner) RemoveIf([=](const Handler& handler) { return handler.owner == owner->Id(); });
}

bool EventBase::IsEmpty() const { return !_handlers || std::ranges::all_of(*_handlers, &Handler::HasLapsed); }

void EventBase::RemoveIf(const std::function<bool(const Handler&)>& shouldRemove) {
  // Leaves the list alone when nothing matches, which saves a copy.
  if (!_handlers || std::ranges::none_of(*_handlers, shouldRemove)) return;
  Handlers handlers = *_handlers;
  std::erase_if(handlers, shouldRemove);
  _handlers = std::make_shared<const Handlers>(std::move(handlers));
}
