#pragma once

#include "devtools/profiling/debug_profiler_base.h"
#include "platform/base/run_local.h"

namespace VeltoEngine {

// The profiler for any code that wants one. It is made on first use, switched off, and ends with its scene.
class MainProfiler : public DebugProfilerBase {
 public:
  static Handle<MainProfiler> _pInstance() {
    EnsureInstance(*_instance);
    return *_instance;
  }

 private:
  static inline RunLocal<Handle<MainProfiler>> _instance;

  VELTO_REFLECT(MainProfiler, DebugProfilerBase)
};

}  // namespace VeltoEngine
