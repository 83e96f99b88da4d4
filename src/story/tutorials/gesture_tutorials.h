/*
 * Defines four tutorials that differ in their save key and finger animation and leave the running,
 * storing and stopping to PointerTutorial. The dress tutorial alone changes the flow, with a
 * delayed call between the start of the tutorial and that of its animation.
 */
#pragma once

#include "story/tutorials/pointer_tutorial.h"

// Tapping the sleeping princess.
class InteractTutorial : public PointerTutorial {
 public:
  // The small i is part of the stored key: under another spelling the flag would read as not done.
  static constexpr char DONE_SAVE_KEY[] = "HasDoneinteractTutorial";
  static constexpr char TUTORIAL_FINGER_ANIM_NAME[] = "InteractPointer";

  InteractTutorial() : PointerTutorial(DONE_SAVE_KEY, TUTORIAL_FINGER_ANIM_NAME) {}

  VELTO_REFLECT(InteractTutorial, PointerTutorial)
};

// Dragging a dress from the rack. The finger waits a moment before it moves.
class DragDressTutorial : public PointerTutorial {
 public:
  static constexpr char DONE_SAVE_KEY[] = "HasDoneDragDressTutorial";
  static constexpr char TUTORIAL_FINGER_ANIM_NAME[] = "DragDressPointer";

  DragDressTutorial() : PointerTutorial(DONE_SAVE_KEY, TUTORIAL_FINGER_ANIM_NAME) {}

  void StopTutorial() override {
    // Without this, a stop during the wait would be followed by the animation starting after all.
    CancelInvoke(DELAYED_START);
    PointerTutorial::StopTutorial();
  }

 protected:
  // The tutorial counts as running from the start of the wait, not from its end.
  void StartFinger() override { Invoke(DELAYED_START, START_DELAY, &DragDressTutorial::ActuallyRunTutorial); }

 private:
  // Invoke and CancelInvoke must use the same name, or the pending call is not found.
  static constexpr char DELAYED_START[] = "ActuallyRunTutorial";
  static constexpr float START_DELAY = 1;  // seconds

  // Names the base version, because a plain StartFinger would reach the override above and only
  // schedule another wait.
  void ActuallyRunTutorial() { PointerTutorial::StartFinger(); }

  VELTO_REFLECT(DragDressTutorial, PointerTutorial)
};

// Dragging a wig out of the cabinet.
class DragWigTutorial : public PointerTutorial {
 public:
  static constexpr char DONE_SAVE_KEY[] = "HasDoneDragWigTutorial";
  static constexpr char TUTORIAL_FINGER_ANIM_NAME[] = "DragWigPointer";

  DragWigTutorial() : PointerTutorial(DONE_SAVE_KEY, TUTORIAL_FINGER_ANIM_NAME) {}

  VELTO_REFLECT(DragWigTutorial, PointerTutorial)
};

// Dragging the fiddle to the fiddler.
class DragFiddleTutorial : public PointerTutorial {
 public:
  static constexpr char DONE_SAVE_KEY[] = "HasDoneDragFiddleTutorial";
  static constexpr char TUTORIAL_FINGER_ANIM_NAME[] = "DragFiddlePointer";

  DragFiddleTutorial() : PointerTutorial(DONE_SAVE_KEY, TUTORIAL_FINGER_ANIM_NAME) {}

  VELTO_REFLECT(DragFiddleTutorial, PointerTutorial)
};
