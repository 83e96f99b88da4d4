/*
 * Looks up and adds named values by a linear search through a flat list, where one entry may hold
 * a color, a vector and a texture at once.
 */
#include "platform/render/material_property_block.h"

#include <algorithm>

// Empty both for an unknown name and for one that holds only other kinds of value.
std::optional<Color> MaterialPropertyBlock::GetColor(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->color : std::nullopt;
}

std::optional<Vector4> MaterialPropertyBlock::GetVector(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->vector : std::nullopt;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

const MaterialPropertyBlock::Property* MaterialPropertyBlock::Find(std::string_view name) const {
  const auto found = std::ranges::find(_properties, name, &Property::name);
  return found == _properties.end() ? nullptr : &*found;
}

// The reference holds until the next property is added, which may move the list.
MaterialPropertyBlock::Property& MaterialPropertyBlock::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(_properties, name, &Property::name);
  if (found != _properties.end()) return *found;
  _properties.emplace_back().name = name;
  return _properties.back();
}
