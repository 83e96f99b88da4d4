#pragma once

#include <optional>
#include <unordered_map>

#include "core/services/exposed_registry.h"
#include "platform/content/asset.h"

// Lets code find templates and assets by names that the scene gives. A template that has a registry of its own nests
// it, and a path such as "Characters.Hero.Hat" reaches in. Names match exactly.
class ExposedResources : public ExposedRegistry<ExposedResources> {
 public:
  static constexpr char LOG_TAG[] = "[ExposedResources] ";
  static constexpr char RESOURCE_NAME_NULL[] = "";

  // At run time each nested registry is copied into the scene, under this one. The first frame does this.
  void Initialize(bool isRuntime);
  void Deinitialize(bool isRuntime);
  // For tools: these do nothing while frames are running.
  void OfflineInitialize();
  void OfflineDeinitialize();

  void InitializeResources(bool isRuntime);
  void DeinitializeResources(bool isRuntime);
  void RefreshDict(bool isFullRefresh);
  void ClearDict() { _dict.reset(); }

  // The name of what the path leads to, else RESOURCE_NAME_NULL.
  std::string FindResourceName(std::string_view exposedName) const;

  // Null unless the path leads to a T.
  template <std::derived_from<Asset> T>
  std::shared_ptr<T> FindResource(std::string_view name) const {
    const auto resource = Resolve(name, false);
    return resource ? std::dynamic_pointer_cast<T>(resource->_asset) : nullptr;
  }
  template <std::same_as<SceneObject> T>
  Handle<T> FindResource(std::string_view name) const {
    const auto resource = Resolve(name, false);
    return resource ? resource->_target : nullptr;
  }

 private:
  // Has a target or an asset, or neither and only the name of what it stands for.
  struct Resource {
    std::string _name;
    Handle<SceneObject> _target;
    std::shared_ptr<Asset> _asset;
    std::string _targetName;
    Handle<ExposedResources> _targetResources;

    VELTO_RECORD(Resource, _name, _target, _asset, _targetName)
  };

  void OnFirstFrame() override { Initialize(true); }

  const Resource* FindOwn(const std::string& name) const;
  const Resource* Resolve(std::string_view path, bool warns) const;

  std::vector<Resource> _resources;
  std::optional<std::unordered_map<std::string, size_t>> _dict;  // positions in _resources

  VELTO_REFLECT(ExposedResources, Component, _resources)
};
