#pragma once

#include "platform/animation/animator.h"
#include "story/princess/princess_manager.h"

// One of the princess's models in the scene.
class Princess : public Component {
 public:
  void SetIsHappy(bool isHappy) {
    if (_animator) _animator->SetBool("IsHappy", isHappy);
  }

  Handle<SceneObject> _hairAttachmentPoint;

 protected:
  void OnCreated() override { PrincessManager::RegisterPrincessInstance(*this); }
  void OnDestroyed() override { PrincessManager::UnRegisterPrincessInstance(*this); }

 private:
  Handle<Animator> _animator;

  VELTO_REFLECT(Princess, Component, _hairAttachmentPoint, _animator)
};
