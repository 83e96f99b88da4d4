/*
 * Turns the "scene" values of flow documents into a scene list with settings, and back into JSON.
 * FlowSceneLoader reads the location's value first and the link's second into one FlowData, so
 * scenes add up while the link's settings win.
 */
#include "navigation/flow/scene_flow_data.h"

#include "navigation/flow/flow_json.h"

using FlowJson::GetBool;
using FlowJson::GetString;

// Takes a name, an Object for one scene, an Array, or an Object with a "scenes" Array. For
// example, {"scenes": ["a", {"name": "b", "additive": true}]} appends "a" and then "b", the latter
// additive.
void FlowSceneLoader::FlowData::ReadFromJson(const JsonNode& srcData, bool isReadGlobalArgs) {
  const JsonNode list = srcData.Is(JsonType::Array) ? srcData : FlowJson::Get(srcData, "scenes", JsonType::Array);
  if (list) {
    for (const JsonNode& element : list.Elements()) ReadFromJson(element, false);
  } else if (srcData.Is(JsonType::String)) {
    AddScene({srcData.AsString()});
  } else {
    // A missing value also ends up here; its name is empty, so AddScene drops it.
    AddScene({._sceneName = GetString(srcData, "name").value_or(GetString(srcData, "sceneName").value_or("")),
              ._isAssetBundle = GetBool(srcData, "assetBundle") == true,
              ._isAdditive = GetBool(srcData, "additive") == true,
              ._isForceLoad = GetBool(srcData, "forceLoad") == true});
  }

  if (!isReadGlobalArgs) return;
  // An absent or wrongly typed setting keeps the value read before.
  _isIgnore = GetBool(srcData, "ignore").value_or(_isIgnore);
  _isClearOnEnter = GetBool(srcData, "clearSceneOnEnter").value_or(_isClearOnEnter);
  _isClearOnExit = GetBool(srcData, "clearSceneOnExit").value_or(_isClearOnExit);
  _loadingLocation = GetString(srcData, "loadingLocation").value_or(_loadingLocation);
  _onLoadedLink = GetString(srcData, "onLoadedLink").value_or(_onLoadedLink);
}

void FlowSceneLoader::FlowData::AddScene(SceneArgs scene) {
  if (!scene._sceneName.empty()) _scenes.push_back(std::move(scene));
}

void FlowSceneLoader::FlowData::AddEmptyScene(const std::string& sceneName) {
  // Forced, because a scene that is already loaded would otherwise be passed over.
  if (!sceneName.empty()) _scenes.insert(_scenes.begin(), {._sceneName = sceneName, ._isForceLoad = true});
}

// Uses keys that ReadFromJson understands, so the result can be read back.
JsonNode FlowSceneLoader::FlowData::ToJson() const {
  const JsonNode scenes = JsonNode::NewArray();
  for (const SceneArgs& scene : _scenes) {
    const JsonNode entry = JsonNode::NewObject();
    entry.Set("sceneName", scene._sceneName);
    entry.Set("assetBundle", scene._isAssetBundle);
    entry.Set("additive", scene._isAdditive);
    entry.Set("forceLoad", scene._isForceLoad);
    scenes.Add(entry);
  }

  const JsonNode json = JsonNode::NewObject();
  json.Set("scenes", scenes);
  json.Set("ignore", _isIgnore);
  json.Set("clearSceneOnEnter", _isClearOnEnter);
  json.Set("clearSceneOnExit", _isClearOnExit);
  json.Set("loadingLocation", _loadingLocation);
  json.Set("onLoadedLink", _onLoadedLink);
  return json;
}
