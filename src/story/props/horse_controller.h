#pragma once

#include <vector>

#include "core/services/velto_mono_singleton.h"

class Animator;
class ChangeColourOnTrigger;

// Makes the two horses paw and whinny: on request, when a horse's rosettes match, and now and then by themselves. After
// either, a horse does neither for a moment. It lives in the stable.
class HorseController : public VeltoMonoSingleton<HorseController> {
 public:
  void PerformPawingGround(bool doHorseA);
  void PerformWhinny(bool doHorseA);

  bool CanDoAnim(bool isHorseA) const { return (isHorseA ? _horseACooldownTimer : _horseBCooldownTimer) <= 0; }
  void OnHorseAnimTriggered(bool isHorseA);
  void ResetAnimTimer();
  // The horses take no notice.
  void HorseBrushingStopped(bool /*wasHorseA*/) {}

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  // All in seconds.
  static constexpr float HORSE_COOLDOWN_TIME = 1.5f;
  static constexpr float HORSE_ANIM_PERIODIC_TRIGGER_FIXED = 4;
  static constexpr float HORSE_ANIM_PERIODIC_TRIGGER_VARIABLE = 2;

  static constexpr std::string_view ANIMATION_TRIGGER_PAW = "Pawing";
  static constexpr std::string_view ANIMATION_TRIGGER_SHAKE = "Shaking";

  // False during that horse's cooldown.
  bool TryAnimation(bool isHorseA, std::string_view trigger);
  void UpdateIdleAction();
  void OnHorseARosetteChangedColor();
  void OnHorseBRosetteChangedColor();

  Handle<Animator> _horseA;
  Handle<Animator> _horseB;
  std::vector<Handle<ChangeColourOnTrigger>> _horseARosettes;
  std::vector<Handle<ChangeColourOnTrigger>> _horseBRosettes;

  float _horseACooldownTimer = 0;
  float _horseBCooldownTimer = 0;
  float _horseAnimTimer = 0;

  VELTO_REFLECT(HorseController, VeltoMonoSingleton, _horseA, _horseB, _horseARosettes, _horseBRosettes,
                PerformPawingGround, PerformWhinny, OnHorseAnimTriggered, ResetAnimTimer)
};
