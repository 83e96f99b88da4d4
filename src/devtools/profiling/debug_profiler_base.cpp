/*
 * Passes measuring calls on to the profiler while it exists and is switched on, and drops them
 * otherwise. Each drawing closes the root, shows the tree and starts the next measurement.
 */
#include "devtools/profiling/debug_profiler_base.h"

#include "devtools/screen_fractions.h"

namespace VeltoEngine {

void DebugProfilerBase::_pIsShowAccumulated(bool isShowAccumulated) {
  if (_profiler) _profiler->IsShowAccumulated(isShowAccumulated);
}

void DebugProfilerBase::BeginSection(std::string_view label) {
  if (IsMeasuring()) _profiler->BeginSection(label);
}

void DebugProfilerBase::EndSection(bool isDumpToConsole) {
  if (IsMeasuring()) _profiler->EndSection(isDumpToConsole);
}

void DebugProfilerBase::SetInt(std::string_view data, int value) {
  if (IsMeasuring()) _profiler->SetInt(data, value);
}

void DebugProfilerBase::Increment(std::string_view data) {
  if (IsMeasuring()) _profiler->Increment(data);
}

void DebugProfilerBase::OnGUI() {
  _profiler->FinalizeFrame();
  _profiler->RenderGui(DecimaltoScreenRect(_outputRectNorm));
  // Must come after the drawing, which would otherwise find only a fresh root.
  _profiler->Reset();
}

}  // namespace VeltoEngine
