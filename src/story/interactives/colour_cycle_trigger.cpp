/*
 * Gives a set of renderers one material and shows in it the colour at _colourIndex. RefIndexOf
 * turns that index into a place in both lists, by which ShowColour finds the colour. What is
 * unlocked is asked anew each time, so an unlock needs no call here.
 */
#include "story/interactives/colour_cycle_trigger.h"

#include <algorithm>

#include "core/util/collection_extensions.h"
#include "core/util/number_utils.h"
#include "platform/render/renderer.h"
#include "story/unlockables/stickerbook_manager.h"

using CollectionExtensions::Count;

namespace {

bool IsOnOffer(const ColourLock& colour) { return StickerbookManager::_pInstance()->IsUnlocked(colour._lock); }

}  // namespace

void ColourCycleTrigger::OnCreated() {
  EffectTrigger::OnCreated();
  if (_renderersToChange.empty()) return;
  _materialInstance = _renderersToChange.front()->OwnMaterial();
  // With one material between them, a single SetMainColor recolours them all.
  for (const Handle<Renderer>& renderer : _renderersToChange) renderer->SetSharedMaterial(_materialInstance);
}

int ColourCycleTrigger::_pNumColours() const {
  return Count(_coloursToCycle) + static_cast<int>(std::ranges::count_if(_lockedColours, IsOnOffer));
}

std::optional<int> ColourCycleTrigger::RefIndexOf(int colourIndex) const {
  if (colourIndex < 0) return std::nullopt;
  if (colourIndex < Count(_coloursToCycle)) return colourIndex;

  // With 3 free colours and only the second and third locked ones on offer, index 4 leaves 1 to
  // skip: the second uses it up, the third matches at i = 2, and the result is 5.
  int toSkip = colourIndex - Count(_coloursToCycle);
  for (int i = 0; i < Count(_lockedColours); ++i) {
    if (IsOnOffer(_lockedColours[i]) && toSkip-- == 0) return Count(_coloursToCycle) + i;
  }
  return std::nullopt;
}

void ColourCycleTrigger::StepColourIndex() { _colourIndex = Utils::Wrap(_colourIndex + 1, 0, _pNumColours() - 1); }

void ColourCycleTrigger::ShowColour() {
  const std::optional<int> refIndex = RefIndexOf(_colourIndex);
  if (!refIndex) return;
  _colourRefIndex = *refIndex;
  if (!_materialInstance) return;
  // Negative for a free colour. With 3 free ones, reference 5 gives 2, the third of the locked
  // list.
  const int lockedIndex = _colourRefIndex - Count(_coloursToCycle);
  _materialInstance->SetMainColor(lockedIndex < 0 ? _coloursToCycle[_colourRefIndex]
                                                  : _lockedColours[lockedIndex]._colour);
}
