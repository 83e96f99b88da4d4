#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/handle.h"

class SceneObject;

// SINGLE first destroys every root that is not kept across scenes.
enum class LoadMode { SINGLE, ADDITIVE };

// The loading of scenes/NAME.json. A scene that is missing or faulty logs an error and changes nothing.
class SceneLoad {
 public:
  // Reads the scene at the start of the next frame and wakes it at the start of the one after. Loads finish in the
  // order they were started, whether or not the caller keeps the result.
  static std::shared_ptr<const SceneLoad> Start(std::string name, LoadMode mode);
  // All inside this call. True when it succeeded.
  static bool Now(std::string name, LoadMode mode);
  static bool Exists(std::string_view name);

  // The scene that was last loaded singly.
  static const std::string& CurrentSceneName();

  // The engine's step.
  static void AdvanceQueue();

  SceneLoad(std::string name, LoadMode mode) : _name(std::move(name)), _mode(mode) {}

  bool IsDone() const { return _progress == 1; }
  bool HasFailed() const { return _hasFailed; }
  float Progress() const { return _progress; }

 private:
  void Advance();
  void Read();
  void Wake();

  std::string _name;
  LoadMode _mode;
  Handle<SceneObject> _holder;
  float _progress = 0;
  bool _hasFailed = false;
};
