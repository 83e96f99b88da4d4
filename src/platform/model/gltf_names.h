#pragma once

// Internal to the model loader.

#include <string>
#include <unordered_set>

#include "platform/text/format.h"

// Gives each of a list of things a name of its own: one that is taken already gets the thing's index after it, as
// often as it takes.
class GltfNames {
 public:
  std::string Claim(std::string name, size_t index) {
    while (_taken.contains(name)) name += Format("_{}", index);
    _taken.insert(name);
    return name;
  }

 private:
  std::unordered_set<std::string> _taken;
};
