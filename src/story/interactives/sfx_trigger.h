#pragma once

#include "platform/scene/component.h"
#include "story/phases/phase.h"

// Plays a sound on request, at most once per cooldown and only in its phase.
class SFXTrigger : public Component {
 public:
  void Trigger();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void Tick() override;

 private:
  std::string _sfxName;
  bool _onAwake = false;
  bool _onEnable = false;
  float _startDelay = 0;
  float _cooldownTime = 0;  // seconds of game time
  Phase _phaseLimit = Phase::ANY;

  float _cooldownTimer = 0;

  VELTO_REFLECT(SFXTrigger, Component, _sfxName, _onAwake, _onEnable, _startDelay, _cooldownTime, _phaseLimit, Trigger)
};
