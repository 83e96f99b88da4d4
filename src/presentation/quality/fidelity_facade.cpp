/*
 * Makes itself known on waking, to Facades and as the fidelity source of CoreHooks. When started,
 * it picks a tier, applies that tier's settings, keeps its shadow mode for later readers and only
 * then reports itself finished.
 */
#include "presentation/quality/fidelity_facade.h"

#include <regex>

#include "core/services/facades.h"
#include "platform/host/host.h"

namespace {

constexpr int LEAST_NORMAL_MEGABYTES = 1024;
constexpr int LEAST_HIGH_MEGABYTES = 1536;

// The plain comparison comes first, so a name such as "Tab (7" matches itself although it is no
// valid pattern. An empty entry is refused because, as a pattern, it would match every model.
bool NamesModel(const std::string& entry, const std::string& model) {
  if (entry.empty()) return false;
  try {
    return entry == model || std::regex_search(model, std::regex(entry));
  } catch (const std::regex_error&) {
    return false;  // a model's name need not be a valid pattern
  }
}

}  // namespace

void FidelityFacade::OnCreated() {
  InitialisationObject::OnCreated();
  Facades<FidelityFacade>::Register(this);
  CoreHooks::Current().fidelitySource = this;
  Owner().KeepAcrossScenes();
  BuildQualitySettings();
}

// init() uses the tier's value as an index, so this order must follow that of Fidelity.
void FidelityFacade::BuildQualitySettings() {
  _qualitySettings = {&highQualitySettings, &normalQualitySettings, &lowQualitySettings};
}

void FidelityFacade::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  init();
}

void FidelityFacade::init() {
  if (!_qualitySettings[0]) BuildQualitySettings();
  _fidelity = ChooseTier();
  const FidelityQualitySettings& settings = *_qualitySettings[static_cast<size_t>(_fidelity)];
  settings.Select();
  _shadows = settings._shadows;
  Log::Warning(Format("!!! --- FIDELITY SET TO [{}] --- !!!", _fidelity));
  initComplete();
}

// A forced model is Low whatever its memory. Otherwise 1023 MB gives Low, 1024 to 1535 Normal, and
// 1536 or more High.
Fidelity FidelityFacade::ChooseTier() const {
  const DeviceFacts& device = Host::Current().device;
  const bool isForcedLow = std::ranges::any_of(
      _forceLowFiDevices, [&](const std::string& entry) { return NamesModel(entry, device.model); });
  if (isForcedLow || device.memoryMegabytes < LEAST_NORMAL_MEGABYTES) return Fidelity::Low;
  return device.memoryMegabytes < LEAST_HIGH_MEGABYTES ? Fidelity::Normal : Fidelity::High;
}
