/*
 * Deals toys at start-up, on a game reset and when phase one begins, drawing from a shrinking list
 * of indexes so that none is dealt twice in a round.
 */
#include "story/props/present_controller.h"

#include <numeric>

#include "core/util/collection_extensions.h"
#include "platform/scene/scene.h"
#include "story/phases/phase_manager.h"
#include "story/props/interactive_present.h"

void PresentController::Initialise() {
  PhaseManager::_OnResetGame->Add(this, &PresentController::OnGameReset);
  PhaseManager::_OnPhaseChanged->Add(this, &PresentController::OnPhaseChanged);
  OnGameReset();
}

void PresentController::OnPhaseChanged(Phase /*oldPhase*/, Phase newPhase) {
  if (newPhase == Phase::PHASE_1) OnGameReset();
}

void PresentController::OnGameReset() {
  std::vector<int> unusedIndexes(_presentPrefabs.size());
  std::iota(unusedIndexes.begin(), unusedIndexes.end(), 0);

  for (const Handle<InteractivePresent>& present : _presents) {
    // Gaps are passed over before an index is drawn, so they use up no toy.
    if (!present || unusedIndexes.empty()) continue;
    const int index = CollectionExtensions::GetRandom(unusedIndexes, /*doRemove=*/true);
    // Types and prefabs run in parallel; at() throws if there are fewer types than prefabs.
    const ThoughtBubbleContents type = _presentTypes.at(index);
    present->SetPresentModelInstance(Instantiate(*_presentPrefabs[index]), type);
  }
}
