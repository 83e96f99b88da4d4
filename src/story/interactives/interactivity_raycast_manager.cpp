/*
 * Finds what the finger touches and shows a sparkle there. In each Tick, UpdateSparkle first uses
 * up the stored interaction point, and then Cast may send a ray, tell the objects that it hits and
 * store the next point. LateTick notes whether the input was down, so in the first frame of a
 * touch OnInteracted still gets false. The sparkle's start and stop also drive the TwinkleManager.
 */
#include "story/interactives/interactivity_raycast_manager.h"

#include <algorithm>

#include "platform/collision/collider.h"
#include "platform/collision/collision.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "story/interactives/interactive_object.h"
#include "story/interactives/twinkle_manager.h"
#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"

namespace {

// The ray goes through widgets of these names.
constexpr std::string_view HOVER_EXCLUDE_LIST[] = {"ScreenFacade"};

// The sparkle keeps in front of what the finger touches, by a share of its distance and then a little more.
constexpr float SPARKLE_CLEARANCE_SHARE = 0.2f;
constexpr float MOST_SPARKLE_CLEARANCE = 1;
constexpr float EXTRA_SPARKLE_CLEARANCE = 0.25f;
constexpr int FIRST_SPARKLE_PARTICLES = 3;

}  // namespace

bool InteractivityRaycastManager::IsInputDown() { return Input::TouchCount() > 0 || Input::IsMouseHeld(); }

Vector2 InteractivityRaycastManager::GetScreenInteractionPoint() {
  // With no touch this is the mouse position even when no button is held, which matters once
  // _doRequireMouseDown is off.
  return Input::TouchCount() > 0 ? Input::Touches().front().position : Input::MousePosition();
}

void InteractivityRaycastManager::OnFirstFrame() {
  // The sparkle may still be inactive at this point, since UpdateSparkle switches it on only when
  // there is a point to show.
  _sparkleParticleSystems = _interactionSparkle->GetComponentsInChildren<ParticleSystem>(Include::INACTIVE_TOO);
}

void InteractivityRaycastManager::Tick() {
  // This comes before the cast, so the sparkle shows the point of the frame before, and a call to
  // SetInteractionPoint in between can replace it.
  UpdateSparkle();
  // Cleared even when no ray is cast, so that neither flag outlives the touch.
  _isInputOverInteractableObject = false;
  _isInputOverScrollBlockingObject = false;
  if (ShouldCast()) Cast(_gameCam->ScreenPointToRay(GetScreenInteractionPoint()));
}

bool InteractivityRaycastManager::ShouldCast() const {
  if (!_doUpdateRaycast || (_doRequireMouseDown && !IsInputDown())) return false;
  // A widget under the pointer keeps the touch from the castle behind it, unless its name is on
  // the exclude list.
  const Handle<Widget> hovered = UI::HoveredWidget();
  return !hovered || std::ranges::count(HOVER_EXCLUDE_LIST, hovered->Name()) > 0;
}

void InteractivityRaycastManager::Cast(const Ray& ray) {
  const auto hit = Collision::Raycast(ray, RAY_LENGTH, GlobalDefines::INTERACTIVE_OBJECT_RAYCAST_MASK());
  if (!hit) {
    _lastInteractionPoint = ray.PointAt(DEFAULT_SPARKLE_DISTANCE);
    return;
  }

  // Must come before the point is worked out, because it sets _isInputOverInteractableObject.
  InteractWith(hit->collider->Owner());
  const float distance = glm::distance(hit->point, _gameCam->Owner().Position());
  const float clearance = SPARKLE_CLEARANCE_SHARE * distance;
  // A hit 10 away has a clearance of 2. On an interactive object that is capped, and the sparkle
  // goes 1 in front of the hit; on anything else it goes 2.5 along the ray. For a plain hit only 2
  // away, it goes 1.6 along the ray, so as not to sink into the surface.
  _lastInteractionPoint = _isInputOverInteractableObject
                              ? TowardsCamera(hit->point, std::min(clearance, MOST_SPARKLE_CLEARANCE))
                              : ray.PointAt(std::min(distance - clearance, DEFAULT_SPARKLE_DISTANCE));
}

void InteractivityRaycastManager::InteractWith(const SceneObject& object) {
  const Phase phase = PhaseManager::_pInstance()->_pCurrentGamePhase();
  // By index, because a reaction may add components.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* interactive = dynamic_cast<InteractiveObject*>(object.Components()[i].get());
    if (!interactive || !interactive->IsEnabled() || !interactive->IsInteractiveInPhase(phase)) continue;

    interactive->OnInteracted(_wasInputDown);
    _isInputOverInteractableObject = true;
    // One object that blocks scrolling is enough, whatever the others on the same scene object
    // say.
    _isInputOverScrollBlockingObject |= interactive->_pPreventScrollingWhileMouseOver();
  }
}

Vector3 InteractivityRaycastManager::TowardsCamera(Vector3 point, float distance) const {
  return Math::MoveTowards(point, _gameCam->Owner().Position(), distance);
}

void InteractivityRaycastManager::UpdateSparkle() {
  // Taking the point out makes it count for one frame. Without a new one the timer runs down, so a
  // gap shorter than 0.75 seconds restarts neither the particles nor the twinkle.
  if (const auto point = std::exchange(_lastInteractionPoint, std::nullopt)) {
    _interactivitySparkleTimer = INTERACTIVITY_SPARKLE_PERSIST_TIME;
    _interactionSparkle->SetPosition(TowardsCamera(*point, EXTRA_SPARKLE_CLEARANCE));
    _interactionSparkle->SetActive(true);
    if (!_areSparklesOn && !_sparkleParticleSystems.empty()) StartSparkles();
  } else if (_areSparklesOn) {
    _interactivitySparkleTimer -= Time::RealDelta();
    if (_interactivitySparkleTimer <= 0) StopSparkles();
  }
}

void InteractivityRaycastManager::StartSparkles() {
  _areSparklesOn = true;
  for (const Handle<ParticleSystem>& system : _sparkleParticleSystems) {
    // The list was made in the first frame, and a system may be gone since.
    if (!system) continue;
    system->EmitNew(FIRST_SPARKLE_PARTICLES);
    system->Play();
  }
  _twinkleManager->PlayTwinkle();
}

void InteractivityRaycastManager::StopSparkles() {
  _areSparklesOn = false;
  for (const Handle<ParticleSystem>& system : _sparkleParticleSystems) {
    if (system) system->Stop();
  }
  _twinkleManager->StopTwinkle();
}
