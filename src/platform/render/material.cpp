/*
 * Finds a material's shader by name and answers questions about its properties by name. The main
 * colour and main texture live in fields of their own, so their names are caught first, and other
 * names go to the property block.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/base/log.h"

using namespace MaterialProperties;

const Shader& Material::GetShader() const {
  // Looked up on first use and then remembered. The fallback below is remembered too, which is why
  // an unknown name is logged only once; it needs a shader called Diffuse to exist.
  if (!_foundShader) _foundShader = Shader::Find(_shader);
  if (!_foundShader) {
    Log::Error(Format("The material {} asks for the unknown shader {}", Name(), _shader), this);
    _foundShader = Shader::Find("Diffuse");
  }
  return *_foundShader;
}

bool Material::HasProperty(std::string_view name) const {
  return name == COLOR || name == MAIN_TEXTURE || name == EMISSIVE_COLOR || IsShaderTint(name) || _values.Has(name);
}

Color Material::GetColor(std::string_view name) const {
  if (name == COLOR) return _color;
  // A value that was set wins; an unset tint of the shader reads as white, and other names as
  // clear.
  return _values.GetColor(name).value_or(IsShaderTint(name) ? Colors::WHITE : Colors::CLEAR);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return name == MAIN_TEXTURE ? _texture : _values.GetTexture(name);
}

void Material::SetColor(std::string_view name, Color color) {
  if (name == COLOR) return SetMainColor(color);
  _values.SetColor(name, color);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  if (name == MAIN_TEXTURE) return SetMainTexture(std::move(texture));
  _values.SetTexture(name, std::move(texture));
}

bool Material::IsShaderTint(std::string_view name) const {
  // An empty name never counts as a tint, whatever the shader's list holds.
  return !name.empty() && std::ranges::count(GetShader().tints, name) > 0;
}
