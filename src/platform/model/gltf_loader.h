#pragma once

#include <string_view>

#include "platform/content/resources.h"

// Makes a template of a glTF binary: a root, an object for each node of its scene, and a MeshRenderer for each mesh.
// Skins are checked but not drawn; morph targets, cameras and lights are passed over. Raises an Error, and leaves
// nothing behind, for a file that is damaged, refers to other files or is unreasonably large. `pathOnDisk`, where
// ReadFile finds the file again, lets the meshes that Resources reads on first use wait until then.
Resources::Model DecodeGltfModel(std::string_view bytes, const std::string& pathOnDisk = {});
