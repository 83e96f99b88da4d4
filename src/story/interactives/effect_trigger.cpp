/*
 * Measures the offset from the owner to the place for effects once, on creation, and hands it on
 * with each effect shown.
 */
#include "story/interactives/effect_trigger.h"

#include "story/story_spawning.h"

void EffectTrigger::OnCreated() {
  PhaseProgressTrigger::OnCreated();
  if (_spwanPositionTransform) _spawnOffset = _spwanPositionTransform->Position() - Owner().Position();
}

void EffectTrigger::ShowEffects(std::span<const Handle<SceneObject>> effects) const {
  for (const Handle<SceneObject>& effect : effects) StorySpawning::ShowEffect(effect, Owner(), _spawnOffset);
}
