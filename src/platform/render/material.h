#pragma once

#include "platform/render/material_property_block.h"
#include "platform/render/shader.h"

// A shader and its values. Renderers share a material, so a change shows on all of them; to change only some, give
// those a Copy.
class Material : public Asset {
 public:
  Material() = default;
  explicit Material(const Shader& shader) : _shader(shader.name) {}
  // Under the same name.
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  // A name in scene data that no shader has is logged once, and counts as "Diffuse".
  const Shader& GetShader() const;
  bool IsDoubleSided() const { return _doubleSided || GetShader().isDoubleSided; }
  void SetDoubleSided(bool isDoubleSided) { _doubleSided = isDoubleSided; }

  Color MainColor() const { return _color; }
  void SetMainColor(Color color) { _color = color; }
  const std::shared_ptr<Texture>& MainTexture() const { return _texture; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  Vector2 MainTextureOffset() const { return _textureOffset; }
  void SetMainTextureOffset(Vector2 offset) { _textureOffset = offset; }
  // The light that the surface gives off by itself.
  Color Glow() const { return _glow; }
  void SetGlow(Color glow) { _glow = glow; }

  // By name, the main colour and texture included. What is missing reads as zero or null.
  bool HasProperty(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const { return _values.GetVector(name).value_or(Vector4()); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetColor(std::string_view name, Color color);
  void SetVector(std::string_view name, Vector4 vector) { _values.SetVector(name, vector); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

 private:
  bool IsShaderTint(std::string_view name) const;

  std::string _shader = "Diffuse";
  Color _color = Colors::WHITE;
  Color _glow = Colors::BLACK;
  std::shared_ptr<Texture> _texture;
  Vector2 _textureOffset;
  bool _doubleSided = false;
  MaterialPropertyBlock _values;
  mutable const Shader* _foundShader = nullptr;

  VELTO_REFLECT(Material, Asset, _shader, _color, _glow, _texture, _textureOffset, _doubleSided, _values)
};
