#pragma once

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "platform/base/event.h"
#include "platform/scene/layers.h"
#include "presentation/input/planar_tracker.h"
#include "story/camera/camera_framing.h"
#include "story/camera/camera_phase.h"

class Camera;
class CameraTransition;
class ParticleSystem;

// The layers that the camera shows in a phase.
struct PhaseToCullingMask {
  Phase phase = Phase::ANY;
  LayerMask _cullingMask;

  VELTO_RECORD(PhaseToCullingMask, phase, _cullingMask)
};

// The room that the front of the castle shows whole in a phase, beside the castle: the one that the child enters next.
struct PhaseToFrontRoom {
  Phase phase = Phase::ANY;
  Handle<SceneObject> _room;

  VELTO_RECORD(PhaseToFrontRoom, phase, _room)
};

// Moves the one camera of the story. A swipe swings it round the castle with some momentum; near the current position
// of the phase a magnet pulls it in, and it glides off the ring into that view. In a window narrower than the views
// were made for, it frames the castle, or what the phase asks for in the view, afresh in every frame. It lives in the
// castle scene.
class CameraManager : public VeltoMonoSingleton<CameraManager> {
 public:
  // Spares the camera its transition effect, until its next frame in a phase.
  static inline RunLocal<bool> DID_COME_FROM_TITLE_FLAG;
  // With the phase and the index of its position. Each crossing of the centre counts.
  static inline RunLocal<Event<Phase, int>> _OnCameraReachedCenterOfPhasePosition;
  // The same and the ratio, in every frame inside the position's area.
  static inline RunLocal<Event<Phase, int, float>> _OnCameraPhasePositionProgressChanged;

  void SetPositionToFrontOfCastle(Phase nextPhase);
  // A swing is ignored while another runs. A page curl takes no notice of `doRenableUserMovement`.
  void TransitionToCameraPhasePoisition(int newIndex, bool doPageCurl, bool doRenableUserMovement);
  bool _pIsTransitioning() const { return IsEffectPlaying() || _swing; }

  // During a swing it takes effect at the end.
  void EnableUserMovement();
  void DisableUserMovement() { _enableMovement = _doRenableUserMovement = false; }
  bool IsUserMovementEnabled() const { return _enableMovement; }
  // In place of the finger while none is down, for one frame. Only x counts.
  void SetMovementVelocityOverride(Vector2 velocity) { _movementVelocityOverride = velocity; }

  // Null when the scene has none for the current phase.
  CameraPhase* GetCurrentCameraPhase();
  // Whether the story is in that phase, with that position in use.
  bool IsAtPosition(Phase phase, int index);
  float RingProgress() const { return _orbitalRingProgress; }
  // Inside the area of the phase's current position, on the way into its view or there.
  bool IsInPhaseArea() const { return _isInPhaseArea; }
  float _pDiffFromPhaseCenter();
  const PlanarTracker& _pInputTracker() const { return _planarTrcker; }
  void SetCameraCullingMaskForPhase(Camera& camera, Phase phase) const;
  const CameraFraming& Framing() const { return _framing; }

  Handle<Camera> _castleCamera;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDrawGizmos() override;

 private:
  static constexpr float TRANSITION_PROGRESS_TO_TIME = 15;  // seconds for a swing of a whole turn
  static constexpr float SPEED = 3;
  static constexpr float PHASE_MAGNET_WEIGHT = 0.2f;
  static constexpr float ARBITRARY_PHASE_MAGNET_MOD = 0.08325f;
  // How firmly the made picture of a room keeps to the bottom of a window that shows more than its height. At a half,
  // the picture lies half way between the one centred on what must be seen and the one whose bottom is the made one's:
  // below the room its floor reaches towards the viewer, and above it are its upper walls and the ceiling or the sky.
  static constexpr float ROOM_FLOOR_SHARE = 0.5f;

  struct Swing {
    float _startProgress = 0;
    float _diffProgress = 0;
    Vector3 _startingPosOffset;  // from where the ring would have the camera; it fades away
    Quaternion _startingRot;
    float _transitionTime = 0;
    float _transitionTimer = 0;
    float _transitionRatio = 0;
  };

  void UpdateSwing();
  void UpdateSpeed(const CameraPhase& phase);
  float SwipeThisFrame();
  float WithMagnet(float targetVelocity, const CameraPhase& phase, float reach) const;
  void UpdatePosition(const CameraPhase& phase);
  void MoveWithinArea(const CameraPhase& phase);
  void PlaceCamera(Vector3 position);
  // `viewShare` is how far the camera has come into the view of the phase's current position, from 0 to 1.
  void Frame(const CameraPhase* phase, float viewShare);
  // Of the room that the front shows in the phase, if it shows one.
  const Bounds* RoomBounds(const CameraPhase* phase) const;
  const CameraFraming::Sight& ViewSight(const CameraPhase& phase);

  void StartSwing(CameraPhase& phase, int index, bool doRenableUserMovement);
  void EndSwing();
  void TurnPageTo(CameraPhase& phase, int index);
  void JumpToPosition(CameraPhase& phase, int index);
  void HoldOldPicture();
  void PlayPageCurl();
  void PlayDream();
  bool IsEffectPlaying() const;

  // In place of both effects, on devices that are too weak for them.
  void StartFadeToWhiteTransition();
  void OnFadeToWhiteMidway();
  void OnFadeToWhiteFinished() { EnableUserMovement(); }
  void ShowOldPicture(bool isShown);

  std::vector<PhaseToCullingMask> _cullingMasks;
  Handle<CameraOrbitalRing> _orbitRing;
  Vector3 _castleCenterPoint;  // what it looks at from the ring
  // What it shows whole from the ring, in a narrow window: the castle's buildings, and the room of the phase. The
  // island round them may be cut.
  std::vector<Handle<SceneObject>> _castle;
  std::vector<PhaseToFrontRoom> _frontRooms;
  std::vector<CameraPhase> _cameraPhases;
  Handle<Camera> _transitionCamera;  // disabled, on an object of its own
  Handle<CameraTransition> _camTransition;
  Handle<CameraTransition> _camTransitionDream;
  Handle<ParticleSystem> _sleepZZZs;

  PlanarTracker _planarTrcker;
  Vector2 _movementVelocityOverride;
  float _mouseXPrev = 0;
  bool _enableMovement = false;
  bool _doRenableUserMovement = false;
  bool _wasDraggingAnything = false;

  float _orbitalRingProgress = 0;
  float _velocity = 0;  // turns per second
  float _phaseRatio = 0;
  float _easedPhaseRatio = 0;
  bool _isInPhaseArea = false;
  bool _isHigherThanPhase = false;
  bool _hasKilledMomentum = false;

  std::optional<Swing> _swing;
  std::optional<int> _nextCameraIndex;  // for the middle of a fade

  CameraFraming _framing;
  std::vector<Bounds> _castleBounds;  // of each of its parts
  std::vector<std::pair<Phase, Bounds>> _roomBounds;
  CameraFraming::Sight _viewSight;
  // The phase, the position and the wish that it is of.
  std::tuple<Phase, int, ThoughtBubbleContents> _viewSightOf{Phase::ANY, -1, ThoughtBubbleContents::NONE};
  Handle<SceneObject> _thinkerHead;  // over which the bubble of the sight shows

  VELTO_REFLECT(CameraManager, VeltoMonoSingleton, _castleCamera, _cullingMasks, _orbitRing, _castleCenterPoint,
                _castle, _frontRooms, _cameraPhases, _transitionCamera, _camTransition, _camTransitionDream, _sleepZZZs)
};
