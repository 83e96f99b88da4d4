#include "core/util/number_utils.h"

#include <cstdint>

namespace Utils {

int Wrap(int kX, int kLowerBound, int kUpperBound) {
  const int64_t width = int64_t{kUpperBound} - kLowerBound + 1;
  if (width <= 0) return kLowerBound;
  const int64_t offset = (int64_t{kX} - kLowerBound) % width;
  return static_cast<int>(kLowerBound + (offset < 0 ? offset + width : offset));
}

float Wrap(float kX, float kLowerBound, float kUpperBound) {
  const float width = kUpperBound - kLowerBound;
  if (width <= 0) return kLowerBound;
  const float offset = std::fmod(kX - kLowerBound, width);
  const float wrapped = kLowerBound + offset + (offset < 0 ? width : 0);
  // A value just below the range can round up to its excluded end.
  return wrapped >= kUpperBound ? kLowerBound : wrapped;
}

Vector3 GetReflectedVelocity(Vector3 velocity, Vector3 serfaceNormal) {
  return glm::reflect(Math::Normalized(velocity), Math::Normalized(serfaceNormal));
}

}  // namespace Utils
