#pragma once

#include "platform/scene/component.h"

class Animator;
class Dress;
class PrincessHair;
struct Outfit;

// One model of the princess. Each room has its own, and the PrincessManager dresses them all alike.
class Princess : public Component {
 public:
  void SetOutfit(const Outfit& outfit);
  void SetHair(const PrincessHair& hair);
  void SetIsHappy(bool isHappy);

  Handle<SceneObject> _hairAttachmentPoint;  // the thought bubble follows it too

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void RemoveHairInstance();

  Handle<Dress> _dress;
  bool _doIgnoreOutfitAndWig = false;
  Handle<Animator> _animator;
  Handle<SceneObject> _reallyLongHair;
  Handle<SceneObject> _reallyLongHairBows;

  Handle<SceneObject> _hairInstance;

  VELTO_REFLECT(Princess, Component, _dress, _doIgnoreOutfitAndWig, _hairAttachmentPoint, _animator, _reallyLongHair,
                _reallyLongHairBows)
};
