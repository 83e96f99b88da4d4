#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/pose_mixer.h"

// What the Animator and the ClipPlayer share: a list of clips that move this object and those below it. Where two
// drivers set the same value, the one enabled later wins. The fields are read when it is first used, awake or not.
class ClipDriver : public Component {
 public:
  // Moves on by that much time and sets the pose, whether it is running or not.
  virtual void Advance(float seconds) = 0;

  // When empty, those of the model on or below this object.
  std::vector<std::shared_ptr<AnimationClip>> clips;
  // The names of clips that loop here, besides those that always do.
  std::vector<std::string> loop;
  bool usesRealTime = false;
  // In place of this object, so that activating one object can set another moving.
  Handle<SceneObject> target;

 protected:
  // A clip that is tied to this object.
  struct Reel {
    std::string name;
    size_t number;
    float length;
    bool loops;
  };

  void Animate() override;

  std::vector<Reel> LoadReels();
  Reel LoadReel(std::shared_ptr<AnimationClip> clip);
  // The time is in lengths of the clip, and not wrapped.
  void Mix(const Reel& reel, double normalizedTime, float weight = 1);
  void ApplyPose() { _mixer.Apply(); }

 private:
  SceneObject& Target() const { return target ? *target : Owner(); }

  PoseMixer _mixer;
  size_t _reelCount = 0;

  VELTO_REFLECT(ClipDriver, Component, clips, loop, usesRealTime, target)
};
