#pragma once

#include <memory>
#include <optional>

#include "platform/geometry/shapes.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

class Mesh;

// One draw call, with everything looked up that the graphics device needs for it.
struct DrawItem {
  // In drawing order.
  enum class Stage { OPAQUE, SKY, SHADOW, TRANSPARENT, SCREEN };

  // Neighbours with the same state can be one call.
  struct State {
    bool operator==(const State&) const = default;

    Stage stage = Stage::OPAQUE;
    const Mesh* mesh = nullptr;  // null for the draw list's own vertices
    Matrix4 toWorld;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Texture> lightmap;
    Vector2 textureOffset;
    Color color = Colors::WHITE;
    Color glow = Colors::CLEAR;
    std::optional<Color> probeLight;
    std::optional<Rect> scissor;
    BlendMode blend = BlendMode::OPAQUE;
    int layer = 0;
    bool isLit = false;
    bool isDoubleSided = true;
    bool isDepthTested = true;
    bool tilesAtlas = false;
    bool isLines = false;
  };

  State state;
  Bounds bounds;             // of a mesh, in the world
  float texelsPerPixel = 0;  // as in TriangleBatch; kept out of the state, so that it joins nothing less
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;

  int order = 0;
  float rank = 0;  // within its order, lowest first
  uint32_t sequence = 0;
};
