/*
 * Builds a tree of timed sections from a fixed pool and prints it depth first. `_currSection` is
 * the open node: a begin looks for the label among its children, takes a fresh node if there is
 * none, and steps down, while an end steps back up to the parent. Counters go to whichever node is
 * open. Reset only rewinds the pool, so the nodes and their strings are used again.
 */
#include "devtools/profiling/debug_profiler.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/base/log.h"
#include "platform/gui/gui.h"
#include "platform/text/text.h"

namespace {

constexpr GuiStyle _defaultGuiStyle;

double MachineSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// A negative size becomes 0, since as an unsigned count it would be enormous.
DebugProfiler::DebugProfiler(int maxSections, DReadSeconds readSeconds)
    : _readSeconds(readSeconds ? std::move(readSeconds) : MachineSeconds), _sectionPool(std::max(maxSections, 0)) {}

void DebugProfiler::Reset() {
  _sectionsInUse = 0;
  _rootSection = _currSection = nullptr;
  // No section is open here, so no label is found and the pool's first node, if it has one,
  // becomes the root.
  BeginSection("root");
}

void DebugProfiler::FinalizeFrame() {
  if (_currSection && _currSection != _rootSection) {
    Log::Warning("[DebugProfiler] Finalize error");
    return;
  }
  // Also reached with nothing open, as with an empty pool, when the end does nothing.
  EndSection();
}

void DebugProfiler::BeginSection(std::string_view label) {
  Section* section = _FindSection(label);
  if (!section) section = _NewSection(label);
  if (!section) return;
  section->OnBegin(_readSeconds());
  _currSection = section;
}

void DebugProfiler::EndSection(bool isDumpToConsole) {
  if (!_currSection) return;
  Section& section = *_currSection;
  section.OnEnd(_readSeconds());
  _currSection = section._parent;
  if (isDumpToConsole) LogSection(section);
}

void DebugProfiler::SetInt(std::string_view data, int value) {
  if (_currSection) _currSection->SetInt(data, value);
}

void DebugProfiler::Increment(std::string_view data) {
  if (_currSection) _currSection->Increment(data);
}

const std::string& DebugProfiler::Dump() {
  _outputString.clear();
  if (_rootSection) _DumpSection(*_rootSection, 0, _outputString);
  return _outputString;
}

void DebugProfiler::RenderGui(const Rect& rect, const GuiStyle* style) {
  Gui::Box(rect, Dump(), style ? *style : _defaultGuiStyle);
}

DebugProfiler::Section* DebugProfiler::_FindSection(std::string_view label) const {
  // The search covers only the open section's direct children, so the same label under two parents
  // makes two sections.
  Section* child = _currSection ? _currSection->_firstChild : nullptr;
  while (child && child->_label != label) child = child->_nextSibling;
  return child;
}

DebugProfiler::Section* DebugProfiler::_NewSection(std::string_view label) {
  if (_sectionsInUse == _sectionPool.size()) return nullptr;
  Section& section = _sectionPool[_sectionsInUse++];
  section.Init(label, _currSection);
  if (!_rootSection) _rootSection = &section;
  return &section;
}

void DebugProfiler::_DumpSection(const Section& section, int depth, std::string& text) const {
  // A section that ran for 2 ms and then 3 ms shows 5 when accumulated, and otherwise 3.
  const double seconds = _isShowAccumulated ? section._durationAcc : section._duration;
  text.append(depth, '\t');
  fmt::format_to(std::back_inserter(text), "{}:{}ms\n", section._label, Text::Fixed(seconds * 1000, 2));
  for (const Section::Counter& counter : section.Counters()) {
    text.append(depth + 1, '\t');
    fmt::format_to(std::back_inserter(text), "{}:{}\n", counter.key, counter.value);
  }
  for (const Section* child = section._firstChild; child; child = child->_nextSibling) {
    _DumpSection(*child, depth + 1, text);
  }
}

void DebugProfiler::LogSection(const Section& section) const {
  std::string text;
  _DumpSection(section, 0, text);
  // Drops the newline after the last line, so that nothing follows it to be split off. A section
  // writes at least its own line, so the text is not empty here.
  text.pop_back();
  for (const std::string& line : Text::Split(text, '\n')) Log::Message(line);
}
