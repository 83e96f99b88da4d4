/*
 * Keeps a registry of the interactive objects and runs what they share: touches, phases, the flash
 * and the return to the starting pose. A phase's start switches the collider and may set
 * _shouldFlash, which a touch or the phase's end clears. Tick fades the glow towards that flag,
 * and _pRenderersEmission brings it to the renderers. ResetAllInteractiveObjects goes through the
 * registry, which creation and destruction keep up to date.
 */
#include "story/interactives/interactive_object.h"

#include <algorithm>
#include <ranges>

#include "platform/base/log.h"
#include "platform/collision/collider.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "story/story_sounds.h"

namespace {

// An empty list covers nothing: IsInteractiveInPhase then gives false, while IsVisibleInPhase
// takes its own empty list for all phases.
bool Covers(const std::vector<Phase>& phases, Phase phase) {
  return std::ranges::any_of(phases, [&](Phase listed) { return listed == phase || listed == Phase::ANY; });
}

}  // namespace

void InteractiveObject::ResetAllInteractiveObjects(Phase phase) {
  // Works on a copy, as a reset may create or destroy objects and so change the registry. An
  // object that has gone before its turn is skipped.
  const std::vector<Handle<InteractiveObject>> all = *_allInteractiveObjects;
  for (const Handle<InteractiveObject>& object : all | std::views::reverse) {
    if (object) object->OnReset(phase);
  }
}

void InteractiveObject::OnCreated() {
  _allInteractiveObjects->emplace_back(this);
  RecordStartingPose();
  _collider = GetComponent<Collider>();
  Owner().SetLayer(GlobalDefines::INTERACTIVE_OBJECT_LAYER());
}

void InteractiveObject::OnDestroyed() { std::erase(*_allInteractiveObjects, Handle<InteractiveObject>(this)); }

void InteractiveObject::RecordStartingPose() {
  // Relative to the parent, so that a reset keeps the object in its place on a parent that has
  // moved.
  _startingPos = Owner().LocalPosition();
  _startingRot = Owner().LocalRotation();
}

bool InteractiveObject::IsVisibleInPhase(Phase phase) const {
  return _visibleInPhases.empty() || Covers(_visibleInPhases, phase);
}

bool InteractiveObject::IsInteractiveInPhase(Phase phase) const { return Covers(_interactiveInPhases, phase); }

void InteractiveObject::OnInteracted(bool wasMouseDownLastFrame, bool doSupressCallback) {
  SetShouldFlash(false);
  if (_doSFXOnInteract && !wasMouseDownLastFrame) StorySounds::Play(_sfxOnInteract);
  if (!doSupressCallback) _onObjectInteracted.Raise(*this);
}

void InteractiveObject::OnPhaseStarted(Phase phase) {
  const bool isInteractive = IsInteractiveInPhase(phase);
  if (isInteractive && _pFlashWhenInteractive()) {
    // Collected anew before a flash, so that children added since the last one glow too.
    CollectRenderers();
    SetShouldFlash(true);
  }
  if (_collider) _collider->SetEnabled(isInteractive);
}

void InteractiveObject::OnPhaseStopped(Phase /*phase*/) { SetShouldFlash(false); }

void InteractiveObject::OnReset(Phase phase) {
  // ANY matches from either side: 'phase' may ask for all objects, or the object may answer to all
  // phases.
  if (phase == _resetPhase || phase == Phase::ANY || _resetPhase == Phase::ANY) ResetObject();
}

void InteractiveObject::ResetObject() {
  Owner().SetLocalPosition(_startingPos);
  Owner().SetLocalRotation(_startingRot);
  _pRenderersEmission(Colors::BLACK);
}

void InteractiveObject::Tick() {
  if (_shouldFlash || _flashAmount > 0) {
    _flashAmount = Math::MoveTowards(_flashAmount, _shouldFlash ? 1 : 0, Time::Delta() / FLASH_FADE_TIME);
    // Brings the sine from -1..1 to 0..1, so that a sine of 0 gives half the brightness. It runs
    // on the common clock, which keeps flashing objects in step.
    const float pulse = Math::InverseLerp(-1, 1, std::sin(2 * Math::PI * Time::Now()));
    _pRenderersEmission(Math::Lerp(Colors::BLACK, FLASH_COLOR, pulse * MAX_FLASH_BRIGHTNESS * _flashAmount));
  } else {
    _pRenderersEmission(Colors::BLACK);
  }
}

void InteractiveObject::CollectRenderers() {
  _renderers = Owner().GetComponentsInChildren<Renderer>(Include::INACTIVE_TOO);
}

void InteractiveObject::_pRenderersEmission(Color colour) {
  // Tick sets a colour even when nothing flashes, and an unchanged one stops here before it costs
  // any work on the renderers.
  if (std::exchange(_renderersEmission, colour) == colour) return;

  const auto isGone = [](const Handle<Renderer>& renderer) { return !renderer; };
  // A renderer destroyed since the last collection would leave a dead handle for the loop below.
  if (_renderers.empty() || std::ranges::any_of(_renderers, isGone)) CollectRenderers();
  _matPropertyBlock.SetColor(FLASH_SHADER_PROPERTY, colour);
  for (const Handle<Renderer>& renderer : _renderers) renderer->SetPropertyBlock(_matPropertyBlock);
}

Vector3 InteractiveObject::_pSparklePos() const { return SparkleAnchor().Position() + Math::UP * SPARKLE_LIFT; }

void InteractiveObject::AddSparkles(SceneObject& sparkles) {
  // A second effect is turned away as it came, neither placed nor switched on.
  if (_sparkleEffect) {
    Log::Warning(Name() + " already has sparkles!", this);
    return;
  }
  _sparkleEffect = sparkles;
  sparkles.SetPose(_pSparklePos(), SparkleAnchor().Rotation());
  sparkles.SetActive(true);
}
