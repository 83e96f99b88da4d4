/*
 * Turns a location's "screen" value into two parallel lists, screens and argument texts, in which
 * one index stands for one slot. Init fills them from JSON and Merge lays another choice over
 * them; both add through AddSlot, which keeps the lists equally long.
 */
#include "navigation/screens/screen_flow_data.h"

#include <algorithm>
#include <utility>

#include "navigation/flow/flow_json.h"
#include "platform/base/log.h"
#include "platform/text/text.h"

namespace {

// The name and the arguments. Both are empty when there is more than one "?".
std::pair<std::string, std::string> ParseScreenSpec(std::string_view screenSpec) {
  std::vector<std::string> pieces = Text::Split(screenSpec, '?');
  if (pieces.size() > 2) return {};
  // A name without "?" gets empty arguments.
  pieces.resize(2);
  return {pieces[0], pieces[1]};
}

}  // namespace

void ScreenFacade::FlowData::Init(const JsonNode& screenData, const FindScreen& findScreen) {
  _screens.clear();
  _screenArgs.clear();
  // Any other type leaves both lists empty, so the location wants no screens.
  if (!screenData.Is(JsonType::String) && !screenData.Is(JsonType::Array)) return;

  for (const JsonNode& spec : FlowJson::OneOrMany(screenData)) {
    if (!spec.Is(JsonType::String)) {
      AddSlot(nullptr, "");
      continue;
    }
    const auto [name, args] = ParseScreenSpec(spec.AsString());
    AddSlot(findScreen(name), args);
    if (!_screens.back()) Log::Error("[ScreenFacade.FlowData.Init] No screen named: " + name);
  }
}

void ScreenFacade::FlowData::Merge(const IFlowData* other) {
  if (!other) return;
  // Only slots from before the merge are matched. Merging B, C, C into A, B updates B and gives A,
  // B, C, C.
  const size_t ownCount = _screens.size();
  for (size_t slot = 0; slot < other->_pScreensCount(); ++slot) {
    const Handle<ScreenBase> screen = other->_pScreens()[slot];
    const size_t own = std::ranges::find(_screens, screen) - _screens.begin();
    if (own < ownCount) {
      _screenArgs[own] = other->_pScreenArgs()[slot];
    } else {
      AddSlot(screen, other->_pScreenArgs()[slot]);
    }
  }
}

void ScreenFacade::FlowData::AddSlot(Handle<ScreenBase> screen, std::string args) {
  _screens.push_back(screen);
  _screenArgs.push_back(std::move(args));
}
