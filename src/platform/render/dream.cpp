#include <algorithm>

#include <glm/common.hpp>

#include "platform/engine/application.h"
#include "platform/render/draw_list.h"
#include "platform/render/transition_effects.h"

namespace {

// The grid takes about this many cells, as near square as the area allows: the ripples are round, and in long cells
// their curves would break into corners across the long side.
constexpr int CELLS = 64 * 36;
constexpr float RIPPLE_COUNT = 5;        // from the middle to a corner
constexpr float RIPPLE_HEIGHT = 0.018f;  // as a share of that distance
constexpr float RIPPLES_PASSING = 3;     // over the whole transition
constexpr float FADE_WIDTH = 1.1f;
constexpr Color MIST{0.98f, 0.93f, 1, 0.3f};

// The columns and rows for an area of that size.
struct Grid {
  explicit Grid(Vector2 size)
      : columns(std::clamp(Math::RoundToInt(std::sqrt(CELLS * size.x / std::max(size.y, 1.0f))), 1, CELLS)),
        rows(std::max(1, Math::RoundToInt(static_cast<double>(CELLS) / columns))) {}

  int columns, rows;
};

BatchVertex Rippled(const TransitionFrame& frame, const Grid& grid, float strength, int column, int row) {
  const Vector2 point = frame.area.Min() + frame.area.Size() * Vector2(column, row) / Vector2(grid.columns, grid.rows);
  const Vector2 outwards = point - frame.area.Center();
  const float reach = glm::length(frame.area.Size()) / 2;
  const float distance = glm::length(outwards) / reach;

  const float wave = std::sin(2 * Math::PI * (distance * RIPPLE_COUNT - frame.progress * RIPPLES_PASSING));
  const float height = RIPPLE_HEIGHT * strength * Math::Clamp01(distance * RIPPLE_COUNT);
  const Vector2 source = point + Math::Normalized(outwards) * wave * height * reach;

  const float cleared = Math::Lerp(0, 1 + FADE_WIDTH, frame.progress) + 2 * wave * height;
  const float alpha = glm::smoothstep(cleared - FADE_WIDTH, cleared, distance);
  return {{point, 0}, source / Display::Size(), Pixel::From(Colors::WHITE.WithAlpha(alpha))};
}

}  // namespace

void DrawDream(const TransitionFrame& frame) {
  const float strength = std::sin(frame.progress * Math::PI);
  TriangleBatch& batch = frame.batch;
  batch.blend = BlendMode::ALPHA;

  batch.Clear();
  batch.texture = frame.picture;
  const Grid grid(frame.area.Size());
  const auto vertex = [&](int column, int row) { return Rippled(frame, grid, strength, column, row); };
  for (int y = 0; y < grid.rows; ++y) {
    for (int x = 0; x < grid.columns; ++x)
      batch.AddQuad(vertex(x, y), vertex(x, y + 1), vertex(x + 1, y + 1), vertex(x + 1, y));
  }
  frame.list.AddScreenBatch(batch);

  batch.Clear();
  batch.texture.reset();
  batch.AddRect(frame.area, MIST.WithAlpha(MIST.a * strength));
  frame.list.AddScreenBatch(batch);
}
