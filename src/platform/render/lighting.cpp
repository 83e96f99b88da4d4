/*
 * Turns the running lights into the vectors that the vertex shader adds up. Gather has to run
 * first for the camera that draws, since a key light's direction follows that camera; For then
 * picks from the stored sources by layer and distance.
 */
#include "platform/render/lighting.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/srgb.h"

namespace {

Vector4 PlaceOf(const Light& light, const Camera& camera) {
  constexpr Vector3 OVER_THE_SHOULDER{-0.45f, 0, -0.7f};
  constexpr Vector3 OVERHEAD{0, 0.75f, 0};
  switch (light.GetKind()) {
    case Light::Kind::KEY:
      return {Math::Normalized(camera.Owner().TransformDirection(OVER_THE_SHOULDER) + OVERHEAD), 0};
    case Light::Kind::DIRECTIONAL: return {-light.Owner().Forward(), 0};
    default: return {light.Owner().Position(), 1 / std::max(light.Range(), Math::TINY_LENGTH)};
  }
}

// Measures from the light to the nearest point of the box. With a range of 10, w is 0.1: a box 8
// away gives 0.8 and is reached, one 12 away gives 1.2 and is not. Directions have w = 0 and so
// always reach.
bool Reaches(Vector4 place, const Bounds& bounds) {
  const Vector3 position = place;
  return glm::distance(position, glm::clamp(position, bounds.Min(), bounds.Max())) * place.w < 1;
}

}  // namespace

void Lighting::Gather(const Camera& camera) {
  _sources.clear();
  for (const Light* light : Light::Running()) {
    // Linear, because the shader sums the amounts before it converts them to sRGB.
    const Vector3 amount = Srgb::ToLinear(light->GetColor()) * light->Intensity();
    _sources.push_back({PlaceOf(*light, camera), amount, light->CullingMask()});
  }
}

Lighting::Selection Lighting::For(int layer, const Bounds& bounds) const {
  Selection selection;
  for (const Source& source : _sources) {
    if (!source.mask.Contains(layer) || !Reaches(source.place, bounds)) continue;
    selection.places[selection.count] = source.place;
    selection.amounts[selection.count] = source.amount;
    if (++selection.count == MOST_PER_OBJECT) break;
  }
  return selection;
}
