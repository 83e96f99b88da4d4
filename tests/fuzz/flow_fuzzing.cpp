/*
 * Gathers a document's link strings depth first and boils a run's errors down to one text, each
 * from its arguments alone.
 */
#include "fuzz/flow_fuzzing.h"

#include <algorithm>

#include "core/data/json/json_node.h"
#include "platform/text/text.h"

namespace {

void Collect(const JsonNode& node, std::vector<std::string>& links, int most, int depth) {
  // The document is depth 0, so objects and arrays more than 32 levels down are not entered.
  if (depth > 32 || std::ssize(links) >= most) return;
  if (node.Is(JsonType::Object)) {
    for (const auto& [key, member] : node.Members()) {
      if (key == "link" && member.Is(JsonType::String)) links.push_back(member.AsString());
      Collect(member, links, most, depth + 1);
    }
  } else if (node.Is(JsonType::Array)) {
    for (const JsonNode& element : node.Elements()) Collect(element, links, most, depth + 1);
  }
}

}  // namespace

std::vector<std::string> CollectLinks(const JsonNode& document, int most) {
  std::vector<std::string> links;
  Collect(document, links, most, 0);
  return links;
}

std::string DistinctErrors(std::vector<std::string> errors, std::string_view checkLocation) {
  std::erase_if(errors, [&](const std::string& error) { return Text::Contains(error, checkLocation); });
  // Sorting puts equal errors side by side, which std::unique needs: b, a, b becomes a, b.
  std::ranges::sort(errors);
  errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
  return Text::Join(errors, "\n");
}
