/*
 * Makes the reflected signal components known to Types in a single call.
 */
#include "core/signals/signals_types.h"

#include "core/signals/animate_on_signal.h"
#include "core/signals/object_destroy.h"
#include "core/signals/send_signal_reference.h"
#include "core/signals/send_signals_on_awake.h"
#include "core/signals/send_signals_on_gui_event.h"
#include "core/signals/send_signals_on_signal.h"
#include "core/signals/send_signals_on_signal_by_fidelity.h"
#include "core/signals/send_signals_on_trigger.h"
#include "platform/reflect/type_of.h"

void RegisterSignalsTypes() {
  // SignalCounter is abstract and is not listed itself, only the two components that derive from
  // it. A component added here needs its header included above.
  Types::Register<AnimateOnSignal, ObjectDestroy, SendSignalReference, SendSignalsOnAwake, SendSignalsOnGUIEvent,
                  SendSignalsOnSignal, SendSignalsOnSignalByFidelity, SendSignalsOnTrigger>();
}
