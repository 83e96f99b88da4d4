#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/handle.h"
#include "platform/content/asset.h"

class ContentBundle;
class SceneObject;

// The game's built-in content, by name. A file is looked for in the packaged folder, then among what the build
// generated, then in the mounted bundles. What is missing gives none, silently; what is damaged also logs an error.
namespace Resources {

// By its whole path, such as "scenes/castle.json".
std::optional<std::string> ReadFile(std::string_view path);

// texts/NAME.txt, .json or .xml.
std::optional<std::string> LoadText(std::string_view name);

// "props/cat" is templates/props/cat.json; "cat.glb" is that model and "cat.glb#Tail" one node of it.
// A template is loaded once and lasts for the run, or until its bundle is forgotten. Pass it to Instantiate.
Handle<SceneObject> LoadTemplate(std::string_view name);
bool IsInModel(std::string_view name);

// From the folder that AddAssetFormat gave for T, else from assets/NAME.json; "cat.glb#Fur" is part of a model.
// When T is Asset itself, the name includes that folder: "pictures/sparkle". An asset is loaded once and shared.
std::shared_ptr<Asset> LoadAsset(const std::type_info& type, std::string_view name);
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
  return std::dynamic_pointer_cast<T>(LoadAsset(typeid(T), name));
}

// What was loaded from a bundle outlives its unmounting.
void Mount(std::shared_ptr<const ContentBundle> bundle);
void Unmount(const std::shared_ptr<const ContentBundle>& bundle);
// The names in the bundle are read afresh when they are next loaded. Of its templates and models, those that a
// component still names (a scene's copies are its own) stay whole until nothing does; the rest go at once.
void Forget(const ContentBundle& bundle);
// Lets go of the templates and models of forgotten bundles that nothing names any longer. Forget and the loading of a
// single scene call it.
void ReleaseUnnamed();

// What is held now, to check that nothing piles up.
struct Held {
  size_t templates = 0;
  size_t models = 0;
  size_t assets = 0;
  size_t forgotten = 0;  // templates and models that outlived their bundle

  friend bool operator==(const Held&, const Held&) = default;
};
Held CountHeld();

// How the platform's devices teach it their files, while registering their types. Decoders raise an Error.
struct AssetFormat {
  std::string folder;                   // "pictures"
  std::vector<std::string> extensions;  // ".png"
  std::function<std::shared_ptr<Asset>(std::string_view bytes)> decode;
  // Instead of decode, for a format whose assets keep their file: it takes the bytes, and is given the path when the
  // file is on disk, where ReadFile finds it again, else an empty one.
  std::function<std::shared_ptr<Asset>(std::string bytes, const std::string& pathOnDisk)> keep = nullptr;
};
void AddAssetFormat(const std::type_info& type, AssetFormat format);

struct Model {
  Handle<SceneObject> root;                    // outside the scene
  std::vector<std::shared_ptr<Asset>> assets;  // its named meshes, materials, textures and clips
};
// For models/NAME.glb. It is given the path when the file is on disk, where ReadFile finds it again, else an empty one.
void SetModelDecoder(std::function<Model(std::string_view bytes, const std::string& pathOnDisk)> decode);
// The meshes of these names, in a model on disk, are read only when first drawn or touched: scenery that most windows
// never show costs nothing before then. Set before the models are loaded.
void ReadOnFirstUse(std::vector<std::string> meshNames);
bool IsReadOnFirstUse(std::string_view meshName);

}  // namespace Resources
