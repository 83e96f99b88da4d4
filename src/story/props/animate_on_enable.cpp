/*
 * Draws a clip, makes it the default of the object's ClipPlayer and plays it from the start. If
 * the draw yields no clip, it returns before a player is added.
 */
#include "story/props/animate_on_enable.h"

#include "core/util/collection_extensions.h"
#include "core/util/scene_extensions.h"
#include "platform/animation/clip_player.h"

void AnimateOnEnable::PlayRandomClip() {
  const std::shared_ptr<AnimationClip> clip = CollectionExtensions::GetRandom(onEnableAnims);
  if (!clip) return;
  ClipPlayer& player = Extensions::EnsureComponent<ClipPlayer>(*this);
  player.AddClip(clip).normalizedTime = 0;
  player.Stop();
  player.SetDefaultClip(clip->Name());
  player.PlayDefault();
}
