/*
 * Collects one camera's draw calls and puts them in an order that the device can follow from front
 * to back of the list. Begin empties it, the Add methods append items, and Finish sorts and joins
 * them. Meshes keep their own indices, while batches are copied into the shared vertex and index
 * arrays. Each item carries a stage, order, rank and sequence, which decide its place, and a
 * state, which decides what it can be joined with.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/base/error.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"

namespace {

using Stage = DrawItem::Stage;
using namespace MaterialProperties;

// Sorts after every negated distance, so a batch without a centre is drawn last within its order.
constexpr float LAST_RANK = std::numeric_limits<float>::max();

void TakeMaterial(DrawItem::State& state, const Material& material) {
  const Shader& shader = material.GetShader();
  state.texture = material.MainTexture();
  state.textureOffset = material.MainTextureOffset();
  state.color = material.MainColor();
  state.glow = material.Glow() + material.GetColor(EMISSIVE_COLOR);
  state.blend = shader.blend;
  state.isLit = shader.isLit;
  state.isDoubleSided = material.IsDoubleSided();
  state.tilesAtlas = shader.tilesAtlas;
}

// Runs after TakeMaterial, whose values stay wherever the block has none.
void TakeOverrides(DrawItem::State& state, const Material& material, const MaterialPropertyBlock& block) {
  state.color = block.GetColor(COLOR).value_or(state.color);
  if (auto texture = block.GetTexture(MAIN_TEXTURE)) state.texture = std::move(texture);
  // A shadow does not light up with the thing that casts it.
  const std::optional<Color> emissive = block.GetColor(EMISSIVE_COLOR);
  // The block's emission replaces the material's own but keeps its Glow: with a Glow of 0.1, a
  // material emission of 0.3 and a block emission of 0.5, the result is 0.6.
  if (emissive && state.stage != Stage::SHADOW) state.glow = material.Glow() + *emissive;
}

void TakeBakedLight(DrawItem::State& state, const Renderer& renderer, Vector3 center) {
  const Environment& environment = Environment::Current();
  // A negative index becomes a huge one here, so the range test below turns it away too.
  const auto index = static_cast<size_t>(renderer.LightmapIndex());
  if (index < environment.lightmaps.size() && environment.lightmaps[index]) {
    state.lightmap = environment.lightmaps[index];
    // The lightmap takes the place of lighting at run time, and rules out the probes.
    state.isLit = false;
  } else if (renderer.UsesLightProbes() && environment.lightProbes) {
    state.probeLight = environment.lightProbes->At(center);
  }
}

}  // namespace

void DrawList::AddMesh(const MeshDraw& draw) {
  const Shader& shader = draw.material.GetShader();
  // Has to come before the submesh is used as an index below.
  if (draw.submesh < 0 || draw.submesh >= draw.mesh.SubmeshCount()) return;
  if (shader.isShadow && !QualitySettings::HasShadows()) return;

  const bool isOpaque = shader.blend == BlendMode::OPAQUE;
  const Stage blendedStage = shader.isShadow ? Stage::SHADOW : Stage::TRANSPARENT;
  // The stage must be set before TakeOverrides, which reads it to leave shadows without emission.
  DrawItem& item = AddItem(isOpaque ? Stage::OPAQUE : blendedStage, draw.mesh.FirstIndexOf(draw.submesh),
                           draw.mesh.Data().submeshes[draw.submesh].size());
  item.bounds = draw.bounds;
  item.state.mesh = &draw.mesh;
  item.state.toWorld = draw.toWorld;
  item.state.layer = draw.layer;
  TakeMaterial(item.state, draw.material);
  if (draw.renderer) TakeOverrides(item.state, draw.material, draw.renderer->PropertyBlock());
  if (draw.renderer && shader.isLit) TakeBakedLight(item.state, *draw.renderer, draw.bounds.center);

  if (!isOpaque) {
    // Ranks sort upwards, so negating puts far things first: a distance of 10 gives -10 and goes
    // before -3. Blending needs what lies behind to be there already.
    item.rank = -DistanceTo(draw.bounds.center);
  } else if (draw.isBatched) {
    // Gives up the near-to-far order to bring draws of the same mesh and submesh next to each
    // other.
    item.order = static_cast<int>(draw.mesh.Id().index);
    item.rank = static_cast<float>(draw.submesh);
  } else {
    // Near things first, so that what they hide is never shaded. Going by the far side leaves ground and sky for last.
    item.rank = DistanceTo(draw.bounds.center) + glm::length(draw.bounds.extents);
  }
}

void DrawList::AddBatch(const TriangleBatch& batch, const BatchPlacement& placement) {
  DrawItem& item = AddGeometry(Stage::TRANSPARENT, batch);
  item.state.toWorld = placement.toWorld;
  item.state.isDepthTested = placement.isDepthTested;
  item.order = placement.order;
  item.rank = placement.center ? -DistanceTo(*placement.center) : LAST_RANK;
}

// Order and rank stay 0, so screen batches are drawn in the order they were added, later ones on
// top.
void DrawList::AddScreenBatch(const TriangleBatch& batch) {
  AddGeometry(Stage::SCREEN, batch).state.isDepthTested = false;
}

void DrawList::AddLines(const TriangleBatch& lines) {
  AddBatch(lines);
  // AddBatch has just appended this item, so it is the last one.
  _items.back().state.isLines = true;
}

void DrawList::AddSky(const TriangleBatch& batch) { AddGeometry(Stage::SKY, batch); }

void DrawList::Begin(const Camera* camera) {
  _camera = camera;
  if (camera) _frustum = camera->ViewFrustum();
  _items.clear();
  _vertices.clear();
  _indices.clear();
}

void DrawList::Finish() {
  // A NaN compares false with everything, which would break the strict ordering that the sort
  // requires.
  std::erase_if(_items, [](const DrawItem& item) { return item.indexCount == 0 || std::isnan(item.rank); });
  std::ranges::sort(_items, {}, [](const DrawItem& item) {
    // The sequence settles ties, as the sort alone does not keep equal items in the order they
    // were added.
    return std::tuple(item.state.stage, item.order, item.rank, item.sequence);
  });

  size_t kept = 0;
  for (DrawItem& item : _items) {
    DrawItem* last = kept > 0 ? &_items[kept - 1] : nullptr;
    // Joins only when the indices also follow on directly: 6 from 0 and 6 from 6 become 12 from 0.
    // Two draws of the same submesh start at the same index and so stay apart.
    if (last && last->firstIndex + last->indexCount == item.firstIndex && last->state == item.state) {
      last->indexCount += item.indexCount;
      last->bounds.Include(item.bounds);
      last->texelsPerPixel = std::min(last->texelsPerPixel, item.texelsPerPixel);
    } else {
      // Closes the gaps left by joined items. The kept part never runs ahead of the loop, so no
      // unvisited item is overwritten.
      std::swap(_items[kept++], item);
    }
  }
  _items.resize(kept);
}

// The reference holds only until the next item is added, since the vector may move its contents.
DrawItem& DrawList::AddItem(Stage stage, uint32_t firstIndex, size_t indexCount) {
  DrawItem& item = _items.emplace_back();
  item.state.stage = stage;
  item.firstIndex = firstIndex;
  item.indexCount = static_cast<uint32_t>(indexCount);
  item.sequence = static_cast<uint32_t>(_items.size());
  return item;
}

DrawItem& DrawList::AddGeometry(Stage stage, const TriangleBatch& batch) {
  const auto firstIndex = static_cast<uint32_t>(_indices.size());
  const auto firstVertex = static_cast<uint32_t>(_vertices.size());
  for (const uint32_t index : batch.indices) {
    if (index >= batch.vertices.size()) throw Error("A batch has an index without a vertex");
    // Batch indices count from the batch's own first vertex: with 100 vertices already in the
    // list, index 2 becomes 102.
    _indices.push_back(firstVertex + index);
  }
  _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());

  DrawItem& item = AddItem(stage, firstIndex, batch.indices.size());
  item.state.texture = batch.texture;
  item.state.blend = batch.blend;
  item.state.scissor = batch.scissor;
  item.texelsPerPixel = batch.texelsPerPixel;
  return item;
}

float DrawList::DistanceTo(Vector3 point) const {
  const Vector3 offset = point - _camera->Owner().Position();
  // An orthographic camera sorts by depth along its view, because sideways distance says nothing
  // about what covers what.
  return _camera->IsOrthographic() ? glm::dot(offset, _camera->Owner().Forward()) : glm::length(offset);
}
