#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/profiling/debug_profiler_section.h"
#include "platform/geometry/shapes.h"

struct GuiStyle;

// Times nested sections of one frame's work, keeps counters in them, and writes the tree as indented text. Its owner
// runs a frame as Reset, sections begun and ended in pairs, FinalizeFrame, and then Dump or RenderGui.
class DebugProfiler {
 public:
  using Section = DebugProfilerSection;
  using DReadSeconds = std::function<double()>;

  // The game's clocks stand still within a frame, so it reads the machine's unless it is given another.
  explicit DebugProfiler(int maxSections, DReadSeconds readSeconds = {});
  DebugProfiler(const DebugProfiler&) = delete;
  DebugProfiler& operator=(const DebugProfiler&) = delete;

  // Whether the text shows the sum of a section's runs in the frame, instead of the last one.
  bool IsShowAccumulated() const { return _isShowAccumulated; }
  void IsShowAccumulated(bool isShowAccumulated) { _isShowAccumulated = isShowAccumulated; }

  // Forgets every section, and begins "root".
  void Reset();
  // Ends the root, or warns if another section is still open.
  void FinalizeFrame();

  // A label that the open section has seen before runs that child again. With every section in use it does nothing,
  // and the matching end then closes the enclosing section.
  void BeginSection(std::string_view label);
  void EndSection(bool isDumpToConsole = false);

  // Counters of the open section's present run.
  void SetInt(std::string_view data, int value);
  void Increment(std::string_view data);

  // Good until the next call.
  const std::string& Dump();
  // Null gives white text on nothing.
  void RenderGui(const Rect& rect, const GuiStyle* style = nullptr);

 private:
  // Each answers null when there is none.
  Section* _FindSection(std::string_view label) const;
  Section* _NewSection(std::string_view label);
  void _DumpSection(const Section& section, int depth, std::string& text) const;
  void LogSection(const Section& section) const;

  DReadSeconds _readSeconds;
  bool _isShowAccumulated = false;
  std::vector<Section> _sectionPool;  // never resized, and handed out from the front
  size_t _sectionsInUse = 0;
  Section* _rootSection = nullptr;
  Section* _currSection = nullptr;
  std::string _outputString;
};
