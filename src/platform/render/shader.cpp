/*
 * Holds the built-in shaders in one constant table and finds them by name. Since the table is
 * never changed or freed, the pointers handed out stay valid and one shader has one address.
 */
#include "platform/render/shader.h"

#include <algorithm>

namespace {

using enum BlendMode;

// A field left out takes its default from the header: opaque, unlit, single-sided, no tints.
// "Transparent/Unlit" therefore differs from "Unlit" in its blending alone.
constexpr Shader SHADERS[] = {
    {.name = "Diffuse", .isLit = true},
    {.name = "Transparent/Diffuse", .blend = ALPHA, .isLit = true},
    {.name = "Unlit"},
    {.name = "Transparent/Unlit", .blend = ALPHA},
    {.name = "Shadow", .blend = ALPHA, .isShadow = true},
    {.name = "Mobile/Particles/Additive", .blend = ADDITIVE, .isDoubleSided = true},
    {.name = "Custom/UnlitNoBackfaceCull", .isDoubleSided = true},
    {.name = "Custom/TextureAtlas/Diffuse", .isLit = true, .tilesAtlas = true},
    {.name = "Custom/TextureAtlas/Transparent Diffuse", .blend = ALPHA, .isLit = true, .tilesAtlas = true},
    {.name = "Custom/TextureAtlas/Transparent Diffuse No Tiling", .blend = ALPHA, .isLit = true},
    {.name = "Custom/TextureAtlas/Additive", .blend = ADDITIVE, .isDoubleSided = true, .tilesAtlas = true},
    {.name = "DebugDrawShader", .blend = ALPHA, .isDoubleSided = true},
    // From "_TintA" overhead to "_TintB" at the horizon and below.
    {.name = "Skybox/Gradient", .tints = {"_TintA", "_TintB"}},
    // The textures "_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex" and "_DownTex".
    {.name = "Skybox/Six Sided", .tints = {"_Tint"}},
};

}  // namespace

// The whole name must match, case included: "diffuse" gives null where "Diffuse" finds the first
// entry.
const Shader* Shader::Find(std::string_view name) {
  const Shader* found = std::ranges::find(SHADERS, name, &Shader::name);
  return found == std::end(SHADERS) ? nullptr : found;
}
