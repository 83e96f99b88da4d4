#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devtools/profiling/debug_profiler.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"

namespace VeltoEngine {

// Owns a DebugProfiler and draws its text, measuring from one drawing to the next. Its object's own active flag is the
// switch for both.
class DebugProfilerBase : public Component {
 public:
  // Fills an empty handle with a new profiler, switched off.
  template <class T>
  static void EnsureInstance(Handle<T>& instance) {
    if (instance) return;
    instance = SceneObject::Create(FullTypeName(typeid(T))).AddComponent<T>();
    instance->Owner().SetActive(false);
  }

  bool _pIsEnabled() const { return Owner().IsActiveSelf(); }
  void _pIsEnabled(bool isEnabled) { Owner().SetActive(isEnabled); }
  bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
  void _pIsShowAccumulated(bool isShowAccumulated);

  void BeginSection(std::string_view label);
  void EndSection(bool isDumpToConsole = false);
  void SetInt(std::string_view data, int value);
  void Increment(std::string_view data);
  std::string Dump() { return _profiler ? _profiler->Dump() : ""; }

 protected:
  void OnCreated() override { _profiler.emplace(_maxSections); }
  void OnFirstFrame() override { _profiler->Reset(); }
  void OnGUI() override;

 private:
  bool IsMeasuring() const { return _profiler && _pIsEnabled(); }

  int _maxSections = 128;
  Rect _outputRectNorm{0, 0, 1, 1};

  std::optional<DebugProfiler> _profiler;  // none until it wakes

  VELTO_REFLECT(DebugProfilerBase, Component, _maxSections, _outputRectNorm)
};

}  // namespace VeltoEngine
