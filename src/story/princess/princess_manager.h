#pragma once

#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "story/princess/outfit.h"
#include "story/princess/princess_hair.h"

class DressRack;
class Princess;
class WigCabinet;

// The wardrobe: it knows the outfits and hair styles, and puts the chosen ones on every princess. It lives in the
// castle scene.
class PrincessManager : public VeltoMonoSingleton<PrincessManager> {
 public:
  static inline RunLocal<Event<int>> _onHairIndexChanged;
  // Oldest first.
  static inline RunLocal<std::vector<Handle<Princess>>> _princessInstances;
  static inline RunLocal<std::vector<HairInstance>> _hairInstances;

  // What registers before there is a manager is dressed and coloured by its first reset.
  static void RegisterPrincessInstance(Princess& princess);
  static void UnRegisterPrincessInstance(Princess& princess);
  static void RegisterHair(SceneObject& hair, PrincessHairType type);
  static void UnRegisterHair(SceneObject& hair);

  // Outfits are numbered through those that are always there and then the unlocked ones, so an unlock can renumber
  // them. All indexes wrap.
  int _pNumDresses() const;
  const Outfit* GetOutfitByIndex(int index) const;
  void SetOutfitIndex(int newOutfitIndex, bool doForce = false);
  void SetHairIndex(int newHairIndex, bool doForce = false);

  int _pCurrentHairIndex() const { return _hairIndex; }
  int _pPreviousHairIndex() const { return _lastHairIndex; }
  int _pCurrentOutfitIndex() const { return _outfitIndex; }
  int _pPreviousOutfitIndex() const { return _lastOutfitIndex; }

  // Back to the look that she wakes up in, with the rack and the cabinet untouched.
  void OnResetGame();

  std::vector<PrincessHair> _hairs;
  std::vector<std::shared_ptr<Material>> _hairMaterials;  // the colours, for all styles

 protected:
  void Initialise() override;

 private:
  static constexpr int STARTING_HAIR = 1;
  static constexpr int STARTING_OUTFIT = 2;

  void ColourNewHair(const HairInstance& hair) const;

  std::vector<Outfit> _outfits;
  std::vector<DressLock> _lockedOutfits;
  Handle<WigCabinet> _wigCab;
  Handle<DressRack> _dressRack;

  int _hairIndex = 0;
  int _lastHairIndex = 0;
  int _outfitIndex = 0;
  int _lastOutfitIndex = 0;

  VELTO_REFLECT(PrincessManager, VeltoMonoSingleton, _hairs, _outfits, _lockedOutfits, _wigCab, _dressRack,
                _hairMaterials)
};
