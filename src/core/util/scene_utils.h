#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/geometry/color.h"
#include "platform/scene/scene_object.h"

class Texture;

namespace Utils {

// Depth first, inactive children too. The action may change the hierarchy.
void ForAllChildren(Handle<SceneObject> obj, const std::function<void(SceneObject&)>& action, bool isRecursive = false);

// At the end of the frame, or at once when no more frames will come.
void DestroySceneObject(Handle<SceneObject> objectToDestroy);
// Sets the object's own flag when its activity in the hierarchy is not the wanted one.
void EnsureActiveState(Handle<SceneObject> objectToCheck, bool isEnabled);

inline bool IsInLayerMask(const SceneObject& obj, LayerMask layerMask) { return layerMask.Contains(obj.Layer()); }

std::shared_ptr<Texture> GetSolidTexture(Color colour, int width, int height);

// The log is plain text, so neither colour nor boldness shows.
void Log(Color color, std::string_view message, const Trackable* o = nullptr);
void LogBold(Color color, std::string_view message, const Trackable* o = nullptr);
void LogBold(std::string_view message, const Trackable* o = nullptr);
void LogSignal(std::string_view function, SceneObject& sender);

// Logs an error at every read; use Input::TouchCount.
int _pTouchCount_NoDoubles();

}  // namespace Utils
