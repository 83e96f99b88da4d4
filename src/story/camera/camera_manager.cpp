#include "story/camera/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "core/util/number_utils.h"
#include "math/easing.h"
#include "platform/base/log.h"
#include "platform/collision/collider.h"
#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/camera_transition.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "story/camera/camera_orbital_ring.h"
#include "story/interactives/interactive_drag.h"
#include "story/interactives/interactive_spring_drag.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/phases/phase_manager.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_sounds.h"

namespace {

// Seconds in which the velocity closes half the gap to its target.
constexpr float HALF_LIFE_UNDER_FINGER = 0.1f;
constexpr float HALF_LIFE_COASTING = 0.3f;
constexpr float TINY = 0.00001f;
// Seconds: a little more than a frame at the slowest steady rate, 15 a second.
constexpr float LONGEST_STEP = 1.0f / 12;

bool IsPaused() { return Time::Scale() == 0 || Time::Delta() == 0; }

}  // namespace

void CameraManager::Initialise() {
  _planarTrcker.doReturnFrameRelativeValue = true;
  _planarTrcker.doRequireMouseDown = true;
  if (_sleepZZZs) _sleepZZZs->Stop();
  for (CameraPhase& phase : _cameraPhases) phase.Init(*_orbitRing);
  _framing.Init(*_castleCamera);
  // Each part by itself, as the box round them all would reach far beyond them at its corners.
  _castleBounds = {{_castleCenterPoint, Math::ZERO}};
  for (const Handle<SceneObject>& part : _castle) {
    if (!part) continue;
    for (const Handle<Renderer>& renderer : part->GetComponentsInChildren<Renderer>()) {
      _castleBounds.push_back(renderer->WorldBounds());
    }
  }
  for (const PhaseToFrontRoom& room : _frontRooms) {
    if (!room._room) continue;
    const auto renderers = room._room->GetComponentsInChildren<Renderer>();
    if (renderers.empty()) continue;
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Handle<Renderer>& renderer : renderers) bounds.Include(renderer->WorldBounds());
    _roomBounds.emplace_back(room.phase, bounds);
  }
}

CameraPhase* CameraManager::GetCurrentCameraPhase() {
  const Phase current = PhaseManager::_pInstance()->_pCurrentGamePhase();
  const auto found = std::ranges::find(_cameraPhases, current, &CameraPhase::_phase);
  return found != _cameraPhases.end() ? &*found : nullptr;
}

bool CameraManager::IsAtPosition(Phase phase, int index) {
  const CameraPhase* current = GetCurrentCameraPhase();
  return current && current->_phase == phase && current->_pCurrentCameraIndex() == index;
}

float CameraManager::_pDiffFromPhaseCenter() {
  const CameraPhase* phase = GetCurrentCameraPhase();
  return phase ? std::abs(_orbitalRingProgress - phase->_pCenterProgress()) : 0;
}

void CameraManager::SetCameraCullingMaskForPhase(Camera& camera, Phase phase) const {
  const auto found = std::ranges::find(_cullingMasks, phase, &PhaseToCullingMask::phase);
  if (found != _cullingMasks.end()) camera.SetCullingMask(found->_cullingMask);
}

void CameraManager::EnableUserMovement() { (_swing ? _doRenableUserMovement : _enableMovement) = true; }

void CameraManager::OnDrawGizmos() {
  for (const CameraPhase& phase : _cameraPhases) phase.DrawGizmos();
}

void CameraManager::Tick() {
  if (const CameraPhase* phase = GetCurrentCameraPhase()) {
    if (Input::WasMousePressed()) _mouseXPrev = Input::MousePosition().x;
    if (_swing && !IsPaused()) UpdateSwing();
    if (!IsEffectPlaying() && !IsPaused()) UpdateSpeed(*phase);
    UpdatePosition(*phase);
    Frame(phase, _isInPhaseArea ? _easedPhaseRatio : 0);
    *DID_COME_FROM_TITLE_FLAG = false;
    _mouseXPrev = Input::MousePosition().x;
  } else {
    Frame(nullptr, 0);
  }
  _movementVelocityOverride = {};
}

// A long frame, such as a stall, goes in steps of LONGEST_STEP at most, each from the place of the one before: in one,
// the magnet would throw a camera that rests in a view far past its centre, and the next would throw it back.
void CameraManager::UpdateSpeed(const CameraPhase& phase) {
  _planarTrcker.update(Display::Area());
  const float swipeVelocity = SwipeThisFrame() * SPEED / 10 / Time::Delta();
  // The swipe hint's hand turns the castle while no finger of the child's is down.
  float swipe = _enableMovement ? swipeVelocity : 0;
  if (!Input::IsMouseHeld()) swipe += _movementVelocityOverride.x;

  const float halfLife = Input::IsMouseHeld() ? HALF_LIFE_UNDER_FINGER : HALF_LIFE_COASTING;
  const int steps = static_cast<int>(std::ceil(Time::Delta() / LONGEST_STEP));
  const float step = Time::Delta() / static_cast<float>(steps);
  const float share = 1 - std::exp2(-step / halfLife);
  for (int i = 0; i < steps; ++i) {
    if (i > 0) UpdatePosition(phase);
    const float target = _isInPhaseArea ? WithMagnet(swipe, phase, step * share) : swipe;
    _velocity += (target - _velocity) * share;
    if (std::abs(_velocity) < TINY) _velocity = 0;
    _orbitalRingProgress += _velocity * step;
  }
}

// In widths of the screen. A finger that has dragged something must lift before it can move the camera.
float CameraManager::SwipeThisFrame() {
  if (InteractiveDrag::_pIsDraggingAnything()) {
    _wasDraggingAnything = true;
  } else if (!Input::IsAnyKeyOrButtonHeld()) {
    _wasDraggingAnything = false;
  }
  if (_wasDraggingAnything || !Input::IsMouseHeld()) return 0;
  if (InteractivityRaycastManager::_pInstance()->_pIsInputOverScrollBlockingObject()) return 0;
  return (Input::MousePosition().x - _mouseXPrev) / Display::Width();
}

// The pull is strongest half way in and nothing at the centre. It is much weaker in the outer half, so that a camera
// that only grazes the area goes by. Near the centre it grows as the root of the distance, ever more steeply: there a
// step of any length would throw a camera at rest further past the centre than it was, the next would throw it back,
// and it would tremble round the centre for good. So it never asks for more than would bring a camera at rest just
// onto the centre in the step, in which the camera moves by `reach` times the velocity asked for.
float CameraManager::WithMagnet(float targetVelocity, const CameraPhase& phase, float reach) const {
  const float outerWeakening = _phaseRatio < 0.5f ? 0.6f : 0;
  const float strength = Math::Clamp01(1 - (2 * std::abs(_phaseRatio - 0.5f) + outerWeakening));
  float pull = SPEED * std::sqrt(std::sin(strength * Math::PI / 2)) * PHASE_MAGNET_WEIGHT * ARBITRARY_PHASE_MAGNET_MOD;
  const float distance = std::abs(_orbitalRingProgress - phase._pCenterProgress());
  if (pull * reach > distance) pull = distance / reach;
  return targetVelocity * (1 - PHASE_MAGNET_WEIGHT * _phaseRatio) + (_isHigherThanPhase ? -pull : pull);
}

void CameraManager::UpdatePosition(const CameraPhase& phase) {
  if (_orbitalRingProgress < 0 || _orbitalRingProgress > 1) {
    _orbitalRingProgress = Utils::Wrap(_orbitalRingProgress, 0.0f, 1.0f);
  }
  if (phase._pCurrentPosition().IsInArea(_orbitalRingProgress)) {
    MoveWithinArea(phase);
  } else {
    PlaceCamera(_orbitRing->GetPointOnRing(_orbitalRingProgress));
    _isInPhaseArea = false;
    _hasKilledMomentum = false;
  }

  if (!_swing) return;
  const Quaternion view = phase._pCurrentPosition()._cameraTransform->Rotation();
  _castleCamera->Owner().SetRotation(Math::Slerp(_swing->_startingRot, view, _swing->_transitionRatio));
}

void CameraManager::MoveWithinArea(const CameraPhase& phase) {
  const bool isHigher = _orbitalRingProgress > phase._pCenterProgress();
  if (_isInPhaseArea && !_hasKilledMomentum && isHigher != _isHigherThanPhase) {
    _hasKilledMomentum = true;
    _velocity = 0;
    _OnCameraReachedCenterOfPhasePosition->Raise(phase._phase, phase._pCurrentCameraIndex());
  }
  _isInPhaseArea = true;
  _isHigherThanPhase = isHigher;

  const CameraPhasePosition::Approach approach = phase.GetCameraPositionByRingProgress(_orbitalRingProgress);
  _phaseRatio = approach.ratio;
  _easedPhaseRatio = approach.easedRatio;
  PlaceCamera(approach.position);
  SceneObject& camera = _castleCamera->Owner();
  const Quaternion view = phase._pCurrentPosition()._cameraTransform->Rotation();
  camera.SetRotation(Math::Slerp(camera.Rotation(), view, approach.easedRatio));

  _OnCameraPhasePositionProgressChanged->Raise(phase._phase, phase._pCurrentCameraIndex(), _phaseRatio);
  if (_phaseRatio > 0.5f) _hasKilledMomentum = false;
}

void CameraManager::PlaceCamera(Vector3 position) {
  const Vector3 offset = _swing ? _swing->_startingPosOffset * (1 - _swing->_transitionRatio) : Math::ZERO;
  _castleCamera->Owner().SetPosition(position + offset);
  _castleCamera->Owner().LookAt(_castleCenterPoint);
}

void CameraManager::Frame(const CameraPhase* phase, float viewShare) {
  Camera& camera = *_castleCamera;
  if (!CameraFraming::IsNarrow(camera)) return _framing.Frame(camera, {});
  // The castle as the ring sees it, for the camera may already be inside it on its way into a view.
  const Vector3 ring = _orbitRing->GetPointOnRing(_orbitalRingProgress);
  const Quaternion look = Math::LookRotation(_castleCenterPoint - ring);
  CameraFraming::Sight sight;
  for (const Bounds& part : _castleBounds) sight.AddBox(ring, look, part.center, part.extents);
  if (const Bounds* room = RoomBounds(phase)) sight.AddBox(ring, look, room->center, room->extents);
  if (phase && viewShare > 0) sight = CameraFraming::Sight::Lerp(sight, ViewSight(*phase), viewShare);
  if (sight.thinker) sight.isThoughtLeft = InGameHUDScreen::_pInstance()->Bubble().IsReversed();
  _framing.Frame(camera, sight);
}

const Bounds* CameraManager::RoomBounds(const CameraPhase* phase) const {
  if (!phase) return nullptr;
  const auto found = std::ranges::find(_roomBounds, phase->_phase, &std::pair<Phase, Bounds>::first);
  return found != _roomBounds.end() ? &found->second : nullptr;
}

// Everything of the room of its current view that answers a touch in the phase, where what is asked for is dragged to,
// the magic sparkle and the head that thinks the wish, as the view sees them. It only grows while the view and the wish
// stay, so that the picture does not follow a thing that is dragged or jumps about.
const CameraFraming::Sight& CameraManager::ViewSight(const CameraPhase& phase) {
  const Handle<InGameHUDScreen> overlay = InGameHUDScreen::_pInstance();
  const ThoughtBubble* bubble = overlay ? &overlay->Bubble() : nullptr;
  const ThoughtBubbleContents wish = bubble && bubble->IsShown() ? bubble->Contents() : ThoughtBubbleContents::NONE;
  const std::tuple shown{phase._phase, phase._pCurrentCameraIndex(), wish};
  if (shown != _viewSightOf) {
    _viewSight = {};
    _viewSight.floorShare = ROOM_FLOOR_SHARE;
    _viewSightOf = shown;
  }
  SceneObject& view = *phase._pCurrentPosition()._cameraTransform;
  // The other rooms of the phase may lie behind the walls. A view at the top of the scene has no room of its own.
  const SceneObject* room = view.Parent() ? &view.Root() : nullptr;
  const auto isInRoom = [&](SceneObject& object) { return !room || &object.Root() == room; };
  const Vector2 made = _framing.MadeHalfSize();
  // Only what the made picture shows the middle of: the rest of the room is for another view.
  const auto isInMadePicture = [&](Vector3 point) {
    const std::optional<Vector2> middle = CameraFraming::TangentOf(view.Position(), view.Rotation(), point);
    return middle && std::abs(middle->x) <= made.x && std::abs(middle->y) <= made.y;
  };
  // Its very shape: the ball round a round one reaches less far than the box round it.
  std::vector<ConvexPiece> pieces;
  const auto addCollider = [&](const Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    if (!isInMadePicture(bounds.center)) return false;
    pieces.clear();
    collider.CollectPieces(bounds, pieces);
    CameraFraming::Sight thing;
    for (const ConvexPiece& piece : pieces) {
      for (int point = 0; point < piece.count; ++point) {
        thing.AddBall(view.Position(), view.Rotation(), piece.points[point], piece.radius);
      }
    }
    _viewSight.AddThing(&collider, thing);
    return true;
  };
  // A place where something goes, and the one whom it belongs to, whole: the princess, a horse, the fiddler.
  const auto addPlace = [&](const SceneObject& place) {
    if (!isInMadePicture(place.Position())) return;
    _viewSight.AddBall(view.Position(), view.Rotation(), place.Position(), 0);
    const Handle<InteractiveObject> owner = place.GetComponentInParents<InteractiveObject>();
    const Handle<Collider> collider = owner ? owner->GetCollider() : nullptr;
    if (collider && collider->IsRunning()) addCollider(*collider);
  };

  for (const Handle<InteractiveObject>& object : *InteractiveObject::_allInteractiveObjects) {
    if (!object || !object->IsRunning() || !object->IsInteractiveInPhase(phase._phase)) continue;
    const Handle<Collider> collider = object->GetCollider();
    if (!collider || !collider->IsRunning() || !isInRoom(object->Owner()) || !addCollider(*collider)) continue;
    const auto drag = object.As<InteractiveSpringDrag>();
    if (!drag || !object->IsAskedFor(wish)) continue;
    for (const SceneObject* destination : drag->Destinations()) {
      if (destination) addPlace(*destination);
    }
  }
  const InteractiveObject* magic = PhaseManager::_pInstance()->GetCurrentMagicObject().Get();
  if (magic && isInRoom(magic->Owner()) && isInMadePicture(magic->_pSparklePos())) {
    CameraFraming::Sight sparkle;
    sparkle.AddBall(view.Position(), view.Rotation(), magic->_pSparklePos(), InteractiveObject::SPARKLE_REACH);
    _viewSight.AddThing(magic, sparkle);
  }
  // The one who thinks the wish, whole, and room for the bubble.
  const Handle<SceneObject> head = overlay ? overlay->Bubble().FindTarget() : nullptr;
  if (!head || !isInRoom(*head)) return _viewSight;
  const std::optional<Vector2> thinker = CameraFraming::TangentOf(view.Position(), view.Rotation(), head->Position());
  if (!thinker || std::abs(thinker->x) > made.x) return _viewSight;
  // The picture keeps still while the bubble has room in it, and grows only once the head would take it out. The
  // bubble that goes over to another head, as from one horse to the other, leaves the first.
  if (std::exchange(_thinkerHead, head) != head) _viewSight.thinker.reset();
  if (!_viewSight.thinker || !_framing.HasRoomForThought(*thinker, bubble->IsReversed())) {
    _viewSight.AddThinker(*thinker);
  }
  addPlace(*head);
  return _viewSight;
}

void CameraManager::TransitionToCameraPhasePoisition(int newIndex, bool doPageCurl, bool doRenableUserMovement) {
  CameraPhase* phase = GetCurrentCameraPhase();
  if (!phase) return;
  if (doPageCurl) {
    TurnPageTo(*phase, newIndex);
  } else if (!_swing) {
    StartSwing(*phase, newIndex, doRenableUserMovement);
  }
}

// The progress is not wrapped, so a swing may go the long way round.
void CameraManager::StartSwing(CameraPhase& phase, int index, bool doRenableUserMovement) {
  const float diffProgress = phase.GetCameraPosition(index).CenterProgress() - _orbitalRingProgress;
  phase.SetCameraPosition(index);
  const CameraPhasePosition::Approach approach = phase.GetCameraPositionByRingProgress(_orbitalRingProgress);
  _phaseRatio = approach.ratio;

  const Vector3 offset = _castleCamera->Owner().Position() - approach.position;
  _swing = Swing{
      ._startProgress = _orbitalRingProgress,
      ._diffProgress = diffProgress,
      ._startingPosOffset = offset,
      ._startingRot = _castleCamera->Owner().Rotation(),
      ._transitionTime = std::max(TRANSITION_PROGRESS_TO_TIME * std::abs(diffProgress) + glm::length(offset), TINY)};
  _enableMovement = false;
  _doRenableUserMovement = doRenableUserMovement;
}

void CameraManager::UpdateSwing() {
  _swing->_transitionTimer = std::min(_swing->_transitionTimer + Time::Delta(), _swing->_transitionTime);
  _swing->_transitionRatio =
      Easing::CalculateTime(Easing::EaseType::EaseInOut, _swing->_transitionTimer, _swing->_transitionTime);
  _orbitalRingProgress = _swing->_startProgress + _swing->_transitionRatio * _swing->_diffProgress;
  if (_swing->_transitionTimer < _swing->_transitionTime) return;
  Log::Message("Transition Finished");
  EndSwing();
}

void CameraManager::EndSwing() {
  if (_swing && _doRenableUserMovement) _enableMovement = true;
  _swing.reset();
}

void CameraManager::TurnPageTo(CameraPhase& phase, int index) {
  const SceneObject& view = *phase.GetCameraPosition(index)._cameraTransform;
  EndSwing();
  HoldOldPicture();
  _castleCamera->Owner().SetPose(view.Position(), view.Rotation());

  if (GlobalDefines::_pUseSimpleRenderingEffects()) {
    _nextCameraIndex = index;
    StartFadeToWhiteTransition();
  } else {
    // The picture comes first: the phase may rearrange the scene for the new position.
    PlayPageCurl();
    JumpToPosition(phase, index);
  }
  _framing.Cut();
  Frame(&phase, 1);
  // The wrong side on purpose, so that the next frame reports reaching the centre.
  _isHigherThanPhase = _orbitalRingProgress <= phase._pCenterProgress();
  _hasKilledMomentum = false;
}

void CameraManager::JumpToPosition(CameraPhase& phase, int index) {
  phase.SetCameraPosition(index);
  _orbitalRingProgress = phase._pCenterProgress();
  PhaseManager::_pInstance()->OnCameraIndexChanged(index);
}

void CameraManager::SetPositionToFrontOfCastle(Phase nextPhase) {
  HoldOldPicture();
  _orbitalRingProgress = 0;
  _velocity = 0;
  _planarTrcker.stopTracking();
  _swing.reset();
  _nextCameraIndex.reset();
  _isInPhaseArea = false;

  SetCameraCullingMaskForPhase(*_castleCamera, nextPhase);
  for (CameraPhase& phase : _cameraPhases) phase.SetCameraPosition(0);
  PlaceCamera(_orbitRing->GetPointOnRing(0));
  _framing.Cut();
  // The phase is not yet the current one, but the picture is already its own.
  const auto next = std::ranges::find(_cameraPhases, nextPhase, &CameraPhase::_phase);
  Frame(next != _cameraPhases.end() ? &*next : nullptr, 0);

  if (*DID_COME_FROM_TITLE_FLAG) return;
  if (GlobalDefines::_pUseSimpleRenderingEffects()) {
    StartFadeToWhiteTransition();
  } else if (nextPhase == Phase::PHASE_1) {
    PlayDream();
  } else {
    PlayPageCurl();
  }
}

void CameraManager::HoldOldPicture() {
  _transitionCamera->Owner().SetPose(_castleCamera->Owner().Position(), _castleCamera->Owner().Rotation());
  _transitionCamera->SetCullingMask(_castleCamera->CullingMask());
  _transitionCamera->SetFieldOfView(_castleCamera->FieldOfView());
  _transitionCamera->SetLensShift(_castleCamera->LensShift());
}

void CameraManager::PlayPageCurl() {
  StorySounds::Play(GlobalDefines::SFX_PAGE_CURL);
  _camTransition->Play();
}

void CameraManager::PlayDream() {
  StorySounds::Play(GlobalDefines::SFX_DREAM_TRANSITION);
  _camTransitionDream->Play();
  if (_sleepZZZs) _sleepZZZs->Play();
}

bool CameraManager::IsEffectPlaying() const {
  return (_camTransition && _camTransition->IsPlaying()) || (_camTransitionDream && _camTransitionDream->IsPlaying());
}

void CameraManager::StartFadeToWhiteTransition() {
  StorySounds::Play(GlobalDefines::SFX_DREAM_TRANSITION);
  DisableUserMovement();
  ShowOldPicture(true);
  InGameHUDScreen::_pInstance()->FadeToWhite(Weakly(this, &CameraManager::OnFadeToWhiteMidway),
                                             Weakly(this, &CameraManager::OnFadeToWhiteFinished));
}

void CameraManager::OnFadeToWhiteMidway() {
  const std::optional<int> index = std::exchange(_nextCameraIndex, std::nullopt);
  if (CameraPhase* phase = GetCurrentCameraPhase(); phase && index) JumpToPosition(*phase, *index);
  ShowOldPicture(false);
}

void CameraManager::ShowOldPicture(bool isShown) {
  _transitionCamera->Owner().SetActive(isShown);
  _transitionCamera->SetEnabled(isShown);
  _castleCamera->SetEnabled(!isShown);
}
