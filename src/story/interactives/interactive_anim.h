#pragma once

#include "platform/animation/clip_player.h"
#include "story/interactives/interaction_trigger.h"

// Plays the clips of a ClipPlayer in turn, one for each trigger that finds the last one finished. It never flashes,
// and a finger on it can still swing the camera.
class InteractiveAnim : public InteractionTrigger {
 public:
  bool _pFlashWhenInteractive() const override { return false; }
  bool _pPreventScrollingWhileMouseOver() const override { return false; }

  // Raises an Error when there is no clip of that index.
  ClipPlayer::State& GetAnim(int index) const;

 protected:
  void OnCreated() override;
  void Tick() override;
  void OnTriggered() override;

 private:
  Handle<ClipPlayer> _animation;  // its own object's, when none is given
  bool _doSFXOnPlay = true;
  std::string _sfxOnStop;
  bool _doSFXOnStop = true;

  int _animIndex = 0;
  bool _hasDoneStopSFX = true;

  VELTO_REFLECT(InteractiveAnim, InteractionTrigger, _animation, _doSFXOnPlay, _sfxOnStop, _doSFXOnStop)
};
