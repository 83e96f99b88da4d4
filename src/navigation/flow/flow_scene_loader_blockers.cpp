/*
 * Keeps the counted blockers that hold back scene loading. Each handle stands for one entry in
 * _loadSceneBlockers, and Tick leaves a deferred load waiting until that map is empty. Every
 * successful request or release marks the set dirty, so ReportBlockers logs once per change and
 * not on every tick.
 */
#include <utility>

#include "navigation/flow/flow_scene_loader.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

// An empty handle with context "intro" gets a new entry with count 1. Asking again with that
// handle makes it 2 and ignores the context, so two releases are needed.
bool FlowSceneLoader::RequestSceneLoadBlocker(std::optional<int>& blockerHandle, const std::string& context) {
  if (blockerHandle) {
    LoadSceneBlocker* blocker = FindBlocker(*blockerHandle);
    if (!blocker) return false;
    ++blocker->_numRequests;
  } else if (context.empty()) {
    Log::Error("[FlowSceneLoader] No context provided for scene-load blocker", this);
    return false;
  } else {
    blockerHandle = _loadSceneBlockerHandles._pNew();
    _loadSceneBlockers[*blockerHandle] = {context};
  }
  _isSceneLoadBlockersDirty = true;
  return true;
}

bool FlowSceneLoader::ReleaseSceneLoadBlocker(std::optional<int>& blockerHandle) {
  if (!blockerHandle) {
    Log::Warning("[FlowSceneLoader] No scene-load blocker to release", this);
    return false;
  }
  LoadSceneBlocker* blocker = FindBlocker(*blockerHandle);
  if (!blocker) return false;
  // The last release also empties the caller's handle, so its next request makes a new entry.
  if (--blocker->_numRequests == 0) _loadSceneBlockers.erase(*std::exchange(blockerHandle, std::nullopt));
  _isSceneLoadBlockersDirty = true;
  return true;
}

FlowSceneLoader::LoadSceneBlocker* FlowSceneLoader::FindBlocker(int handle) {
  const auto found = _loadSceneBlockers.find(handle);
  if (found != _loadSceneBlockers.end()) return &found->second;
  Log::Error(Format("[FlowSceneLoader] Scene-load blocker not found, handle={}", handle), this);
  return nullptr;
}

void FlowSceneLoader::ReportBlockers() {
  // The flag is cleared even when debugging is off.
  if (!std::exchange(_isSceneLoadBlockersDirty, false) || !_isDebugSceneLoadBlocking) return;
  std::string listing = "Scene load blocked by:\n";
  for (const auto& [handle, blocker] : _loadSceneBlockers) {
    listing += Format("{{{},{}({})}}\n", handle, blocker._name, blocker._numRequests);
  }
  Log::Message(listing, this);
}
