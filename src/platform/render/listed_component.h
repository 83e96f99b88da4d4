#pragma once

#include <span>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// The base of a class T whose running instances have to be found every frame, without a search of the scene.
template <class T>
class ListedComponent : public Component {
 public:
  // In the order in which they began to run. Good until one starts or stops.
  static std::span<T* const> Running() { return *_running; }

 protected:
  void OnEnabled() override { _running->push_back(static_cast<T*>(this)); }
  void OnDisabled() override { std::erase(*_running, static_cast<T*>(this)); }

 private:
  static inline RunLocal<std::vector<T*>> _running;
};
