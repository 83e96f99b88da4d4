/*
 * Delivers signals by calling a named method on each receiver. SendSignals goes through the items
 * in order, delivering those without a delay at once and starting a routine on the sender for the
 * others.
 */
#include "core/signals/signal_sender.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace {

// The item is taken by value because the routine outlives the list that SendSignals loops over.
Routine SendLater(ReceiverItem item, Handle<Component> sender) {
  co_await Seconds{item.delay};
  item.SendSignal(*sender);
}

}  // namespace

void ReceiverItem::SendSignal(Component& sender) const {
  if (!receiver) {
    Log::Warning(
        Format("No receiver of signal \"{}\" on object {} ({})", action, sender.Name(), ShortTypeName(typeid(sender))),
        &sender);
  } else if (receiveSender) {
    receiver->SendMessage(action, sender);
  } else if (altArgType == ArgType::String) {
    receiver->SendMessage(action, stringArg);
  } else {
    receiver->SendMessage(action);
  }
}

Routine ReceiverItem::SendWithDelay(Component& sender) const { return SendLater(*this, sender); }

void SignalSender::SendSignals(Component& sender) {
  // Marked before delivering, since a receiver may signal back.
  if (std::exchange(_hasFired, true) && onlyOnce) return;
  // Loops over a copy, since a receiver may change the list while it is being called.
  for (const ReceiverItem& item : std::vector(receivers)) {
    // Repeated for each item, as an earlier receiver may have deactivated the object.
    sender.Owner().SetActive(true);
    if (item.delay > 0) {
      sender.StartRoutine(item.SendWithDelay(sender));
    } else {
      item.SendSignal(sender);
    }
  }
}
