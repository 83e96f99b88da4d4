#pragma once

#include <string>

#include "core/data/json/json_node.h"

// The owner of a FlowChart, which hands it the documents of its sub-flows.
class IFlowManager {
 public:
  virtual ~IFlowManager() = default;

  virtual JsonNode FindFlowData(const std::string& flowId) const = 0;
};
