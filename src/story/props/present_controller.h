#pragma once

#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "story/phases/phase.h"

class InteractivePresent;

// Deals the toys out among the presents, afresh for every round of the story. It lives in the great hall.
class PresentController : public VeltoMonoSingleton<PresentController> {
 public:
  // Presents beyond the number of toys keep what they had.
  void OnGameReset();

 protected:
  void Initialise() override;

 private:
  void OnPhaseChanged(Phase oldPhase, Phase newPhase);

  std::vector<Handle<SceneObject>> _presentPrefabs;
  std::vector<ThoughtBubbleContents> _presentTypes;   // the wish that each of them answers
  std::vector<Handle<InteractivePresent>> _presents;  // may have gaps

  VELTO_REFLECT(PresentController, VeltoMonoSingleton, _presentPrefabs, _presentTypes, _presents)
};
