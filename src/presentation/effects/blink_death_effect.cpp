/*
 * Shows and hides the renderer by a running timer until the duration is up.
 */
#include "presentation/effects/blink_death_effect.h"

#include "platform/render/renderer.h"
#include "platform/time/time.h"

void BlinkDeathEffect::OnCreated() {
  if (!_targetRenderer) _targetRenderer = GetComponent<Renderer>();
}

void BlinkDeathEffect::Tick() {
  _timer += Time::Delta();
  if (_timer >= duration) return Owner().SetActive(false);
  // With period and split both 0.5, each cycle hides for 0.25 s, then shows for 0.25 s. Without a
  // period it shows steadily.
  Show(blinkPeriod <= 0 || std::fmod(_timer, blinkPeriod) / blinkPeriod >= 1 - blinkSplit);
}

void BlinkDeathEffect::Show(bool isShown) {
  if (_targetRenderer && _targetRenderer->IsEnabled() != isShown) _targetRenderer->SetEnabled(isShown);
}
