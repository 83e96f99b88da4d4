#pragma once

#include <string_view>

#include "platform/geometry/color.h"

enum class MovieControlMode {
  FULL,             // buttons to pause and to close, and a bar to seek with; the back key closes too
  MINIMAL,          // the same without the bar
  CANCEL_ON_INPUT,  // any tap or key ends the movie
  HIDDEN,
};

enum class MovieScalingMode { NONE, ASPECT_FIT, ASPECT_FILL, FILL };

// Plays "file://" + path, or a bare path, in place of the game, and returns when it is over: no frames are made
// meanwhile. On a manual clock it does not wait, but real time moves on by as much. Its sound ignores the listener's
// volume, so that the game can be muted under it. False, with an error logged, when it is missing or damaged.
bool PlayFullScreenMovie(std::string_view url, Color background = Colors::BLACK,
                         MovieControlMode controlMode = MovieControlMode::FULL,
                         MovieScalingMode scalingMode = MovieScalingMode::ASPECT_FIT);
