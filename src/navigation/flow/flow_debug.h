#pragma once

#include <string>

#include "navigation/flow/location_handler.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"

// Keeps the last change of location as a line of text. It is told nothing until it is given to
// FlowFacade::AddLocationHandler.
class FlowDebug : public Component, public ILocationHandler {
 public:
  const std::string& Output() const { return _output; }

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName, const JsonNode&,
                      const JsonNode&) override {
    _output = Format("[{}] -> {} -> [{}]", previous, linkName, current);
  }
  int locationChangePriority() const override { return 2; }

  Color labelColor;  // for whoever shows the line

 private:
  std::string _output;

  VELTO_REFLECT(FlowDebug, Component, labelColor)
};
