/*
 * Plays a movie in a loop of its own that blocks the caller. A round draws the picture and the
 * buttons, waits, advances the movie, lets the engine take in events and only then updates the
 * controls, which read that input. What is thrown while opening or playing ends in one handler
 * that logs it and returns false. Damage is looked at after the showing, so a damaged movie still
 * plays as far as it can.
 */
#include "platform/video/full_screen_movie.h"

#include <array>
#include <chrono>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"
#include "platform/time/clock.h"
#include "platform/video/movie_controls.h"

namespace {

// Paces the movie's loop, as the engine does its own.
class Pacer {
 public:
  // The seconds since the last call; none pass while the run is paused.
  double Wait() {
    const Engine& engine = Engine::Current();
    // A paused engine takes the sleeping path even on a manual clock, so that the loop does not
    // spin.
    if (engine.Options().hasManualClock && !engine.IsPaused()) {
      Clock::Current().realTime += Engine::MANUAL_FRAME_TIME;
      return Engine::MANUAL_FRAME_TIME;
    }
    // Counted from the last call, so the round's own work is part of the wait: after 10 ms of it,
    // 5 are slept.
    std::this_thread::sleep_until(_last + SHORTEST_WAIT);
    // The mark moves on during a pause too; otherwise the whole pause would reach the movie in one
    // leap afterwards.
    const Stopwatch::time_point previous = std::exchange(_last, Stopwatch::now());
    return engine.IsPaused() ? 0 : std::chrono::duration<double>(_last - previous).count();
  }

 private:
  using Stopwatch = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds SHORTEST_WAIT{15};

  Stopwatch::time_point _last = Stopwatch::now();
};

Rect PlaceOnScreen(Vector2 size, MovieScalingMode mode) {
  // A movie of 1280x800 on a screen of 1920x1080 gives (1.5, 1.35). ASPECT_FIT takes 1.35 for
  // 1728x1080, and ASPECT_FILL takes 1.5 for 1920x1200, which reaches 60 pixels past the top and
  // the bottom.
  const Vector2 toFill = Display::Size() / size;
  if (mode == MovieScalingMode::FILL) size *= toFill;
  if (mode == MovieScalingMode::ASPECT_FIT) size *= std::min(toFill.x, toFill.y);
  if (mode == MovieScalingMode::ASPECT_FILL) size *= std::max(toFill.x, toFill.y);
  return Rect::FromCorners((Display::Size() - size) / 2.0f, (Display::Size() + size) / 2.0f);
}

void Play(MoviePlayback& movie, Color background, MovieControlMode controlMode, MovieScalingMode scalingMode) {
  // The tap that ends the movie is not meant for the game behind it.
  const ScopeExit forgetInput([] {
    InputState::Current().ReleaseAll();
    InputState::Current().BeginFrame();
  });
  MovieControls controls(controlMode, movie);
  Pacer pacer;
  std::array<TriangleBatch, 2> batches;
  auto& [picture, buttons] = batches;
  // Set once, because the movie writes its new pictures into this same texture.
  picture.texture = movie.Picture();

  while (!movie.IsOver()) {
    picture.Clear();
    picture.AddRect(PlaceOnScreen(movie.ShownSize(), scalingMode));
    buttons.Clear();
    controls.Draw(buttons);
    if (!Engine::Current().IsPaused()) Graphics::ShowAlone(batches, background);

    const double seconds = pacer.Wait();
    movie.Advance(seconds);
    if (!Engine::Current().ListenWithoutFrame()) return;
    controls.Update(seconds);
  }
}

}  // namespace

bool PlayFullScreenMovie(std::string_view url, Color background, MovieControlMode controlMode,
                         MovieScalingMode scalingMode) {
  constexpr std::string_view SCHEME = "file://";
  const std::string path(url.substr(url.starts_with(SCHEME) ? SCHEME.size() : 0));
  try {
    MoviePlayback movie(MovieFile::Open(path));
    Play(movie, background, controlMode, scalingMode);
    // Thrown inside the try, so that damage is logged and answered like any other failure.
    if (movie.IsDamaged()) throw Error("some of it is damaged");
    return true;
  } catch (const std::exception& error) {
    Log::Error(Format("Cannot play the movie {}: {}", path, error.what()));
    return false;
  }
}
