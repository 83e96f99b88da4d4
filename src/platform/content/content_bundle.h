#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

// A zip of scenes and assets, laid out like the packaged folder and held unpacked in memory. Mount it with Resources.
class ContentBundle {
 public:
  static constexpr size_t MOST_BYTES = 256 << 20;
  static constexpr size_t MOST_FILES = 10'000;

  // Null, with the reason in `problem`, when it is no sound zip, is too large, or names a file outside itself.
  static std::shared_ptr<ContentBundle> FromBytes(std::string_view zip, std::string* problem = nullptr);

  // Path to bytes, in the zip's order.
  const OrderedMap<std::string, std::string>& Files() const { return _files; }

 private:
  OrderedMap<std::string, std::string> _files;
};
