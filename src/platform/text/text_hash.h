#pragma once

#include <cstdint>
#include <string_view>

namespace Text {

// FNV-1a, which unlike std::hash is the same in every build.
constexpr int32_t Hash(std::string_view text) {
  uint32_t hash = 2166136261;
  for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
  return static_cast<int32_t>(hash);
}

}  // namespace Text
