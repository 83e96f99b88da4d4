#pragma once

#include "story/interactives/interactive_drag_line.h"

class InteractiveRotate;
class Phase_2;

// A present, dragged to the princess once all are handed out. It opens if its toy is the wished one. It owns the toy.
class InteractivePresent : public InteractiveDragLine {
 public:
  void OnInteracted(bool wasMouseDownLastFrame = false, bool doSupressCallback = false) override;
  void ResetObject() override;

  // Shows either the box or the toy.
  void ChangeState(bool doShowBox);
  void SetPresentModelInstance(Handle<SceneObject> instance, ThoughtBubbleContents presentType);
  ThoughtBubbleContents _pPresentContents() const { return _presentType; }
  bool _pIsShowingBox() const { return _presentBoxModel->IsActive(); }
  bool IsAskedFor(ThoughtBubbleContents wish) const override {
    return !IsWish(wish) || (wish == _presentType && _pIsShowingBox());
  }

 protected:
  void OnSprungBackToStart() override;
  void OnDragedToDestination() override;

 private:
  Handle<InteractiveRotate> _relatedPrincessRotate;
  Handle<SceneObject> _prefabToSpawnOnTrigger;
  Handle<SceneObject> _presentInstanceParent;
  Handle<SceneObject> _presentBoxModel;

  Handle<SceneObject> _presentModelInstance;
  ThoughtBubbleContents _presentType = ThoughtBubbleContents::NONE;
  Handle<Phase_2> _phaseTwo;  // from the first reset on

  VELTO_REFLECT(InteractivePresent, InteractiveDragLine, _relatedPrincessRotate, _prefabToSpawnOnTrigger,
                _presentInstanceParent, _presentBoxModel)
};
