/*
 * Applies a new environment when the trigger is entered: light probes and sky at once, fog and sky
 * tints through routines that advance once a frame. ReadTints takes the starting tints from the
 * new sky, InterpolateSkyColor moves them towards the desired ones, and WriteTints puts them back
 * on the sky. The current tints are members, so all sky fades of this component share them.
 */
#include "presentation/scene/environment_switcher.h"

#include <optional>

#include "platform/render/environment.h"
#include "platform/time/time.h"

namespace {

constexpr std::string_view SECOND_TINT = "_TintB";

// Gives the name under which this sky keeps its first tint. "_Tint" wins if the sky has both.
std::optional<std::string_view> FirstTintOf(const Material& sky) {
  for (const std::string_view name : {"_Tint", "_TintA"}) {
    if (sky.HasProperty(name)) return name;
  }
  return std::nullopt;
}

// A duration of 0 or less counts as finished at once, which also avoids dividing by zero.
float ProgressSince(float startTime, float duration) { return duration > 0 ? (Time::Now() - startTime) / duration : 1; }

bool AreAlike(Color a, Color b) { return Math::Approximately(a.ToVector(), b.ToVector()); }

}  // namespace

Routine EnvironmentSwitcher::InterpolateFogSettings() {
  Environment& environment = Environment::Current();
  const float startTime = Time::Now(), duration = fogTransitionTime;
  const Color startColor = environment.fogColor;
  const float startDensity = environment.fogDensity;
  for (bool isDone = false; !isDone;) {
    const float progress = ProgressSince(startTime, duration);
    isDone = progress >= 1;
    // The start and the duration are fixed when the fade begins, but the target is read anew each
    // frame. Half a second into a fade of 2 seconds, a density going from 0.03 to 0.01 stands at
    // 0.025.
    environment.fogColor = isDone ? fogColor : Math::Lerp(startColor, fogColor, progress);
    environment.fogDensity = isDone ? fogDensity : Math::Lerp(startDensity, fogDensity, progress);
    co_await NextFrame{};
  }
}

Routine EnvironmentSwitcher::InterpolateSkyColor() {
  if (!_usesTint2) skyDesiredTint2 = _currentTint2 = Colors::WHITE;
  const float startTime = Time::Now(), duration = skyColorTransitionTime;
  const Color startTint1 = _currentTint1, startTint2 = _currentTint2;
  for (bool isDone = false; !isDone;) {
    const float progress = ProgressSince(startTime, duration);
    _currentTint1 = Math::Lerp(startTint1, skyDesiredTint1, progress);
    _currentTint2 = Math::Lerp(startTint2, skyDesiredTint2, progress);
    // Looked up each frame, so the tints go to whichever sky is current by then.
    if (Material* sky = Environment::Current().skybox.get()) WriteTints(*sky);
    isDone = HasDesiredTints();
    co_await NextFrame{};
  }
}

void EnvironmentSwitcher::OnTriggerEntered(Collider&) {
  Environment& environment = Environment::Current();
  if (lightProbes) environment.lightProbes = lightProbes;
  if (changeFogSettings) StartRoutine(InterpolateFogSettings());
  if (!newSkyboxMaterial) return;

  environment.skybox = newSkyboxMaterial->Copy();
  // Must come before the comparison below, which would otherwise judge the tints left from an
  // earlier sky.
  ReadTints(*environment.skybox);
  if (!HasDesiredTints()) StartRoutine(InterpolateSkyColor());
}

void EnvironmentSwitcher::ReadTints(const Material& sky) {
  if (const auto first = FirstTintOf(sky)) _currentTint1 = sky.GetColor(*first);
  if (!sky.HasProperty(SECOND_TINT)) return;
  _usesTint2 = true;
  _currentTint2 = sky.GetColor(SECOND_TINT);
}

void EnvironmentSwitcher::WriteTints(Material& sky) const {
  if (const auto first = FirstTintOf(sky)) sky.SetColor(*first, _currentTint1);
  if (_usesTint2) sky.SetColor(SECOND_TINT, _currentTint2);
}

bool EnvironmentSwitcher::HasDesiredTints() const {
  return AreAlike(_currentTint1, skyDesiredTint1) && (!_usesTint2 || AreAlike(_currentTint2, skyDesiredTint2));
}
