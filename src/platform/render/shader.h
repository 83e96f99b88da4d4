#pragma once

#include <array>
#include <string_view>

#include "platform/reflect/enums.h"

enum class BlendMode { OPAQUE, ALPHA, ADDITIVE };
VELTO_ENUM(BlendMode, OPAQUE, ALPHA, ADDITIVE)

// A way of drawing a surface. All are built in and last for ever; shader.cpp lists them. The usual ones are "Diffuse",
// "Transparent/Diffuse", "Unlit", "Transparent/Unlit", "Shadow" and "Mobile/Particles/Additive". Each multiplies the
// material's colour, its texture and the vertex colours.
struct Shader {
  // Null when there is none of that name.
  static const Shader* Find(std::string_view name);

  std::string_view name{};
  BlendMode blend = BlendMode::OPAQUE;
  bool isLit = false;
  bool isDoubleSided = false;
  // A dark patch laid on the ground, which the lowest quality level leaves out.
  bool isShadow = false;
  // The vertex colour is no colour, but the area of an atlas to repeat: width, x, y, height.
  bool tilesAtlas = false;
  // Colours, white by default, that its materials have beside the usual properties.
  std::array<std::string_view, 2> tints{};
};
