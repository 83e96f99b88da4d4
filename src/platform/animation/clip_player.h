#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/animation/clip_driver.h"

// What happens to the clips that are playing when another starts.
enum class PlayMode { STOP_OTHERS, ALONGSIDE };
VELTO_ENUM(PlayMode, STOP_OTHERS, ALONGSIDE)

// Plays clips by name. One that does not loop ends on its last pose, and its normalised time then stays at 1.
class ClipPlayer : public ClipDriver {
 public:
  // How one clip is being played. It lasts as long as the player.
  class State {
   public:
    explicit State(Reel reel) : _reel(std::move(reel)) {}

    const std::string& Name() const { return _reel.name; }
    float Length() const { return _reel.length; }
    bool IsPlaying() const { return _isPlaying; }

    double normalizedTime = 0;  // not wrapped
    float speed = 1;

   private:
    friend class ClipPlayer;
    bool IsAtEnd() const { return !_reel.loops && (speed < 0 ? normalizedTime <= 0 : normalizedTime >= 1); }

    Reel _reel;
    bool _isPlaying = false;
  };

  // In the order of the clips.
  std::deque<State>& States();
  // Null when there is no such clip.
  State* Find(std::string_view name);
  // Does nothing when it has a clip of that name.
  State& AddClip(std::shared_ptr<AnimationClip> clip);

  // Goes on from the clip's time, or starts afresh if it had ended. False when there is no such clip.
  bool Play(std::string_view name, PlayMode mode = PlayMode::STOP_OTHERS);
  // Until one is set, the default is the `start` clip, or else the first.
  bool PlayDefault(PlayMode mode = PlayMode::STOP_OTHERS);
  void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
  void Rewind(std::string_view name);
  // Rewinds what was playing. The pose stays.
  void Stop();
  bool IsPlaying();

  void Advance(float seconds) override;

  // The clip to play whenever the player is enabled, if any.
  std::string start;

 protected:
  void OnEnabled() override;

 private:
  void StopAllBut(const State* kept);

  std::deque<State> _states;
  std::string _defaultClip;
  bool _isLoaded = false;

  VELTO_REFLECT(ClipPlayer, ClipDriver, start)
};
