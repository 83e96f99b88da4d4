#pragma once

#include <array>
#include <optional>

#include "story/interactives/interactive_drag.h"

class Camera;

// A drag that carries an object away from its resting place. Let go beyond the threshold it is delivered, and delivered
// or not it springs back. A subclass moves the object and sets the progress in OnDragUpdate.
class InteractiveSpringDrag : public InteractiveDrag {
 public:
  void ResetObject() override;

  // Puts the object at that place, or at its destination, from where it springs back.
  void SetProgressToOne(Handle<SceneObject> place = nullptr);
  void SetProgressToZero();

  // Where it may be delivered: one place, or a second beside it.
  virtual std::array<const SceneObject*, 2> Destinations() const { return {&Destination(), nullptr}; }
  // Whom each destination is for, as the child sees them, if the scene names anyone: let go over their picture, the
  // object counts as brought there wherever the picture lies on the screen.
  virtual std::array<const InteractiveObject*, 2> Receivers() const { return {_receiver.Get(), nullptr}; }

  Handle<SceneObject> _transformToMove;

 protected:
  static constexpr float LOW_DRAG_THRESHOLD = 0.25f;

  void Tick() override;
  void OnDragStart(Vector2 point) override;
  void OnDragEnd(Vector2 point) override;

  virtual void OnSprungBackToStart();
  virtual void OnDragedToDestination() { OnTriggered(); }

  virtual const SceneObject& Destination() const = 0;
  // The progress that a spring back starts from, at the least.
  virtual float LeastSpringProgress() const { return 0; }

  bool IsPastThreshold() const { return _progressBetween > _progressThreshold; }
  // Which destination's receiver the finger at that screen point has been carried onto, once it has left the object
  // itself. The nearer, where two overlap. One that a new shape of the window brought under the finger counts only once
  // the finger has left it.
  std::optional<int> ReceiverReached(Vector2 point);
  Vector2 ReckonAfresh(Vector2 point) override;
  // Where on the screen the finger holds the object as it is: by default, where the object is shown.
  virtual Vector2 HeldPoint() const;
  // Once in a drag, as the progress passes LOW_DRAG_THRESHOLD.
  void PlayWooshIfDue();

  Handle<SceneObject> _fromPoint;
  float _progressThreshold = 0.9f;
  bool _doAutoTriggerOnThreshiold = false;

  Handle<Camera> _castleCam;  // from the first reset on
  float _progressBetween = 0;

 private:
  // Well above the rounding error of a position that has been through its parents' transforms.
  static constexpr float RESTING_DISTANCE = 1e-4f;

  std::optional<int> ReceiverUnder(Vector2 point) const;
  bool IsAtStart() const;
  void PlaceAt(const SceneObject& place);
  void RecordSpringBackStart();
  void SpringBack();

  Handle<InteractiveObject> _receiver;
  bool _doSpringBack = true;
  float _springTime = 1;  // seconds, from a progress of 1

  Vector3 _springBackStartPos;
  Quaternion _springBackStartRot;
  bool _isSpringingBack = false;
  bool _hasDoneWoosh = false;
  std::optional<int> _uncarriedReceiver;  // under the finger since the drag was reckoned afresh

  VELTO_REFLECT(InteractiveSpringDrag, InteractiveDrag, _fromPoint, _transformToMove, _progressThreshold, _doSpringBack,
                _springTime, _doAutoTriggerOnThreshiold, _receiver)
};
