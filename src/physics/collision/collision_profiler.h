#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devtools/profiling/debug_profiler.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// Shows over the screen where the 2D collision code spent each frame. The first one to run is the registered instance,
// and the static reports reach it while profiling is on. It goes with its scene.
class CollisionProfiler : public Component {
 public:
  // A section that lasts for a scope.
  class [[nodiscard]] Section {
   public:
    explicit Section(std::string_view label, bool isDumpToConsole = false) : _isDumpToConsole(isDumpToConsole) {
      BeginSection(label);
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    ~Section() { EndSection(_isDumpToConsole); }

   private:
    bool _isDumpToConsole;
  };

  // These switch profiling, and hide the component's own switch. Turning it on makes an instance when there is none.
  static void SetEnabled(bool isWantEnabled);
  static bool IsEnabled() { return *_instance && (*_instance)->_isEnabled; }
  static void IsEnabled(bool isEnabled) { SetEnabled(isEnabled); }

  static bool IsShowAccumulated();
  static void IsShowAccumulated(bool isShowAccumulated);

  static void BeginSection(std::string_view label);
  static void EndSection(bool isDumpToConsole);
  static void SetInt(std::string_view data, int value);
  static void Increment(std::string_view data);
  // Answers while profiling is off too.
  static std::string Dump();

  // These reach this component's profiler, from when it wakes, whether profiling is on or not.
  void _Reset();
  void _Finalize();
  void _BeginSection(std::string_view label);
  void _EndSection(bool isDumpToConsole);
  void _SetInt(std::string_view data, int value);
  void _Increment(std::string_view data);
  std::string _Dump();
  bool _isShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
  void _isShowAccumulated(bool isShowAccumulated);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnGUI() override;

 private:
  static inline RunLocal<Handle<CollisionProfiler>> _instance;

  int _maxSections = 128;
  float _outputBorder = 64;  // pixels
  bool _isStartEnabled = false;

  std::optional<DebugProfiler> _profiler;
  bool _isEnabled = false;
  bool _isMadeOnDemand = false;

  VELTO_REFLECT(CollisionProfiler, Component, _maxSections, _outputBorder, _isStartEnabled)
};
