#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Text {

// Appends as the string itself would, for bytes that grow towards a limit `most` that the caller keeps: the room is
// never larger than `most`, and while it grows it never touches more than `most` bytes, counting the old room and the
// copy in the new. So the room doubles up to half the limit, and then takes the whole limit in one step, whose pages
// are touched only as bytes arrive. The string's own growth would double a large room past any limit, and hold the
// old room beside the new while it copies. Header-only, for the modules that link no part of the platform.
inline void AppendWithin(std::string& bytes, std::string_view more, size_t most) {
  const size_t needed = bytes.size() + more.size();
  if (needed > bytes.capacity()) {
    const size_t half = most / 2;
    const size_t room = needed > half ? std::max(most, needed) : std::clamp(2 * bytes.capacity(), needed, half);
    std::string larger;
    larger.reserve(room);  // from empty, since a string that grows rounds a reservation up to twice its room
    larger.append(bytes);
    bytes.swap(larger);
  }
  bytes.append(more);
}

}  // namespace Text
