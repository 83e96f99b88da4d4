/*
 * Keeps a playing flag and a time for each clip, moves the playing ones on and lays their poses
 * over each other in clip order. The states are loaded on first use, so the public calls reach
 * them through States() or Find() before touching the list itself.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/base/log.h"

std::deque<ClipPlayer::State>& ClipPlayer::States() {
  if (!std::exchange(_isLoaded, true)) {
    for (Reel& reel : LoadReels()) _states.emplace_back(std::move(reel));
  }
  return _states;
}

ClipPlayer::State* ClipPlayer::Find(std::string_view name) {
  const auto found = std::ranges::find(States(), name, &State::Name);
  return found == _states.end() ? nullptr : &*found;
}

ClipPlayer::State& ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
  State* known = Find(clip->Name());
  // A deque keeps references to its elements valid when it grows at the end, so states handed out
  // earlier stay good.
  return known ? *known : _states.emplace_back(LoadReel(std::move(clip)));
}

bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
  State* state = Find(name);
  if (!state) return false;
  if (mode == PlayMode::STOP_OTHERS) StopAllBut(state);
  // A clip played backwards starts afresh from its end, at 1. One stopped midway by its own time
  // keeps its place.
  if (state->IsAtEnd()) state->normalizedTime = state->speed < 0 ? 1 : 0;
  state->_isPlaying = true;
  return true;
}

bool ClipPlayer::PlayDefault(PlayMode mode) {
  // A default clip that is set but unknown gives false, without trying the start clip.
  if (!_defaultClip.empty()) return Play(_defaultClip, mode);
  if (!start.empty()) return Play(start, mode);
  return !States().empty() && Play(_states.front().Name(), mode);
}

void ClipPlayer::Rewind(std::string_view name) {
  if (State* state = Find(name)) state->normalizedTime = 0;
}

void ClipPlayer::Stop() { StopAllBut(nullptr); }

bool ClipPlayer::IsPlaying() { return std::ranges::any_of(States(), &State::IsPlaying); }

void ClipPlayer::Advance(float seconds) {
  if (!IsPlaying()) return;
  for (State& state : _states) {
    if (!state._isPlaying) continue;
    state.normalizedTime += seconds * state.speed / state.Length();
    if (state.IsAtEnd()) {
      state.normalizedTime = Math::Clamp(state.normalizedTime, 0, 1);
      // The flag is cleared before the mixing below, so a clip that ends still sets its last pose
      // in this step.
      state._isPlaying = false;
    }
    Mix(state._reel, state.normalizedTime);
  }
  ApplyPose();
}

void ClipPlayer::OnEnabled() {
  if (start.empty() || Play(start)) return;
  Log::Error(Format("{} has no clip \"{}\" to start with", Owner().Path(), start), this);
}

void ClipPlayer::StopAllBut(const State* kept) {
  for (State& state : _states) {
    // Only clips that were playing are rewound; one that has already ended keeps its time.
    if (&state != kept && std::exchange(state._isPlaying, false)) state.normalizedTime = 0;
  }
}
