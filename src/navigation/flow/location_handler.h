#pragma once

#include <string>

#include "core/data/json/json_node.h"

// Anything that reacts when the flow changes location. The chart holds it by Handle, so it must be a Trackable, and it
// drops out by itself when destroyed.
class ILocationHandler {
 public:
  virtual ~ILocationHandler() = default;

  // `current` is the chart's own variable: assigning another location redirects the change, and every handler is told
  // again. `previous` is empty for the first location. Either node may be missing.
  virtual void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                              const JsonNode& linkData, const JsonNode& currentLocationData) = 0;

  // Higher is told first. It never changes, and no two handlers share one.
  virtual int locationChangePriority() const = 0;
};
