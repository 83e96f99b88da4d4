#pragma once

// Internal to the model loader.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

// The path by which a clip's track finds its object. It leaves out the top node, so that it leads to the object from
// the model's root, from a copy of that top node alone, and from anything that holds either; but where that would find
// a namesake first, as "**/" finds the first place from which the rest leads anywhere, it is the path from the root.
//
// Whether it would is known from one walk of the model, which gives each way down of each length a number: a hash of
// the names along it. Two ways that merely share a number make it take the path from the root, which is always sound.
class GltfTrackPaths {
 public:
  const std::string& Of(SceneObject& object);

 private:
  struct Place {
    size_t order;     // in the walk, which is that of "**/"
    uint64_t prefix;  // the number of the way down from the root
    int depth;
  };

  void Walk(SceneObject& object, const Place& parent, std::vector<const Place*>& above);

  std::unordered_map<const SceneObject*, Place> _places;
  size_t _walked = 0;
  std::unordered_map<uint64_t, size_t> _firstStart;  // by the number and length of a way down, where it first starts
  std::unordered_map<const SceneObject*, std::string> _paths;
};
