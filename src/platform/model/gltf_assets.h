#pragma once

// Internal to the model loader: the shared parts of a model, each list in the file's order.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

class GltfFile;

std::vector<std::shared_ptr<Texture>> ReadGltfTextures(GltfFile& file);
std::vector<std::shared_ptr<Material>> ReadGltfMaterials(const GltfFile& file,
                                                         std::span<const std::shared_ptr<Texture>> textures);
// Each primitive is a submesh. Those that Resources reads on first use are read from the file again when first asked
// for, if it is on disk.
std::vector<std::shared_ptr<Mesh>> ReadGltfMeshes(GltfFile& file, const std::string& pathOnDisk);
// `objects` has an entry for each node, which is null for one that the model's scene leaves out.
std::vector<std::shared_ptr<AnimationClip>> ReadGltfClips(GltfFile& file, std::span<SceneObject* const> objects);
