/*
 * Maps layer numbers to names and back through one shared table of strings, read from a text
 * resource.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/content/resources.h"
#include "platform/text/text.h"

namespace Layers {
namespace {

RunLocal<std::vector<std::string>> names{[] {
  std::vector<std::string> lines = Text::Split(Resources::LoadText("layers").value_or("Default"), '\n');
  // Exactly COUNT entries, so every valid layer can index the table: missing lines become empty
  // names and surplus ones are dropped.
  lines.resize(COUNT);
  for (std::string& line : lines) line = Text::Trim(line);
  return lines;
}};

}  // namespace

int Find(std::string_view name) {
  const auto found = std::ranges::find(*names, name);
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  return name.empty() || found == names->end() ? -1 : static_cast<int>(found - names->begin());
}

std::string Name(int layer) { return IsValid(layer) ? (*names)[layer] : ""; }

void SetName(int layer, std::string name) { names->at(layer) = std::move(name); }

}  // namespace Layers
