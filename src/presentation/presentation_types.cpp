/*
 * Gathers the registration calls of the presentation areas, and of the online types, behind one
 * function, so that start-up code needs a single call. A further area needs both its include and
 * its call here.
 */
#include "presentation/presentation_types.h"

#include "online/online_types.h"
#include "presentation/cameras/cameras_types.h"
#include "presentation/effects/effects_types.h"
#include "presentation/input/input_types.h"
#include "presentation/movies/movies_types.h"
#include "presentation/pools/pools_types.h"
#include "presentation/quality/quality_types.h"
#include "presentation/scene/scene_types.h"
#include "presentation/sound/sound_types.h"

void RegisterPresentationTypes() {
  RegisterOnlineTypes();
  RegisterCamerasTypes();
  RegisterEffectsTypes();
  RegisterInputTypes();
  RegisterMoviesTypes();
  RegisterPoolsTypes();
  RegisterQualityTypes();
  RegisterSceneTypes();
  RegisterSoundTypes();
}
