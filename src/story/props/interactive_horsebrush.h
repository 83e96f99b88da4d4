#pragma once

#include "platform/scene/layers.h"
#include "story/interactives/interactive_drag_line.h"

class BoxCollider;

// A brush that follows its line to its horse, and there moves freely over the coat. While that horse wishes for it,
// every two seconds of brushing count as an interaction and show the linked objects. It is never delivered.
class InteractiveHorsebrush : public InteractiveDragLine {
 public:
  void ResetObject() override;

  bool _isHorseA = false;

 protected:
  void OnDragUpdate(Vector2 point) override;
  void OnDragEnd(Vector2 point) override;
  Vector2 HeldPoint() const override {
    return IsOnHorse() ? InteractiveSpringDrag::HeldPoint() : InteractiveDragLine::HeldPoint();
  }

 private:
  static constexpr float BRUSH_SFX_TIME = 1.75f;  // seconds
  static constexpr float HEART_TIME = 2;
  static constexpr float RAY_LENGTH = 100;

  bool IsOnHorse() const { return _progressBetween >= _progressThreshold; }
  std::optional<Vector3> PlaceOnHorse(Vector2 point) const;
  void Brush();
  void CountStroke();

  Handle<BoxCollider> _brushdragArea;  // enabled only while the brush is on the horse
  LayerMask _raymask;
  Handle<SceneObject> _completeFX;

  float _heartTimer = 0;
  float _brushTimer = 0;

  VELTO_REFLECT(InteractiveHorsebrush, InteractiveDragLine, _brushdragArea, _raymask, _isHorseA, _completeFX)
};
