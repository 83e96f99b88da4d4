#pragma once

#include "story/interactives/effect_trigger.h"

// Vanishes in an effect, at once or after a delay, and shows other objects instead. A reset brings it back.
class DisappearOnTrigger : public EffectTrigger {
 public:
  void ResetObject() override;
  void Disappear();

 protected:
  void Tick() override;
  void OnTriggered() override;

 private:
  void SetGone(bool isGone);

  std::vector<Handle<SceneObject>> _spawnPrefabsOnDisppear;
  std::vector<Handle<SceneObject>> _activateOnDisppear;
  float _disappearDelay = 0;

  bool _isDisappearing = false;
  float _disappearTimer = 0;

  VELTO_REFLECT(DisappearOnTrigger, EffectTrigger, _spawnPrefabsOnDisppear, _activateOnDisppear, _disappearDelay)
};
