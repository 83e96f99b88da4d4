#pragma once

#include <GLES3/gl3.h>

// The one shader program, compiled with just the features that a draw call needs. The software renderer pays for every
// instruction in every pixel, so light, glow and fog are worked out per vertex, and a plain surface's pixels are only
// interpolated.
class GlProgram {
 public:
  enum Feature { LIT = 1, LIT_BEHIND = 2, TEXTURED = 4, TILES_ATLAS = 8, LIGHTMAPPED = 16 };
  static constexpr int VARIANT_COUNT = 32;

  enum Attribute { POSITION, NORMAL, COLOR, UV, LIGHTMAP_UV };
  enum TextureUnit { MAIN_UNIT, LIGHTMAP_UNIT };

  // -1, which OpenGL ignores, for those that the variant lacks.
  struct Uniforms {
    GLint toClip, toWorld, normalToWorld, eye, color, glow, fog, textureOffset;
    GLint skyLight, groundLight, rimLight, lightCount, lightPlaces, lightAmounts;
  };

  // Raises an Error when the driver rejects it.
  explicit GlProgram(int features);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_name); }

  const Uniforms& Use() const;

 private:
  GLuint _name = 0;
  Uniforms _uniforms{};
};
