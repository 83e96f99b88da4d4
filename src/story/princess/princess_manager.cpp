/*
 * Keeps one chosen hair style and one chosen outfit and puts both on every registered princess.
 * Princesses and hair objects register through static lists, which work without a manager; once
 * there is one, a newcomer is dressed or coloured at once. Setting an index wraps it, remembers
 * the one before and then updates the princesses. A reset forces both starting looks through the
 * same setters, then resets the cabinet and the rack and gives the styles their starting colours.
 */
#include "story/princess/princess_manager.h"

#include <algorithm>
#include <ranges>

#include "core/util/collection_extensions.h"
#include "core/util/number_utils.h"
#include "platform/render/renderer.h"
#include "story/phases/phase_manager.h"
#include "story/princess/dress_rack.h"
#include "story/princess/princess.h"
#include "story/princess/wig_cabinet.h"
#include "story/unlockables/stickerbook_manager.h"

using CollectionExtensions::Count;

namespace {

// Asks the stickerbook afresh at each call, so the number of outfits can change between two calls
// without any notice to this class.
bool IsOnOffer(const DressLock& dress) { return StickerbookManager::_pInstance()->IsUnlocked(dress._lock); }

}  // namespace

void PrincessManager::RegisterPrincessInstance(Princess& princess) {
  // A princess that registers twice is listed once, but the forced setters below still run.
  if (!CollectionExtensions::Contains(*_princessInstances, princess)) _princessInstances->emplace_back(princess);
  if (!_pExists()) return;
  PrincessManager& manager = *_pInstance();
  // The index is the current one, so without the force the setter would return early and the
  // newcomer would stay undressed. The side effect is that all listed princesses are dressed again
  // and the hair event is raised.
  manager.SetHairIndex(manager._hairIndex, /*doForce=*/true);
  manager.SetOutfitIndex(manager._outfitIndex, /*doForce=*/true);
}

void PrincessManager::UnRegisterPrincessInstance(Princess& princess) {
  std::erase(*_princessInstances, Handle<Princess>(princess));
}

void PrincessManager::RegisterHair(SceneObject& hair, PrincessHairType type) {
  if (std::ranges::count(*_hairInstances, Handle<SceneObject>(hair), &HairInstance::_sceneObject) > 0) return;
  // The renderers are collected once, here, so the hair should have its children in place before
  // it registers.
  _hairInstances->push_back({type, hair, hair.GetComponentsInChildren<Renderer>()});
  if (_pExists()) _pInstance()->ColourNewHair(_hairInstances->back());
}

void PrincessManager::UnRegisterHair(SceneObject& hair) {
  std::erase_if(*_hairInstances, [&](const HairInstance& listed) { return listed._sceneObject.Get() == &hair; });
}

// The styles of a type share their colour. Before the first reset has given it one, none has it.
void PrincessManager::ColourNewHair(const HairInstance& hair) const {
  // The search runs from the back, so the last style of the type decides. OnResetGame goes through
  // the styles forwards, which makes that one the last of its type to be given a starting colour.
  const auto style = std::ranges::find(_hairs.rbegin(), _hairs.rend(), hair._type, &PrincessHair::_type);
  if (style == _hairs.rend() || style->_pColourIndex() == PrincessHair::NO_COLOUR) return;
  hair.SetMaterial(_hairMaterials.at(style->_pColourIndex()));
}

void PrincessManager::Initialise() {
  OnResetGame();
  PhaseManager::_OnResetGame->Add(this, &PrincessManager::OnResetGame);
}

void PrincessManager::OnResetGame() {
  // Both indexes are assigned before the setters run, so the setters see no change and leave the
  // previous indexes alone. That is also why they must be forced.
  _hairIndex = STARTING_HAIR;
  _outfitIndex = STARTING_OUTFIT;
  // Counts just the outfits that are always there: with five of them the previous outfit becomes
  // 4, whatever is unlocked.
  _lastOutfitIndex = Count(_outfits) - 1;
  SetHairIndex(_hairIndex, /*doForce=*/true);
  SetOutfitIndex(_outfitIndex, /*doForce=*/true);

  _wigCab->ResetObject();
  _dressRack->ResetObject();
  for (PrincessHair& hair : _hairs) hair.SetColourIndex(hair._startingColourIdx);
}

int PrincessManager::_pNumDresses() const {
  return Count(_outfits) + static_cast<int>(std::ranges::count_if(_lockedOutfits, IsOnOffer));
}

const Outfit* PrincessManager::GetOutfitByIndex(int index) const {
  index = Utils::Wrap(index, 0, _pNumDresses() - 1);
  if (index < Count(_outfits)) return &_outfits[index];
  // Locked dresses take no number. With three fixed outfits and a locked list of A (locked), B and
  // C (both unlocked) there are five numbers: index 4 drops 4 - 3 = 1 of the unlocked ones and
  // gives C. The pointer leads into the member vectors, so it must not outlive a change to them.
  auto unlocked = _lockedOutfits | std::views::filter(IsOnOffer) | std::views::drop(index - Count(_outfits));
  return unlocked.empty() ? nullptr : &unlocked.front()._dress;
}

void PrincessManager::SetOutfitIndex(int newOutfitIndex, bool doForce) {
  if (newOutfitIndex == _outfitIndex && !doForce) return;
  // A forced repeat of the same index keeps the previous outfit. With five outfits, going from 4
  // to 5 stores 4 as the previous one and wraps the new one to 0.
  if (newOutfitIndex != _outfitIndex) _lastOutfitIndex = _outfitIndex;
  _outfitIndex = Utils::Wrap(newOutfitIndex, 0, _pNumDresses() - 1);

  const Outfit* outfit = GetOutfitByIndex(_outfitIndex);
  if (!outfit) return;
  for (const Handle<Princess>& princess : *_princessInstances) princess->SetOutfit(*outfit);
}

void PrincessManager::SetHairIndex(int newHairIndex, bool doForce) {
  if (newHairIndex == _hairIndex && !doForce) return;
  if (newHairIndex != _hairIndex) _lastHairIndex = _hairIndex;
  _hairIndex = Utils::Wrap(newHairIndex, 0, Count(_hairs) - 1);

  for (const Handle<Princess>& princess : *_princessInstances) princess->SetHair(_hairs.at(_hairIndex));
  // Raised after the princesses have the new hair, and also on a forced repeat, so listeners must
  // cope with an index that has not changed.
  _onHairIndexChanged->Raise(_hairIndex);
}
