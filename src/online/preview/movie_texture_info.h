/*
 * Holds a movie's length, position and layout as plain data. The playback calls have empty bodies,
 * so none of them moves currentMovieTime, sets isPlaying or calls onMovieComplete.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/base/handle.h"
#include "platform/geometry/vector.h"

class AudioClip;
class SceneObject;
class Texture;

// A movie on a texture. This platform plays movies full screen only, so playing one of these does nothing.
class MovieTextureInfo {
 public:
  using ReturnFunction = std::function<void()>;

  // 5 seconds into 20 gives 0.25. A movie with no length gives 0 instead of dividing by zero.
  float progressDecimal() const { return duration > 0 ? currentMovieTime / duration : 0; }
  bool IsPlaying() const { return isPlaying; }
  // The argument's type picks the overload: with 4 frames, goToAndStop(1) stores 0.25, while
  // goToAndStop(1.0f) stores 1.
  void goToAndStop(int frame) {
    stopTimeindex = frames > 0 ? static_cast<float>(frame) / static_cast<float>(frames) : 0;
  }
  void goToAndStop(float timeIndex) { stopTimeindex = timeIndex; }

  void playMovie(const ReturnFunction& /*onComplete*/ = nullptr, int /*frameDelay*/ = 0) {}
  void playMovie(int /*frameDelay*/) {}
  void stopMovie() {}
  void pauseMovie() {}
  void update() {}
  void OnGUI() {}

  float duration = 0;
  float currentMovieTime = 0;
  float stopTimeindex = -1;
  std::function<void(std::shared_ptr<AudioClip>)> _playMusicCallback;
  int frames = 0;
  Vector2 offset;
  Vector2 frameSize;
  std::shared_ptr<Texture> staticMask;
  ReturnFunction onMovieComplete;
  Handle<SceneObject> cameraObject;
  Handle<SceneObject> moviePlane;
  bool isPlaying = false;
};
