/*
 * Builds a top-down colour map of the lightmaps below a box. ForEachSamplePoint lays a grid over
 * GroundPlan, GenerateTexture stores what SampleBelow finds at each point, and the map goes to the
 * materials together with the plan. Once sampledMap is set, further calls only hand it out again
 * and do not resample.
 */
#include "presentation/scene/lightmap_sampler.h"

#include "platform/base/log.h"
#include "platform/collision/box_collider.h"
#include "platform/collision/collision.h"
#include "platform/render/environment.h"
#include "platform/render/gizmos.h"
#include "platform/render/renderer.h"

namespace {

constexpr float RAY_LENGTH = 1000;
constexpr float GIZMO_RADIUS = 0.1f;

}  // namespace

template <class Visit>
void LightmapSampler::ForEachSamplePoint(Visit visit) const {
  const Rect plan = GroundPlan();
  for (int column = 0; column < textureSize; ++column) {
    for (int row = 0; row < textureSize; ++row) {
      // Each point is the low corner of its cell, not the centre. A plan 64 wide with a
      // textureSize of 32 is sampled at 0, 2 and so on up to 62 from its edge.
      const Vector2 place = plan.Min() + plan.Size() / static_cast<float>(textureSize) * Vector2(column, row);
      visit(column, row, Vector3(place.x, Owner().Position().y, place.y));
    }
  }
}

void LightmapSampler::GenerateTexture() {
  const Rect plan = GroundPlan();
  if (!sampledMap) {
    // A textureSize of 0 or less visits no points, and leaves a single pixel of defaultColor.
    const int side = std::max(textureSize, 1);
    sampledMap = std::make_shared<Texture>(side, side, defaultColor);
    ForEachSamplePoint(
        [&](int column, int row, Vector3 point) { sampledMap->SetPixel(column, row, SampleBelow(point)); });
  }
  for (const std::shared_ptr<Material>& material : materialsToAssignSampler) {
    if (!material) continue;
    material->SetTexture("_SampledLightmap", sampledMap);
    material->SetVector("_SamplerRect", {plan.x, plan.y, plan.width, plan.height});
  }
}

void LightmapSampler::OnDrawGizmos() {
  if (showGizmos) ForEachSamplePoint([](int, int, Vector3 point) { Gizmos::DrawSphere(point, GIZMO_RADIUS); });
}

Rect LightmapSampler::GroundPlan() const {
  // The object must have a BoxCollider, since the result is used unchecked.
  const BoxCollider& box = *GetComponent<BoxCollider>();
  const Vector3 first = Owner().TransformPoint(box.center - box.size / 2.0f);
  const Vector3 size = glm::abs(Owner().TransformPoint(box.center + box.size / 2.0f) - first);
  return {first.x, first.z, size.x, size.z};
}

Color LightmapSampler::SampleBelow(Vector3 point) const {
  const std::optional<RaycastHit> hit = Collision::Raycast({point, -Math::UP}, RAY_LENGTH, layersToTest);
  const Handle<Renderer> renderer = hit ? hit->collider->GetComponent<Renderer>() : nullptr;
  // No hit, a hit without a Renderer and a renderer with a negative index all end quietly in
  // defaultColor. Only an index that leads to no lightmap is logged, once for every point that
  // meets it.
  const int index = renderer ? renderer->LightmapIndex() : -1;
  if (index < 0) return defaultColor;

  const auto& lightmaps = Environment::Current().lightmaps;
  if (index < std::ssize(lightmaps) && lightmaps[index]) return lightmaps[index]->Sample(hit->lightmapCoordinate);
  Log::Error(Format("Exception in Lightmap Sampler: The scene has no such lightmap (Lightmap Index: {})", index));
  return defaultColor;
}
