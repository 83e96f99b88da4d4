/*
 * Looks the target up anew at each signal, and logs one error if there is no such object and
 * another if nothing on it takes the signal.
 */
#include "core/signals/send_signal_reference.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"

void SendSignalReference::OnSignal(const std::string& signal) {
  const Handle<SceneObject> target = Scene::FindObject(reference);
  if (!target) {
    Log::Error(Format("Signal reference [{}] not found -> cannot send signal [{}]", reference, signal), this);
  } else if (!target->SendMessage(signal)) {
    Log::Error(Format("Signal [{}] has no receiver on [{}]", signal, reference), this);
  }
}
