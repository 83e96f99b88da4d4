#pragma once

#include <functional>

// What a start-up job needs of the component that loads a scene, which lives in a higher layer.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;

  // False when no load was started. Otherwise the callback, if any, is told once whether it succeeded.
  virtual bool AttemptLoadLevel(std::function<void(bool)> onComplete) = 0;
};
