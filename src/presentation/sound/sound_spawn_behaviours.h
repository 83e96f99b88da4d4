#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/run_local.h"

class AudioSource;

// Decides what playing an effect does when its group is already sounding. This one always starts another sound.
// Behaviours are found by name in a registry that keeps them for the run.
class SoundSpawnBehaviourBase {
 public:
  enum class CREATION_BEHAVIOUR { CREATE_NEW, MODIFY_THEN_CREATE_IF_NONE_EXIST, ALWAYS_MODIFY };

  static constexpr std::string_view DEFAULT_NAME = "SoundSpawnBehaviourBase";

  // Replaces any behaviour of the same name.
  static void Register(std::shared_ptr<const SoundSpawnBehaviourBase> behaviour);
  // Null when there is none.
  static std::shared_ptr<const SoundSpawnBehaviourBase> Find(std::string_view name);

  virtual ~SoundSpawnBehaviourBase() = default;

  virtual std::string_view _pBehaviourName() const { return DEFAULT_NAME; }
  virtual CREATION_BEHAVIOUR _pCreationBehaviour() const { return CREATION_BEHAVIOUR::CREATE_NEW; }
  // Whether a modified sound starts again, or goes on after OnSoundContinue.
  virtual bool _pRetrigger() const { return true; }
  virtual void OnSoundPlay(AudioSource&) const {}
  virtual void OnSoundContinue(AudioSource&) const {}

 private:
  static inline RunLocal<std::map<std::string, std::shared_ptr<const SoundSpawnBehaviourBase>, std::less<>>>
      _allBehaviours;
};

namespace SoundSpawnBehaviourRegistrar {

// The default, and "SoundSpawnBehaviour" followed by "Retrigger", "IncreaseExistingVolume" or "IncreasePitch".
void Register();
// Where a game registers behaviours of its own. Register leaves it to the game to call.
void RegisterProjectSoundSpawnBehaviours();

}  // namespace SoundSpawnBehaviourRegistrar
