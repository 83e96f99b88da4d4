#include "presentation/presentation_types.h"

#include "online/online_types.h"
#include "presentation/quality/quality_types.h"
#include "presentation/sound/sound_types.h"

void RegisterPresentationTypes() {
  RegisterOnlineTypes();
  RegisterQualityTypes();
  RegisterSoundTypes();
}
