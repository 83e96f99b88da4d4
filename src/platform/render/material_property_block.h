#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

// The names that every shader reads.
namespace MaterialProperties {
inline constexpr std::string_view COLOR = "_Color";
inline constexpr std::string_view MAIN_TEXTURE = "_MainTex";
// Lightens the surface, on top of the material's own glow.
inline constexpr std::string_view EMISSIVE_COLOR = "_EmissiveColor";
}  // namespace MaterialProperties

// Values by name. A material has one; a renderer's overrides those of its materials without copying them.
class MaterialPropertyBlock {
 public:
  struct Property {
    std::string name;
    std::optional<Color> color;
    std::optional<Vector4> vector;
    std::shared_ptr<Texture> texture;

    VELTO_RECORD(Property, name, color, vector, texture)
  };

  bool IsEmpty() const { return _properties.empty(); }
  bool Has(std::string_view name) const { return Find(name); }
  void Clear() { _properties.clear(); }

  std::optional<Color> GetColor(std::string_view name) const;
  std::optional<Vector4> GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetColor(std::string_view name, Color color) { FindOrAdd(name).color = color; }
  void SetVector(std::string_view name, Vector4 vector) { FindOrAdd(name).vector = vector; }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    FindOrAdd(name).texture = std::move(texture);
  }

 private:
  const Property* Find(std::string_view name) const;
  Property& FindOrAdd(std::string_view name);

  std::vector<Property> _properties;

  VELTO_RECORD(MaterialPropertyBlock, _properties)
};
