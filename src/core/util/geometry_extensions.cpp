#include "core/util/geometry_extensions.h"

#include "core/util/number_utils.h"
#include "platform/scene/transform.h"

namespace Extensions {

Vector3 WrapAngles(Vector3 v) {
  for (int i = 0; i < 3; ++i) v[i] = Utils::Wrap(v[i], -180.0f, 180.0f);
  return v;
}

Rect Combine(const Rect& thisRect, const Rect& otherRect) {
  return Rect::FromCorners(glm::min(thisRect.Min(), otherRect.Min()), glm::max(thisRect.Max(), otherRect.Max()));
}

bool IsInfrontOf(const Transform& targ, const Transform& other, float distanceOffset) {
  return glm::dot(targ.Position() - other.Position(), other.Forward()) > distanceOffset;
}

}  // namespace Extensions
