#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/services/core_hooks.h"
#include "core/startup/initialisation_object.h"
#include "presentation/quality/fidelity_quality_settings.h"

// The start-up job that chooses the run's quality tier from the device's model and memory, and applies its settings.
// It lasts for the run, and is found through Facades.
class FidelityFacade : public InitialisationObject, public IFidelitySource {
 public:
  // These two are settled once the job has finished.
  Fidelity fidelity() const override { return _fidelity; }
  EShadowQuality shadows() const { return _shadows; }

  void startInitialising() override;
  void init();
  void initComplete() { _currentState = InitialisationState::FINISHED; }

 protected:
  void OnCreated() override;

 private:
  Fidelity ChooseTier() const;
  void BuildQualitySettings();

  FidelityQualitySettings lowQualitySettings;
  FidelityQualitySettings normalQualitySettings{._shadows = EShadowQuality::Realtime, ._qualityLevel = 1};
  FidelityQualitySettings highQualitySettings{._shadows = EShadowQuality::Realtime, ._qualityLevel = 2};
  std::vector<std::string> _forceLowFiDevices;  // model names, or regular expressions for any part of one

  // By tier, from High to Low. A job on an inactive object starts without waking, and builds them itself.
  std::array<const FidelityQualitySettings*, static_cast<size_t>(Fidelity::Count)> _qualitySettings{};
  Fidelity _fidelity = Fidelity::Normal;
  EShadowQuality _shadows = EShadowQuality::None;

  VELTO_REFLECT(FidelityFacade, InitialisationObject, lowQualitySettings, normalQualitySettings, highQualitySettings,
                _forceLowFiDevices)
};
