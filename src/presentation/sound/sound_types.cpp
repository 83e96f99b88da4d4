/*
 * Enters the sound components into the type registry in one call; a component missing from the
 * list is not registered here.
 */
#include "presentation/sound/sound_types.h"

#include "platform/reflect/type_of.h"
#include "presentation/sound/make_audio_listener_follow_this_on_awake.h"
#include "presentation/sound/sound_facade.h"
#include "presentation/sound/sound_markers.h"

void RegisterSoundTypes() {
  Types::Register<MakeAudioListenerFollowThisOnAwake, SoundEffectAtPos, SoundFacade, SoundFacadePooledElement,
                  StreamingAudio>();
}
