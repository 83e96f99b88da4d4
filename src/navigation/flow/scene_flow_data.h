#pragma once

#include <string>
#include <vector>

#include "navigation/flow/flow_scene_loader.h"

struct FlowSceneLoader::SceneArgs {
  std::string _sceneName;
  bool _isAssetBundle = false;
  bool _isAdditive = false;
  bool _isForceLoad = false;
};

// What the "scene" values of a location and of its link ask for, once they have been read.
struct FlowSceneLoader::FlowData {
  // Appends the scenes. Settings, which only the outermost Object has, replace those read before.
  void ReadFromJson(const JsonNode& srcData, bool isReadGlobalArgs);
  // Both leave out a scene without a name. The empty scene goes first, and always loads.
  void AddScene(SceneArgs scene);
  void AddEmptyScene(const std::string& sceneName);
  JsonNode ToJson() const;

  std::vector<SceneArgs> _scenes;
  bool _isIgnore = false;
  bool _isClearOnEnter = false;
  bool _isClearOnExit = false;
  std::string _loadingLocation;
  std::string _onLoadedLink;
};
