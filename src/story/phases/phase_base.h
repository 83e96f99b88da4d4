#pragma once

#include <functional>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/scene/component.h"
#include "story/phases/phase.h"

class InteractiveObject;
class PhaseProgressTrigger;
class Princess;

// What the five phases share: it starts and stops its interactive objects, counts its goals, keeps the princess happy
// after a success, wiggles something now and then, and makes one object magic. Only the PhaseManager drives it.
class PhaseBase : public Component {
 public:
  // A phase shows its wish above the first ratio of the camera, and hides it below the second.
  static constexpr float PHASE_RATIO_THOUGHT_BUBBLE_ENTER_TRIGGER = 0.75f;
  static constexpr float PHASE_RATIO_THOUGHT_BUBBLE_EXIT_TRIGGER = 0.4f;

  // Seconds between wiggles: the fixed time, and up to the variable time more. The debug page changes them.
  static constexpr float USUAL_ACTIVATION_TIME_FIXED = 8;
  static constexpr float USUAL_ACTIVATION_TIME_VARIABLE = 4;
  static inline RunLocal<float> RANDOM_ITEM_ACTIVATION_TIME_FIXED{[] { return USUAL_ACTIVATION_TIME_FIXED; }};
  static inline RunLocal<float> RANDOM_ITEM_ACTIVATION_TIME_VARIABLE{[] { return USUAL_ACTIVATION_TIME_VARIABLE; }};

  virtual Phase _pPhase() const { return Phase::ANY; }

  // Gathers its objects from among those that have woken.
  virtual void Initialise(std::function<void(Phase)> onComplete);
  // A phase may be started while it runs, and stopped while it does not.
  virtual void StartPhase();
  virtual void StopPhase();

  // Reports completion every time that it finds all goals met.
  virtual void CheckPhaseProgress();
  virtual void OnCameraIndexChanged(int /*cameraIndex*/) {}
  // In every frame that the camera spends in the area of its position. The ratio is 0 at the edge and 1 at the centre.
  virtual void OnCameraPhasePositionProgressChanged(Phase /*phase*/, int /*cameraIndex*/, float /*phaseRatio*/) {}

  void MakePrincessHappy(float seconds) { _happyTime = std::max(_happyTime, seconds); }
  Handle<InteractiveObject> GetCurrentMagicObject() const { return _magicObject; }

 protected:
  void Tick() final;

  virtual void PhaseCompleted();
  // These three run only while this is the current phase.
  virtual void Update();
  virtual void UpdateRandomItemActivation();
  virtual void UpdateHappiness();

  virtual void ChooseMagicObject();
  void AddMagicToObject(InteractiveObject& object);
  void RemoveMagicFromCurrentObject();

  // Whether a goal that answers this wish is still open.
  bool IsWishOpen(ThoughtBubbleContents wish) const;

  Handle<Princess> _princess;
  bool _isPhaseComplete = false;

 private:
  void OnMagicObjectInteracted(InteractiveObject& object);
  void ResetRandomItemActivationTimer();
  Handle<InteractiveObject> DrawNonStoryObject() const;

  std::vector<Handle<InteractiveObject>> _phaseSpecificObjects;
  std::vector<Handle<PhaseProgressTrigger>> _phaseProgressTriggers;
  std::vector<Handle<InteractiveObject>> _nonStoryVisibleInteractiveObjects;
  std::function<void(Phase)> _onCompleteCallback;
  Handle<InteractiveObject> _magicObject;
  float _happyTime = 0;
  float _randomItemActivationTimer = 0;

  VELTO_REFLECT(PhaseBase, Component, _princess)
};
