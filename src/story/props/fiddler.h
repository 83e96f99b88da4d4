#pragma once

#include "story/phases/phase_progress_trigger.h"

class Animator;
class ParticleSystem;

// Plays his next tune at each trigger: the first, and then those that are unlocked. A reset leaves the music playing.
class Fiddler : public PhaseProgressTrigger {
 public:
  int _pNumMusicTracks() const;
  // By its place among the tunes on offer, which wraps. The one that he is playing does not start again.
  void PlayFiddleMusic(int fiddleMusicIndex);
  void ResetObject() override;

 protected:
  void OnTriggered() override;

 private:
  static constexpr std::string_view FIDDLER_BOOL_NAME = "IsFiddler";
  static constexpr std::string_view FIDDLE_TRIGGER_BOOL_NAME = "IsFiddling";
  static constexpr int SILENT = -1;

  Handle<SceneObject> _onMusicChangedVFX;
  Handle<SceneObject> _onMusicChangedVFXPosition;
  Handle<Animator> _fiddlerAnimatior;
  Handle<ParticleSystem> _musicNotesParticles;
  std::vector<Color> _musicParticleColours;  // one for each of the three tunes

  int _musicIndex = SILENT;

  VELTO_REFLECT(Fiddler, PhaseProgressTrigger, _onMusicChangedVFX, _onMusicChangedVFXPosition, _fiddlerAnimatior,
                _musicNotesParticles, _musicParticleColours)
};
