#include "core/util/scene_extensions.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/content/resources.h"
#include "platform/engine/application.h"

namespace Extensions {

void RequestEnableBehaviour(Handle<Component> bhv, bool wantRequest, bool wantEnabled,
                            BooleanStateRequests::Source requestSource, int requestPrioriry) {
  BehaviourEnabler::MakeRequest(bhv, wantRequest, wantEnabled, requestSource, requestPrioriry);
}

void EnableBehaviour(Handle<Component> bhv, bool wantEnabled, BooleanStateRequests::Source requestSource,
                     int requestPrioriry) {
  BehaviourEnabler::MakeRequest(bhv, !wantEnabled, false, requestSource, requestPrioriry);
}

void hardDestroySceneObject(Handle<SceneObject>& objectToDestroy) {
  const Handle<SceneObject> object = std::exchange(objectToDestroy, nullptr);
  if (object) Application::IsPlaying() ? object->Destroy() : object->DestroyNow();
}

std::string GetFullName(const SceneObject& gob, char separator) {
  return (gob.Parent() ? GetFullName(*gob.Parent(), separator) : "") + separator + gob.Name();
}

Vector3 LocalTransformPoint(const Transform& t, Vector3 p) {
  return t.LocalRotation() * (t.LocalPosition() + t.LocalScale() * p);
}

Vector3 LocalTransformVector(const Transform& t, Vector3 v) { return t.LocalRotation() * (t.LocalScale() * v); }

Vector3 LocalTransformDirection(const Transform& t, Vector3 d) { return t.LocalRotation() * d; }

void SetLayerRecursively(SceneObject& targ, int layer) {
  if (!Layers::IsValid(layer)) Log::Message(Format("Layer: {}", layer), &targ);
  targ.ForEachObject(Include::INACTIVE_TOO, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SetTagRecursively(SceneObject& targ, std::string_view tag) {
  targ.ForEachObject(Include::INACTIVE_TOO, [tag = std::string(tag)](SceneObject& object) { object.SetTag(tag); });
}

Handle<SceneObject> FindChildDeep(SceneObject& targ, std::string_view name) {
  if (const Handle<SceneObject> direct = targ.Find(name)) return direct;
  for (SceneObject* child : targ.Children()) {
    if (const Handle<SceneObject> deeper = FindChildDeep(*child, name)) return deeper;
  }
  return nullptr;
}

Handle<SceneObject> LoadTemplateOrLog(std::string_view name) {
  const Handle<SceneObject> original = Resources::LoadTemplate(name);
  if (!original) Log::Error(Format("Couldn't load prefab \"{}\" from resources", name));
  return original;
}

void LogMissingComponent(const SceneObject& object, const std::type_info& type) {
  Log::Error(Format("Object \"{}\" does not have component \"{}\" attached", object.ToString(), FullTypeName(type)),
             &object);
}

}  // namespace Extensions
