/*
 * Keeps a renderer's first material, either shared or copied for it alone.
 */
#include "platform/render/renderer.h"

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (_materials.empty()) _materials.emplace_back();
  _materials.front() = std::move(material);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
  const std::shared_ptr<Material> shared = SharedMaterial();
  if (!shared || shared->Id() != _ownMaterial) {
    SetSharedMaterial(shared ? shared->Copy() : std::make_shared<Material>());
    // The remembered id lets the next call return this copy, and makes it copy afresh after
    // another material is set.
    _ownMaterial = _materials.front()->Id();
  }
  return _materials.front();
}
