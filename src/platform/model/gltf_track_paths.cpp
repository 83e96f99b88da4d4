#include "platform/model/gltf_track_paths.h"

#include <array>
#include <functional>

namespace {

constexpr uint64_t BASE = 0x100000001b3;
constexpr int DEEPEST = 64;  // the loader refuses a deeper model

constexpr std::array<uint64_t, DEEPEST + 2> POWERS = [] {
  std::array<uint64_t, DEEPEST + 2> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * BASE;
  return powers;
}();

uint64_t NumberOfName(const std::string& name) { return std::hash<std::string>()(name) | 1; }

// The number of the way down from `start` to the object at `end`, `length` steps below it, from their prefixes.
uint64_t WayDown(uint64_t start, uint64_t end, int length) {
  return (end - start * POWERS[length]) * 0x9e3779b97f4a7c15 + static_cast<uint64_t>(length);
}

}  // namespace

const std::string& GltfTrackPaths::Of(SceneObject& object) {
  std::string& path = _paths[&object];
  if (!path.empty()) return path;
  SceneObject& root = object.Root();
  if (_places.empty()) {
    _places[&root] = {_walked, 0, 0};
    std::vector<const Place*> above{&_places[&root]};
    for (SceneObject* top : root.Children()) Walk(*top, _places[&root], above);
  }

  // The rest leads from the top node; a top node itself is found from the root.
  const std::string fromRoot = object.Path().substr(root.Path().size() + 1);
  const std::string rest = fromRoot.substr(fromRoot.find('/') + 1);
  SceneObject* start = &object;
  while (start->Parent() != &root) start = start->Parent().Get();
  if (start == &object) start = &root;
  const Place& end = _places.at(&object);
  const Place& from = _places.at(start);
  const bool isFirst = _firstStart.at(WayDown(from.prefix, end.prefix, end.depth - from.depth)) == from.order;
  return path = isFirst ? "**/" + rest : fromRoot;
}

void GltfTrackPaths::Walk(SceneObject& object, const Place& parent, std::vector<const Place*>& above) {
  const Place& place =
      _places[&object] = {++_walked, parent.prefix * BASE + NumberOfName(object.Name()), parent.depth + 1};
  for (const Place* start : above) {
    const uint64_t way = WayDown(start->prefix, place.prefix, place.depth - start->depth);
    const auto [first, isNew] = _firstStart.try_emplace(way, start->order);
    if (!isNew) first->second = std::min(first->second, start->order);
  }
  above.push_back(&place);
  for (SceneObject* child : object.Children()) Walk(*child, place, above);
  above.pop_back();
}
