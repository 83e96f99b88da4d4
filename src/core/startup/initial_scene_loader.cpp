/*
 * Applies the render settings before sending the signals, so whatever these start already runs
 * under them; the warning reads HIGH, as IS_LO_MODE is constantly false.
 */
#include "core/startup/initial_scene_loader.h"

#include "platform/base/log.h"

void InitialSceneLoader::OnSignal() {
  QualitySettings::SetAnisotropy(_anisotropicFiltering);
  QualitySettings::SetSampleCount(antiAliasing);
  QualitySettings::SetVSyncCount(vSyncCount);
  QualitySettings::SetMaxQueuedFrames(maxQueuedFrames);
  Log::Warning(Format("!!! --- FIDELITY SET TO {} --- !!!", IS_LO_MODE() ? "LOW" : "HIGH"), this);
  SendLaunchSignals();
}
