#pragma once

#include "platform/base/log.h"
#include "presentation/sound/sound_facade.h"

// Makes spatial sounds be heard from its object. It belongs in a scene that loads after start-up.
class MakeAudioListenerFollowThisOnAwake : public Component {
 protected:
  void OnCreated() override {
    const Handle<SoundFacade> sound = SoundFacade::_pInstance();
    if (!sound) return Log::Warning("The listener cannot follow an object before the SoundFacade has started", this);
    sound->MakeAudioListenerTrackTransform(Owner());
  }

  VELTO_REFLECT(MakeAudioListenerFollowThisOnAwake, Component)
};
