/*
 * Puts the shared outfit and hair on one model and keeps the manager's lists of princesses and
 * hair in step with its lifetime. A model that ignores outfit and wig is still registered as a
 * princess, but SetOutfit and SetHair leave it unchanged.
 */
#include "story/princess/princess.h"

#include "core/util/scene_extensions.h"
#include "platform/animation/animator.h"
#include "story/princess/dress.h"
#include "story/princess/princess_manager.h"
#include "story/story_spawning.h"

void Princess::OnCreated() {
  PrincessManager::RegisterPrincessInstance(*this);
  if (!_doIgnoreOutfitAndWig && _reallyLongHair) {
    PrincessManager::RegisterHair(*_reallyLongHair, PrincessHairType::REALLY_LONG_HAIR);
  }
}

void Princess::OnDestroyed() {
  PrincessManager::UnRegisterPrincessInstance(*this);
  if (_reallyLongHair) PrincessManager::UnRegisterHair(*_reallyLongHair);
  RemoveHairInstance();
}

void Princess::SetOutfit(const Outfit& outfit) {
  if (!_doIgnoreOutfitAndWig) _dress->SetOutfit(outfit);
}

void Princess::SetHair(const PrincessHair& hair) {
  if (_doIgnoreOutfitAndWig) return;
  RemoveHairInstance();

  const bool isReallyLong = hair._type == PrincessHairType::REALLY_LONG_HAIR;
  // The really long hair belongs to the model, so it is only shown or hidden; other styles get a
  // new copy below.
  if (_reallyLongHair) _reallyLongHair->SetActive(isReallyLong);
  if (_reallyLongHairBows) _reallyLongHairBows->SetActive(isReallyLong);
  if (isReallyLong) return;

  _hairInstance = StorySpawning::Attach(*hair._hairPrefab, *_hairAttachmentPoint);
  _hairInstance->SetLocalScale(Math::ONE);
  PrincessManager::RegisterHair(*_hairInstance, hair._type);
}

void Princess::RemoveHairInstance() {
  if (!_hairInstance) return;
  // Unregistered while the object still exists, so that the manager's list is not left with a
  // destroyed one.
  PrincessManager::UnRegisterHair(*_hairInstance);
  Extensions::hardDestroySceneObject(_hairInstance);
}

void Princess::SetIsHappy(bool isHappy) {
  if (_animator) _animator->SetBool("IsHappy", isHappy);
}
