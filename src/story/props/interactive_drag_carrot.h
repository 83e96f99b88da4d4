#pragma once

#include "story/interactives/interactive_spring_drag.h"

class BoxCollider;

// A carrot, dragged over the plane through its resting place and the mouths of both horses, or held over a horse at
// its mouth. Only the horse that wishes for it eats it, and only with auto-trigger on does the phase hear of that and
// move on to its next wish.
class InteractiveDragCarrot : public InteractiveSpringDrag {
 public:
  std::array<const SceneObject*, 2> Destinations() const override { return {_toPointA.Get(), _toPointB.Get()}; }
  // The horses whose mouths they are.
  std::array<const InteractiveObject*, 2> Receivers() const override;

 protected:
  void OnDragUpdate(Vector2 point) override;
  void OnDragedToDestination() override;
  const SceneObject& Destination() const override { return *_toPointA; }
  float LeastSpringProgress() const override { return 0.4f; }

 private:
  std::optional<Vector3> PlaceUnder(Vector2 point);
  Vector3 KeptInBounds(Vector3 position) const;
  void UpdateProgress();
  bool IsNearerHorseA() const { return _currentDistanceFromA < _currentDistanceFromB; }
  bool IsWishedByNearerHorse() const;

  Handle<SceneObject> _toPointA;
  Handle<SceneObject> _toPointB;
  Handle<SceneObject> _objectToActivateOnTriggerA;  // shown afresh each time that horse is fed
  Handle<SceneObject> _objectToActivateOnTriggerB;
  Handle<BoxCollider> _dragBounds;

  float _currentDistanceFromA = 0;
  float _currentDistanceFromB = 0;

  VELTO_REFLECT(InteractiveDragCarrot, InteractiveSpringDrag, _toPointA, _toPointB, _objectToActivateOnTriggerA,
                _objectToActivateOnTriggerB, _dragBounds)
};
