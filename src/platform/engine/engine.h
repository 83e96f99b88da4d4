#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/device.h"
#include "platform/geometry/vector.h"

struct EngineOptions {
  enum class Video { NONE, OFFSCREEN, WINDOW };
  enum class Audio { NONE, LOOPBACK, SPEAKERS };

  std::string dataFolder;  // empty for the usual ones
  std::string contentFolder;
  Video video = Video::NONE;
  Audio audio = Audio::NONE;
  std::string title;  // of the window
  int width = 1280;
  int height = 720;
  bool isFullscreen = false;
  bool isEditor = false;
  // Time then passes only as Step says, and the date with it.
  bool hasManualClock = true;
  std::optional<uint64_t> seed;
  // Hears the log from the very start of the run to its end.
  std::function<void(const LogEntry&)> onLog;
};

// One run of the program: it sets up the devices, makes the frames, and on destruction quits and clears all run-local
// state. There is one at a time. Raises an Error when a device that the options ask for cannot be had.
class Engine {
 public:
  static constexpr double MANUAL_FRAME_TIME = 1.0 / 60;

  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  // From now on SIGINT and SIGTERM end Run, even one that has yet to begin.
  static void QuitOnSignals();

  // One frame, that long after the last.
  void Step(double realSeconds = MANUAL_FRAME_TIME);
  // Frames until the game quits or that many have passed.
  void Run(std::optional<int> frameLimit = std::nullopt);
  // For a loop that holds the frames up: hears the window and the input as a frame would. False when the run is to end.
  bool ListenWithoutFrame();

  // The size follows the window.
  const EngineOptions& Options() const { return _options; }
  bool IsEnding() const { return _isEnding; }

  // What a window reports. While paused, Run makes no frames and only listens. A new size is drawn in the next frame,
  // whatever input waits. Input reported before it reaches the widgets first, on the picture that it touched: a tablet
  // turned under a finger must not move the button away before it is pressed.
  void SetSize(int width, int height);
  // The size last reported, which the next frame has: input counts in its pixels.
  Vector2 ReportedSize() const;
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }

  template <class T>
  T& AddDevice(std::unique_ptr<T> device) {
    return static_cast<T&>(*_devices.emplace_back(std::move(device)));
  }
  // Null when the run has none.
  template <class T>
  T* FindDevice() const {
    for (const auto& device : _devices) {
      if (T* match = dynamic_cast<T*>(device.get())) return match;
    }
    return nullptr;
  }

 private:
  void ForEachDevice(void (Device::*stage)());
  void Update();
  void Dismantle();
  // Once the input of the frame has reached the widgets, unless the scene has seen it too.
  void TakeNewSize(bool hasSceneSeenInput);

  EngineOptions _options;
  std::vector<std::unique_ptr<Device>> _devices;
  bool _hasFocus = true;
  bool _isPaused = false;
  bool _isEnding = false;
  std::optional<std::pair<int, int>> _newSize;  // until the input that waits has reached the widgets
};
