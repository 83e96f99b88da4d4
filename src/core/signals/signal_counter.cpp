/*
 * Counts signals and, once there are enough, sends and disables the component.
 */
#include "core/signals/signal_counter.h"

#include "platform/base/log.h"

void SignalCounter::OnSignal() {
  // With a signalCount of 3, the first two calls end here.
  if (++signalsReceived < signalCount) return;
  Log::Message(Format(">> {} got all {} signal(s) it needed to send its signals", Name(), signalCount), this);
  SignalsToSend().SendSignals(*this);
  SetEnabled(false);
}
