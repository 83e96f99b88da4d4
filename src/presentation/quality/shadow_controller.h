#pragma once

#include "core/services/facades.h"
#include "presentation/quality/fidelity_facade.h"

// Removes its object as it wakes, on a quality tier without real-time shadows. Where there are no tiers it stays.
class ShadowController : public Component {
 protected:
  void OnCreated() override {
    const Handle<FidelityFacade> tiers = Facades<FidelityFacade>::Instance();
    if (tiers && tiers->shadows() != EShadowQuality::Realtime) Owner().Destroy();
  }

  VELTO_REFLECT(ShadowController, Component)
};
