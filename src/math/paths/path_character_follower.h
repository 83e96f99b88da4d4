#pragma once

#include "math/paths/path_follower.h"

// A follower that carries an invisible wall, which only the player runs into. In editor mode the wall shows in red.
class PathCharacterFollower : public PathFollower {
 public:
  static constexpr float WIDTH = 20;
  static constexpr float HEIGHT = 20;
  static constexpr float BLOCKER_DIST_FORWARD = 2;

 protected:
  void OnCreated() override;

  VELTO_REFLECT(PathCharacterFollower, PathFollower)
};
