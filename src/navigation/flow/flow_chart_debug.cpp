/*
 * Shows the chart's state for debugging: one method logs the location handlers with their
 * priorities, and the other draws the history in a left column and the bookmark, conditions and
 * variables in a right one.
 */
#include "core/data/json/json_writing.h"
#include "navigation/flow/flow_chart.h"
#include "platform/base/log.h"
#include "platform/gui/gui.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"

namespace {

constexpr float ROW_HEIGHT = 25;
constexpr Rect FIRST_HISTORY_ROW{25, 25, 180, ROW_HEIGHT};
// Begins just past the history column, which ends at 25 + 180 = 205.
constexpr Rect FIRST_STATE_ROW{210, 0, 200, ROW_HEIGHT};

// Moves the caller's rectangle down, so successive calls stack: history rows start at 25, 50, 75.
void DrawRow(Rect& row, std::string_view text) {
  Gui::Box(row, text);
  row.y += ROW_HEIGHT;
}

}  // namespace

void FlowChart::OutputHandlerDebug() const {
  for (const Handle<ILocationHandler>& handler : HandlerList(*_locationChangeHandlers)) {
    if (!handler) continue;
    const Handle<Component> component = handler.As<Component>();
    const std::string name = component ? component->Name() : "unknown";
    Log::Message(Format("Handler [{}] priority {}", name, handler->locationChangePriority()));
  }
}

void FlowChart::DebugRender() const {
  Rect row = FIRST_HISTORY_ROW;
  for (const std::string& location : _previousLocations) DrawRow(row, location);

  row = FIRST_STATE_ROW;
  DrawRow(row, "Bookmark:" + _bookmark.value_or(""));
  const auto conditions = _flowConditions;  // evaluating one may add another
  for (const auto& [name, condition] : conditions) DrawRow(row, Format("{}:{}", name, condition && condition()));
  for (const auto& [name, value] : _flowVariables) DrawRow(row, Format("{}:{}", name, Extensions::SafeToJson(value)));
}
