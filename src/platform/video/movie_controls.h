#pragma once

#include "platform/render/triangle_batch.h"
#include "platform/video/full_screen_movie.h"
#include "platform/video/movie_playback.h"

// What the player can do to a movie. The buttons lie in a strip along the bottom of the screen, which hides itself
// while the movie plays untouched and comes back at a tap.
class MovieControls {
 public:
  MovieControls(MovieControlMode mode, MoviePlayback& movie) : _mode(mode), _movie(movie) {}

  void Update(double realSeconds);
  void Draw(TriangleBatch& batch) const;

 private:
  bool HasButtons() const { return _mode == MovieControlMode::FULL || _mode == MovieControlMode::MINIMAL; }
  bool IsShowing() const;
  void Press(Vector2 point);

  MovieControlMode _mode;
  MoviePlayback& _movie;
  double _idleTime = 0;
};
