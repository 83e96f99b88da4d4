/*
 * Loads the clips into the mixer as reels and turns a reel's time, counted in clip lengths, into
 * seconds for mixing. The mixer knows clips only by number, so a reel must carry the number that
 * its clip got there.
 */
#include "platform/animation/clip_driver.h"

#include <algorithm>

#include "platform/animation/model_clips.h"
#include "platform/base/log.h"
#include "platform/time/time.h"

void ClipDriver::Animate() { Advance(usesRealTime ? Time::RealDelta() : Time::Delta()); }

std::vector<ClipDriver::Reel> ClipDriver::LoadReels() {
  const Handle<ModelClips> model = Target().GetComponentInChildren<ModelClips>(Include::INACTIVE_TOO);
  std::vector<Reel> reels;
  const bool isModels = clips.empty() && model && model->list;
  for (const std::shared_ptr<AnimationClip>& clip : isModels ? model->list->clips : clips) {
    if (clip) reels.push_back(LoadReel(clip));
  }
  for (const std::string& name : loop) {
    if (std::ranges::count(reels, name, &Reel::name) > 0) continue;
    Log::Error(Format("{} has no clip \"{}\" to loop", Owner().Path(), name), this);
  }
  return reels;
}

ClipDriver::Reel ClipDriver::LoadReel(std::shared_ptr<AnimationClip> clip) {
  _mixer.AddClip(clip, Target());
  // The mixer numbers clips in the order added, so this count must go up exactly once for each
  // AddClip.
  return {clip->Name(), _reelCount++, clip->Length(), clip->loops || std::ranges::count(loop, clip->Name()) > 0};
}

void ClipDriver::Mix(const Reel& reel, double normalizedTime, float weight) {
  // Rounding down also wraps time that runs backwards: 2.25 and -0.75 both become 0.25.
  if (reel.loops) normalizedTime -= std::floor(normalizedTime);
  _mixer.Mix(reel.number, static_cast<float>(normalizedTime) * reel.length, weight);
}
