/*
 * Passes one tier's settings to the engine, except _shadows, which FidelityFacade reads for
 * itself.
 */
#include "presentation/quality/fidelity_quality_settings.h"

#include "platform/render/quality_settings.h"
#include "platform/time/time.h"

void FidelityQualitySettings::Select() const {
  QualitySettings::SetMaxQueuedFrames(_maxQueuedFrames);
  QualitySettings::SetLevel(_qualityLevel, /*appliesExpensiveChanges=*/false);
  if (_fixedDeltaTime > 0) Time::SetFixedStep(_fixedDeltaTime);
}
