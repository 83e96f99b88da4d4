/*
 * Follows the inherited line until the progress reaches the threshold, then places the brush by
 * raycast and runs two timers. One timer counts strokes and the other repeats the brushing sound.
 * Strokes count only while phase three wants this horse brushed, and the one that reaches the goal
 * completes the activity.
 */
#include "story/props/interactive_horsebrush.h"

#include "platform/collision/box_collider.h"
#include "platform/collision/collision.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/phases/phase_3.h"
#include "story/phases/phase_manager.h"
#include "story/props/horse_controller.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"

void InteractiveHorsebrush::ResetObject() {
  InteractiveDragLine::ResetObject();
  _brushdragArea->SetEnabled(false);
}

void InteractiveHorsebrush::OnDragUpdate(Vector2 point) {
  // Brushing leaves the progress alone, so once past the threshold the brush stays on the horse
  // until something else lowers it.
  const bool isOnHorse = IsOnHorse();
  _brushdragArea->SetEnabled(isOnHorse);
  if (!isOnHorse) {
    _heartTimer = 0;
    // At zero the sound timer runs out on the next contact, so brushing is heard at once and then
    // every 1.75 seconds.
    _brushTimer = 0;
    InteractiveDragLine::OnDragUpdate(point);
  } else if (const std::optional<Vector3> place = PlaceOnHorse(point)) {
    _transformToMove->SetPosition(*place);
    InteractivityRaycastManager::_pInstance()->SetInteractionPoint(*place);
    Brush();
  }
}

// A finger that strays off the horse keeps the brush at the edge of its area.
std::optional<Vector3> InteractiveHorsebrush::PlaceOnHorse(Vector2 point) const {
  const Ray ray = _castleCam->ScreenPointToRay(point);
  if (const std::optional<RaycastHit> hit = Collision::Raycast(ray, RAY_LENGTH, _raymask)) return hit->point;

  // Off the horse, the ray is cut with the plane at the line's end and the result clamped to the
  // area's world box. A ray that misses this plane too gives nothing, and that update neither
  // moves the brush nor advances the timers.
  const std::optional<float> distance = Plane::Through(_toPoint->Position(), _toPoint->Up()).Raycast(ray);
  if (!distance) return std::nullopt;
  const Bounds area = _brushdragArea->WorldBounds();
  return glm::clamp(ray.PointAt(*distance), area.Min(), area.Max());
}

void InteractiveHorsebrush::Brush() {
  _heartTimer += Time::Delta();
  if (_heartTimer >= HEART_TIME) {
    // The excess is dropped, so one frame counts one stroke at most, even if it lasted five
    // seconds.
    _heartTimer = 0;
    CountStroke();
  }
  _brushTimer -= Time::Delta();
  if (_brushTimer < 0) {
    _brushTimer = BRUSH_SFX_TIME;
    StorySounds::Play(GlobalDefines::SFX_BRUSH);
  }
}

void InteractiveHorsebrush::CountStroke() {
  Phase_3& phase = *PhaseManager::_pInstance()->GetPhase(Phase::PHASE_3).As<Phase_3>();
  // While the phase wants a carrot or the other horse, a stroke has no effect; the sound in
  // Brush() goes on regardless.
  if (phase._pDoCarrot() || phase._pIsHorseATarget() != _isHorseA) return;

  ActivateOnTriggerObjects();
  ++_numInteractions;
  HorseController::_pInstance()->PerformWhinny(_isHorseA);
  // Equality ties the effect to the stroke that reaches the goal. Without an effect object the
  // sound is left out too.
  if (_numInteractions == _numInteractionsToTrigger && _completeFX) {
    StorySpawning::ShowEffect(_completeFX, _transformToMove);
    StorySounds::Play(GlobalDefines::SFX_MAGIC_EXPLOSION);
  }
  if (_numInteractions < _numInteractionsToTrigger) return;

  SetShouldFlash(false);
  // Set before the phase checks its progress, so the flag is already up when it looks.
  _isTriggered = true;
  phase.CheckPhaseProgress();
  phase.OnActivityComplete();
}

void InteractiveHorsebrush::OnDragEnd(Vector2 point) {
  // Names InteractiveDrag directly, which passes over any override in the classes between.
  InteractiveDrag::OnDragEnd(point);
  HorseController::_pInstance()->HorseBrushingStopped(_isHorseA);
  _brushdragArea->SetEnabled(false);
}
