/*
 * Looks the ClipPlayer up at each signal, does nothing without one, and warns if the clip does not
 * start.
 */
#include "core/signals/animate_on_signal.h"

#include "platform/base/log.h"

void AnimateOnSignal::OnSignal() {
  const Handle<ClipPlayer> player = GetComponent<ClipPlayer>();
  if (!player) return;
  const bool isPlaying = _animName.empty() ? player->PlayDefault(_playMode) : player->Play(_animName, _playMode);
  if (!isPlaying) Log::Warning("[AnimateOnSignal] Failed to play animation " + _animName, this);
}
