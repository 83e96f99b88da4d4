#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/content/asset.h"

class SceneObject;

// Reads the JSON forms described in docs/scenes.md. A fault raises an Error that names the place in the file; a missing
// model, picture or sound is only logged, with the path, and the rest is read without it.
namespace SceneReader {

// The scene's roots become the children of `holder`. Both it and `root` stand outside the scene.
void ReadScene(const std::string& path, std::string_view text, SceneObject& holder);
void ReadTemplate(const std::string& path, std::string_view text, SceneObject& root);

// Of the class that the file names, else of the given one.
std::shared_ptr<Asset> ReadAsset(const std::string& path, std::string_view text, const std::type_info& type);

}  // namespace SceneReader
