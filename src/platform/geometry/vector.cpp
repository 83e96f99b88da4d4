/*
 * Formats vectors for reading, with one decimal, so different values can print alike.
 */
#include "platform/geometry/vector.h"

#include <fmt/core.h>

namespace glm {

std::string ToText(vec2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }
std::string ToText(vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }
std::string ToText(vec4 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z, v.w); }

}  // namespace glm
