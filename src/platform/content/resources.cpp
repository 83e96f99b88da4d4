/*
 * Finds content by path, decodes it once and hands out the cached result. Find looks in two
 * folders on disk and then in the mounted bundles, and LoadOnce keeps what a registered decoder or
 * SceneReader makes of the bytes. Decoders must be registered before the first load that needs
 * them, since a failed load is cached too. Forget takes a bundle's paths out of the caches, and
 * ReleaseUnnamed destroys the forgotten templates and models that nothing refers to any more.
 */
#include "platform/content/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <typeindex>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/content/content_bundle.h"
#include "platform/content/scene_reader.h"
#include "platform/content/text_resource.h"
#include "platform/reflect/type.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/encoding.h"

namespace Resources {
namespace {

// These describe code, not a run.
struct Decoders {
  std::map<std::type_index, AssetFormat> assets;
  std::function<Model(std::string_view, const std::string&)> model;
  std::vector<std::string> readOnFirstUse;
};

// Created on first use, so a format can be registered from another static initialiser, whatever
// their order.
Decoders& AllDecoders() {
  static Decoders decoders;
  return decoders;
}

// The maps are by path. A damaged file keeps an empty entry, so that it is reported once.
struct Loaded {
  std::vector<std::shared_ptr<const ContentBundle>> bundles;
  std::map<std::string, std::shared_ptr<Asset>> assets;
  std::map<std::string, Handle<SceneObject>> templates;
  std::map<std::string, Model> models;
  // From forgotten bundles, and still named when last looked at. A template keeps no assets here.
  std::vector<Model> forgotten;
};
RunLocal<Loaded> loaded;

struct FoundFile {
  std::string bytes;
  bool isOnDisk;
};

std::optional<FoundFile> Find(std::string_view path) {
  if (!Files::StaysInside(path)) return std::nullopt;
  for (const std::string& folder : {Folders::Packaged(), Folders::Generated()}) {
    if (auto bytes = Files::Read(Format("{}/{}", folder, path))) return FoundFile{std::move(*bytes), true};
  }
  for (const auto& bundle : loaded->bundles) {
    // The bytes are copied, since a decoder may move them out while the bundle keeps its own.
    if (const std::string* bytes = bundle->Files().Find(std::string(path))) return FoundFile{*bytes, false};
  }
  return std::nullopt;
}

// Null when the file is missing. `decode` fills the entry, which other loads can already see, and may take the bytes.
template <class Entry, class Decode>
Entry* LoadOnce(std::map<std::string, Entry>& cache, const std::string& path, Decode decode) {
  if (const auto known = cache.find(path); known != cache.end()) return &known->second;
  std::optional<FoundFile> file = Find(path);
  // A missing file leaves no entry, so it can still be found after a later Mount.
  if (!file) return nullptr;
  // A reference into a std::map stays valid while nested loads add entries of their own.
  Entry& entry = cache[path];
  try {
    decode(*file, entry);
  } catch (const std::exception& error) {
    entry = {};
    Log::Error(Format("Cannot load {}: {}", path, error.what()));
  }
  return &entry;
}

// "house.glb#Door" splits into the file "house.glb" and the part "Door"; without "#" the part is
// empty. Both are views, so the name passed in must outlive this.
struct ModelName {
  explicit ModelName(std::string_view name) : file(name.substr(0, name.find('#'))) {
    if (file.size() < name.size()) part = name.substr(file.size() + 1);
  }

  const Model* Load() const {
    const std::string path = Format("models/{}", file);
    return LoadOnce(loaded->models, path, [&](const FoundFile& found, Model& model) {
      model = AllDecoders().model(found.bytes, found.isOnDisk ? path : std::string());
      model.root->SetName(std::filesystem::path(file).stem());
    });
  }

  std::string_view file;
  std::string_view part;
};

// Walks up the reflected bases, so asking for a base class also finds its subclasses. The
// comparison at the end covers an asset whose own class the walk does not list.
bool IsA(Asset& asset, const std::type_info& type) {
  for (Value value = Value::ViewObject(asset); value; value = value.AsBase()) {
    if (*value.GetType()->id == type) return true;
  }
  return typeid(asset) == type;
}

std::shared_ptr<Asset> FindInModel(const std::type_info& type, const ModelName& name) {
  const Model* model = name.Load();
  if (!model) return nullptr;
  for (const std::shared_ptr<Asset>& asset : model->assets) {
    if (asset->Name() == name.part && IsA(*asset, type)) return asset;
  }
  return nullptr;
}

}  // namespace

bool IsInModel(std::string_view name) { return ModelName(name).file.ends_with(".glb"); }

std::optional<std::string> ReadFile(std::string_view path) {
  std::optional<FoundFile> file = Find(path);
  if (!file) return std::nullopt;
  return std::move(file->bytes);
}

std::optional<std::string> LoadText(std::string_view name) {
  for (const char* extension : TextResource::EXTENSIONS) {
    if (const auto text = ReadFile(Format("texts/{}{}", name, extension))) {
      return std::string(Text::WithoutByteOrderMark(*text));
    }
  }
  return std::nullopt;
}

Handle<SceneObject> LoadTemplate(std::string_view name) {
  if (IsInModel(name)) {
    const ModelName modelName(name);
    const Model* model = modelName.Load();
    if (!model || !model->root) return nullptr;
    return modelName.part.empty() ? model->root : model->root->Find(Format("**/{}", modelName.part));
  }
  const auto* root = LoadOnce(loaded->templates, Format("templates/{}.json", name),
                              [&](const FoundFile& found, Handle<SceneObject>& entry) {
                                // The object is in the entry before its contents are read, so a
                                // template that refers to itself finds it instead of loading
                                // again.
                                entry = World::Current().CreateOutside(std::filesystem::path(name).filename());
                                SceneReader::ReadTemplate(Format("templates/{}.json", name), found.bytes, *entry);
                              });
  return root ? *root : nullptr;
}

std::shared_ptr<Asset> LoadAsset(const std::type_info& type, std::string_view name) {
  if (IsInModel(name)) return FindInModel(type, ModelName(name));

  const auto loadWith = [&](const std::string& path, const auto& decode) {
    return LoadOnce(loaded->assets, path, [&](FoundFile& found, std::shared_ptr<Asset>& asset) {
      asset = decode(path, found);
      // An asset loaded as "ui/button" is named "button", unless decoding gave it a name.
      if (asset->Name().empty()) asset->SetName(std::filesystem::path(name).filename());
    });
  };
  for (const auto& [formatType, format] : AllDecoders().assets) {
    // A caller that asks for a plain Asset must name the folder. For a format whose folder is
    // "pictures" it writes "pictures/ui/button", where a caller that asks for the format's own
    // type writes "ui/button".
    const bool namesFolder = type == typeid(Asset) && name.starts_with(format.folder + "/");
    if (formatType != type && !namesFolder) continue;
    const std::string stem = namesFolder ? std::string(name) : Format("{}/{}", format.folder, name);
    for (const std::string& extension : format.extensions) {
      const auto decode = [&](const std::string& path, FoundFile& found) {
        if (!format.keep) return format.decode(found.bytes);
        // The empty path tells keep that the bytes came from a bundle, so there is no file on disk
        // to go back to.
        return format.keep(std::move(found.bytes), found.isOnDisk ? path : std::string());
      };
      // A damaged file ends the search as well: its entry exists and holds null, so no further
      // extension is tried.
      if (const auto* asset = loadWith(stem + extension, decode)) return *asset;
    }
  }
  const std::string path = Format("assets/{}.json", name);
  const auto* asset = loadWith(path, [&](const std::string&, const FoundFile& found) {
    return SceneReader::ReadAsset(path, found.bytes, type);
  });
  return asset ? *asset : nullptr;
}

void Mount(std::shared_ptr<const ContentBundle> bundle) {
  // Put in front, so the latest bundle wins over earlier ones; files on disk still come before
  // both. What is already cached stays until Forget.
  if (bundle) loaded->bundles.insert(loaded->bundles.begin(), std::move(bundle));
}

void Unmount(const std::shared_ptr<const ContentBundle>& bundle) { std::erase(loaded->bundles, bundle); }

// Assets in use live on through their other owners. Templates and models stand for scene objects
// that may still be referred to, so they move to the forgotten list, which is then checked at
// once.
void Forget(const ContentBundle& bundle) {
  for (const auto& [path, bytes] : bundle.Files()) {
    loaded->assets.erase(path);
    if (auto entry = loaded->templates.extract(path)) loaded->forgotten.push_back({entry.mapped(), {}});
    if (auto entry = loaded->models.extract(path)) loaded->forgotten.push_back(std::move(entry.mapped()));
  }
  ReleaseUnnamed();
}

void ReleaseUnnamed() {
  std::vector<Model>& forgotten = loaded->forgotten;
  std::erase_if(forgotten, [](const Model& model) { return !model.root; });  // damaged, or destroyed meanwhile
  if (forgotten.empty()) return;

  std::vector<SceneObject*> roots;
  for (const Model& model : forgotten) roots.push_back(model.root.Get());
  // The answers are in the order of the roots, so isNamed[i] belongs to forgotten[i].
  const std::vector<bool> isNamed = AreReferenced(roots);
  std::vector<Model> named;
  std::vector<SceneObject*> unnamed;
  for (size_t i = 0; i < roots.size(); ++i) {
    if (isNamed[i]) {
      named.push_back(std::move(forgotten[i]));
    } else {
      unnamed.push_back(roots[i]);
    }
  }
  // Replaced before the unnamed roots are destroyed, so that the list holds none of them while
  // that runs.
  forgotten = std::move(named);
  World::Current().DestroyNow(unnamed);
}

// The empty entries that damaged files leave behind are counted too.
Held CountHeld() {
  return {loaded->templates.size(), loaded->models.size(), loaded->assets.size(), loaded->forgotten.size()};
}

void AddAssetFormat(const std::type_info& type, AssetFormat format) { AllDecoders().assets[type] = std::move(format); }

void SetModelDecoder(std::function<Model(std::string_view, const std::string&)> decode) {
  AllDecoders().model = std::move(decode);
}

void ReadOnFirstUse(std::vector<std::string> meshNames) { AllDecoders().readOnFirstUse = std::move(meshNames); }

bool IsReadOnFirstUse(std::string_view meshName) {
  return std::ranges::count(AllDecoders().readOnFirstUse, meshName) > 0;
}

}  // namespace Resources
