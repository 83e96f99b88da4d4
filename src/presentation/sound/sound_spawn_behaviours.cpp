/*
 * Supplies the built-in spawn behaviours and the registry that finds them by name. Each of the
 * three here asks to modify a sound of the group that is already playing, and differs in what then
 * happens: one restarts it, the other two let it run and raise its volume or pitch. Register has
 * to run before Find can return any of them.
 */
#include "presentation/sound/sound_spawn_behaviours.h"

#include "platform/audio/audio_source.h"

namespace {

// Added again at each continue: three of them take a volume of 0.5 to about 0.8.
constexpr float INCREASE = 0.1f;

class ModifyingBehaviour : public SoundSpawnBehaviourBase {
  CREATION_BEHAVIOUR _pCreationBehaviour() const override {
    return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
  }
};

class SoundSpawnBehaviourRetrigger final : public ModifyingBehaviour {
  std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourRetrigger"; }
};

class SoundSpawnBehaviourIncreaseExistingVolume final : public ModifyingBehaviour {
  std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreaseExistingVolume"; }
  // False sends LoadAudio to OnSoundContinue instead of a new start.
  bool _pRetrigger() const override { return false; }
  void OnSoundContinue(AudioSource& source) const override { source.volume += INCREASE; }
};

class SoundSpawnBehaviourIncreasePitch final : public ModifyingBehaviour {
  std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreasePitch"; }
  bool _pRetrigger() const override { return false; }
  void OnSoundContinue(AudioSource& source) const override { source.pitch += INCREASE; }
};

}  // namespace

void SoundSpawnBehaviourBase::Register(std::shared_ptr<const SoundSpawnBehaviourBase> behaviour) {
  // The map needs a string of its own, since the behaviour hands out only a view.
  const std::string name(behaviour->_pBehaviourName());
  (*_allBehaviours)[name] = std::move(behaviour);
}

std::shared_ptr<const SoundSpawnBehaviourBase> SoundSpawnBehaviourBase::Find(std::string_view name) {
  const auto found = _allBehaviours->find(name);
  return found == _allBehaviours->end() ? nullptr : found->second;
}

void SoundSpawnBehaviourRegistrar::Register() {
  SoundSpawnBehaviourBase::Register(std::make_shared<SoundSpawnBehaviourBase>());
  SoundSpawnBehaviourBase::Register(std::make_shared<SoundSpawnBehaviourRetrigger>());
  SoundSpawnBehaviourBase::Register(std::make_shared<SoundSpawnBehaviourIncreaseExistingVolume>());
  SoundSpawnBehaviourBase::Register(std::make_shared<SoundSpawnBehaviourIncreasePitch>());
}

void SoundSpawnBehaviourRegistrar::RegisterProjectSoundSpawnBehaviours() {}
