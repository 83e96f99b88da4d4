/*
 * Builds the sky as a cube of side 2 around the origin, one batch per face, each with its own
 * texture. Tints are worked out per vertex from the direction in which it lies.
 */
#include "platform/render/skybox.h"

#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace {

struct Face {
  std::string_view texture;
  Vector3 outwards, up;
};

constexpr Face FACES[] = {{"_FrontTex", {0, 0, 1}, Math::UP}, {"_BackTex", {0, 0, -1}, Math::UP},
                          {"_LeftTex", {-1, 0, 0}, Math::UP}, {"_RightTex", {1, 0, 0}, Math::UP},
                          {"_UpTex", {0, 1, 0}, {0, 0, -1}},  {"_DownTex", {0, -1, 0}, {0, 0, 1}}};

}  // namespace

void DrawSkybox(DrawList& list, const Material& skybox, TriangleBatch& batch) {
  const bool isGradient = skybox.HasProperty("_TintB");
  const Color top = isGradient ? skybox.GetColor("_TintA") : skybox.GetColor("_Tint");
  const Color horizon = isGradient ? skybox.GetColor("_TintB") : top;
  // Colours are blended evenly across a quad, but the height of a direction is not even across a
  // face, so a gradient needs 8 by 8 quads. A single tint needs one.
  const int steps = isGradient ? 8 : 1;

  batch.blend = BlendMode::OPAQUE;
  for (const Face& face : FACES) {
    const auto vertex = [&](int x, int y) {
      const Vector2 uv = Vector2(x, y) / static_cast<float>(steps);
      // For the front face the cross product is (1, 0, 0), so uv (0, 0) gives the corner (-1, -1,
      // 1).
      const Vector3 point =
          face.outwards + glm::cross(face.up, face.outwards) * (2 * uv.x - 1) + face.up * (2 * uv.y - 1);
      return BatchVertex{point, uv, Pixel::From(Math::Lerp(horizon, top, Math::Normalized(point).y))};
    };
    batch.Clear();
    batch.texture = skybox.GetTexture(face.texture);
    for (int y = 0; y < steps; ++y) {
      for (int x = 0; x < steps; ++x)
        batch.AddQuad(vertex(x, y), vertex(x, y + 1), vertex(x + 1, y + 1), vertex(x + 1, y));
    }
    list.AddSky(batch);
  }
}
