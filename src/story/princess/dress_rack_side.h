#pragma once

#include "story/princess/dress_up_drag.h"

class DressRack;

// One of the rack's two dresses. It meets the rack's goal, never its own.
class DressRackSide : public DressUpDrag {
 public:
  bool IsAskedFor(ThoughtBubbleContents wish) const override {
    return !IsWish(wish) || wish == ThoughtBubbleContents::DRESS;
  }

 protected:
  void OnDragStart(Vector2 point) override;
  void PutOn() override;

 private:
  static constexpr Vector3 EFFECT_OFFSET{0, -0.2f, 0};

  bool _isLeftHandSide = false;
  Handle<DressRack> _dressRack;

  VELTO_REFLECT(DressRackSide, DressUpDrag, _isLeftHandSide, _dressRack)
};
