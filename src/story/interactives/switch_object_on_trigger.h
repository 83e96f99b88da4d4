#pragma once

#include "story/interactives/effect_trigger.h"

// Shows one of two objects: A after a reset, and the other one after each trigger.
class SwitchObjectOnTrigger : public EffectTrigger {
 public:
  void ResetObject() override;

 protected:
  void OnTriggered() override;

 private:
  void Show(bool isA);

  std::vector<Handle<SceneObject>> _spawnPrefabsOnSwitch;
  Handle<SceneObject> objectA;
  Handle<SceneObject> objectB;
  bool _doMakePrincessHappy = false;

  VELTO_REFLECT(SwitchObjectOnTrigger, EffectTrigger, _spawnPrefabsOnSwitch, objectA, objectB, _doMakePrincessHappy)
};
