/*
 * Resolves dotted paths to templates and assets through a chain of registries. Initialize links
 * each resource to the registry on its template, or at run time to that of a fresh copy, and then
 * indexes the names. Resolve follows those links from one registry to the next, and Deinitialize
 * drops the index and undoes the links.
 */
#include "core/services/exposed_resources.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"

void ExposedResources::Initialize(bool isRuntime) {
  InitializeResources(isRuntime);
  RefreshDict(true);
}

void ExposedResources::Deinitialize(bool isRuntime) {
  ClearDict();
  DeinitializeResources(isRuntime);
}

void ExposedResources::OfflineInitialize() {
  if (!Application::IsPlaying()) Initialize(false);
}

void ExposedResources::OfflineDeinitialize() {
  if (!Application::IsPlaying()) Deinitialize(false);
}

void ExposedResources::InitializeResources(bool isRuntime) {
  for (Resource& resource : _resources) {
    // Assets and resources with only a name have no target, and so nothing to nest.
    if (!resource._target) continue;
    resource._targetResources = resource._target->GetComponent<ExposedResources>();
    if (resource._targetResources && isRuntime) {
      // The copy's registry takes the place of the template's, so that paths lead to objects in
      // the scene.
      resource._targetResources = Instantiate(*resource._target, Owner()).GetComponent<ExposedResources>();
    }
  }
}

void ExposedResources::DeinitializeResources(bool isRuntime) {
  for (Resource& resource : _resources) {
    if (isRuntime && resource._targetResources) {
      SceneObject& nested = resource._targetResources->Owner();
      // A link made by Initialize(false) still points at the template itself, which must not be
      // destroyed as a copy would be.
      if (&nested == resource._target.Get()) {
        Log::Warning(Format("{}Unexpected result during deinitialize", LOG_TAG), &Owner());
        continue;
      }
      nested.Destroy();
    }
    resource._targetResources = nullptr;
  }
}

void ExposedResources::RefreshDict(bool isFullRefresh) {
  if (isFullRefresh || !_dict) _dict.emplace();
  // Of two resources with one name the later position overwrites the earlier. Positions go stale
  // when _resources is reordered or shortened, so refresh fully after that.
  for (size_t i = 0; i < _resources.size(); ++i) (*_dict)[_resources[i]._name] = i;
}

std::string ExposedResources::FindResourceName(std::string_view exposedName) const {
  const Resource* resource = Resolve(exposedName, true);
  if (!resource) return RESOURCE_NAME_NULL;
  if (resource->_target) return resource->_target->Name();
  return resource->_asset ? resource->_asset->Name() : resource->_targetName;
}

const ExposedResources::Resource* ExposedResources::FindOwn(const std::string& name) const {
  if (_dict) {
    const auto found = _dict->find(name);
    return found == _dict->end() ? nullptr : &_resources.at(found->second);
  }
  // Before the index exists the first of two equal names is found, not the last.
  const auto found = std::ranges::find(_resources, name, &Resource::_name);
  return found == _resources.end() ? nullptr : &*found;
}

const ExposedResources::Resource* ExposedResources::Resolve(std::string_view path, bool warns) const {
  const ExposedResources* registry = this;
  const Resource* resource = nullptr;
  // For "Characters.Hero.Hat", Characters is sought here, Hero in the registry that Characters
  // links to, and Hat in the one that Hero links to.
  for (const std::string& segment : Text::Split(path, '.')) {
    // Segments are left over, but the one before was not found or nests no registry.
    if (!registry) return nullptr;
    resource = registry->FindOwn(segment);
    if (!resource && warns && registry->_dict) {
      Log::Warning(Format("{}Failed to find resource '{}' in '{}'", LOG_TAG, segment, registry->Name()), &Owner());
    }
    registry = resource ? resource->_targetResources.Get() : nullptr;
  }
  return resource;
}
