#include "devtools/profiling/debug_profiler.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <span>

#include "platform/base/log.h"
#include "platform/gui/gui.h"
#include "platform/text/text.h"

namespace {

double MachineSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DebugProfiler::DebugProfiler(int maxSections, DReadSeconds readSeconds)
    : _readSeconds(readSeconds ? std::move(readSeconds) : MachineSeconds), _sectionPool(std::max(maxSections, 0)) {}

void DebugProfiler::Reset() {
  _sectionsInUse = 0;
  _currSection = nullptr;
  BeginSection("root");
}

void DebugProfiler::FinalizeFrame() {
  if (!_currSection) return;
  if (_currSection == &_sectionPool.front()) {
    EndSection();
  } else {
    Log::Warning("[DebugProfiler] Finalize error");
  }
}

void DebugProfiler::BeginSection(std::string_view label) {
  Section* section = _currSection ? _currSection->FindChild(label) : nullptr;
  if (!section) section = NewSection(label);
  if (!section) return;
  section->duration = 0;
  section->counterCount = 0;
  section->startTime = _readSeconds();
  _currSection = section;
}

void DebugProfiler::EndSection(bool isDumpToConsole) {
  if (!_currSection) return;
  Section& section = *_currSection;
  section.duration = _readSeconds() - section.startTime;
  section.durationAcc += section.duration;
  _currSection = section.parent;
  if (isDumpToConsole) LogSection(section);
}

void DebugProfiler::SetInt(std::string_view data, int value) {
  if (_currSection) _currSection->CounterValue(data) = value;
}

void DebugProfiler::Increment(std::string_view data) {
  if (_currSection) ++_currSection->CounterValue(data);
}

const std::string& DebugProfiler::Dump() {
  _outputString.clear();
  if (_sectionsInUse > 0) DumpSection(_sectionPool.front(), 0, _outputString);
  return _outputString;
}

void DebugProfiler::RenderGui(const Rect& rect, const GuiStyle* style) {
  Gui::Box(rect, Dump(), style ? *style : GuiStyle());
}

DebugProfiler::Section* DebugProfiler::NewSection(std::string_view label) {
  if (_sectionsInUse == _sectionPool.size()) return nullptr;
  Section& section = _sectionPool[_sectionsInUse++];
  section.Init(label, _currSection);
  return &section;
}

void DebugProfiler::DumpSection(const Section& section, int depth, std::string& text) const {
  const double seconds = _isShowAccumulated ? section.durationAcc : section.duration;
  text.append(depth, '\t');
  fmt::format_to(std::back_inserter(text), "{}:{}ms\n", section.label, Text::Fixed(seconds * 1000, 2));
  for (const Counter& counter : std::span(section.counters).first(section.counterCount)) {
    text.append(depth + 1, '\t');
    fmt::format_to(std::back_inserter(text), "{}:{}\n", counter.key, counter.value);
  }
  for (const Section* child = section.firstChild; child; child = child->nextSibling) {
    DumpSection(*child, depth + 1, text);
  }
}

void DebugProfiler::LogSection(const Section& section) const {
  std::string text;
  DumpSection(section, 0, text);
  text.pop_back();
  for (const std::string& line : Text::Split(text, '\n')) Log::Message(line);
}

void DebugProfiler::Section::Init(std::string_view newLabel, Section* newParent) {
  label = newLabel;
  durationAcc = 0;
  parent = newParent;
  firstChild = nextSibling = nullptr;
  if (parent) parent->AddChild(*this);
}

void DebugProfiler::Section::AddChild(Section& newChild) {
  Section** link = &firstChild;
  while (*link) link = &(*link)->nextSibling;
  *link = &newChild;
}

DebugProfiler::Section* DebugProfiler::Section::FindChild(std::string_view childLabel) const {
  Section* child = firstChild;
  while (child && child->label != childLabel) child = child->nextSibling;
  return child;
}

int& DebugProfiler::Section::CounterValue(std::string_view key) {
  for (Counter& counter : std::span(counters).first(counterCount)) {
    if (counter.key == key) return counter.value;
  }
  if (counterCount == counters.size()) counters.emplace_back();
  Counter& counter = counters[counterCount++];
  counter.key = key;
  counter.value = 0;
  return counter.value;
}
