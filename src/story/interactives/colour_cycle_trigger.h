#pragma once

#include <memory>
#include <optional>

#include "story/interactives/effect_trigger.h"
#include "story/unlockables/unlockables.h"

class Material;

// What rosettes, balloons and flowers share: a material of their own, which steps through the free colours and then the
// unlocked ones. A colour's index is its place in that cycle, and shifts with an unlock. Its reference number is its
// place in both lists taken whole, and never changes.
class ColourCycleTrigger : public EffectTrigger {
 public:
  int _pNumColours() const;
  // The number by which it is compared with others of its kind.
  virtual int _pCurrentColourIndex() const = 0;

  // Only for a change by a trigger.
  Event<> _OnColourChanged;

 protected:
  void OnCreated() override;

  bool HasColours() const { return !_coloursToCycle.empty(); }
  std::optional<int> RefIndexOf(int colourIndex) const;
  void StepColourIndex();
  // An index beyond the cycle leaves the colour as it is.
  void ShowColour();

  std::vector<Handle<SceneObject>> _spawnPrefabsOnSwitch;
  bool _doMakePrincessHappy = false;

  int _colourIndex = 0;
  int _colourRefIndex = 0;

 private:
  std::vector<Color> _coloursToCycle;
  std::vector<ColourLock> _lockedColours;
  std::vector<Handle<Renderer>> _renderersToChange;

  std::shared_ptr<Material> _materialInstance;

  VELTO_REFLECT(ColourCycleTrigger, EffectTrigger, _spawnPrefabsOnSwitch, _coloursToCycle, _lockedColours,
                _renderersToChange, _doMakePrincessHappy)
};

// Whether there are at least two, and all show the same colour.
template <std::derived_from<ColourCycleTrigger> T>
bool AreAllOneColour(const std::vector<Handle<T>>& triggers) {
  for (const Handle<T>& trigger : triggers) {
    if (trigger->_pCurrentColourIndex() != triggers.front()->_pCurrentColourIndex()) return false;
  }
  return triggers.size() >= 2;
}
