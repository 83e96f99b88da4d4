#pragma once

#include "story/tutorials/pointer_tutorial.h"

class Tween;

// Swiping the camera round the castle: first to the right, then to the left. The castle turns along with the finger,
// and the child may swipe as soon as it shows.
class MovementTutorial : public PointerTutorial {
 public:
  static constexpr char DONE_SAVE_KEY[] = "HasDoneMovementTutorial";
  static constexpr char TUTORIAL_FINGER_ANIM_NAME[] = "MovementPointer";

  MovementTutorial() : PointerTutorial(DONE_SAVE_KEY, TUTORIAL_FINGER_ANIM_NAME) {}

  void RunTutorial() override;

 protected:
  void OnFingerMoved(float time) override;

 private:
  static constexpr float TURNS_PER_WORLD_UNIT = 0.05f;
  // In the animation's normalised time.
  static constexpr float RIGHT_ARROWS_END = 0.5f;
  static constexpr float LEFT_ARROWS_START = 0.6f;
  static constexpr float LEFT_ARROWS_END = 0.8f;

  Handle<Tween> _rightArrowsWidget;  // fades out
  Handle<Tween> _leftArrowsWidget;   // fades in

  Vector3 _lastPos;

  VELTO_REFLECT(MovementTutorial, PointerTutorial, _rightArrowsWidget, _leftArrowsWidget)
};
