#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Layers 0 to 31. The game names them in the "layers" resource, one name to a line; layer 0 is "Default".
namespace Layers {

inline constexpr int COUNT = 32;
constexpr bool IsValid(int layer) { return layer >= 0 && layer < COUNT; }

// -1 when no layer has the name.
int Find(std::string_view name);
// Empty for a layer without a name.
std::string Name(int layer);
void SetName(int layer, std::string name);

}  // namespace Layers

// A set of layers.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  // Empty for a number that is no layer.
  static constexpr LayerMask Of(int layer) { return {Layers::IsValid(layer) ? 1u << layer : 0}; }

  constexpr bool Contains(int layer) const { return bits & Of(layer).bits; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};
