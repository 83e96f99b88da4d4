#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/util/behaviour_enabler.h"
#include "core/util/scene_object_state.h"
#include "platform/scene/scene.h"

// Helpers for scene objects and their components.
namespace Extensions {

inline auto GetState(Handle<SceneObject> obj) { return VeltoEngine::SceneObjectState::GetState(obj); }
inline void SetState(Handle<SceneObject> obj, const VeltoEngine::SceneObjectState* state) {
  VeltoEngine::SceneObjectState::SetState(obj, state);
}

void RequestEnableBehaviour(Handle<Component> bhv, bool wantRequest, bool wantEnabled,
                            BooleanStateRequests::Source requestSource = nullptr,
                            int requestPrioriry = BooleanStateRequests::DEFAULT_PRIORITY);
// Disabling makes a request and enabling withdraws it, so the component runs only while no source objects.
void EnableBehaviour(Handle<Component> bhv, bool wantEnabled, BooleanStateRequests::Source requestSource = nullptr,
                     int requestPrioriry = BooleanStateRequests::DEFAULT_PRIORITY);
inline void ClearEnableRequests(Handle<Component> bhv) { BehaviourEnabler::ClearRequests(bhv); }

// Empties the handle now. The object goes at the end of the frame, or at once when no more frames will come.
void hardDestroySceneObject(Handle<SceneObject>& objectToDestroy);

// "/Castle/Door/Knob"
std::string GetFullName(const SceneObject& gob, char separator = '/');
inline std::string GetFullName(const Component& bhv, char separator = '/') {
  return GetFullName(bhv.Owner(), separator);
}

// Through the local transform alone. The rotation applies to the local position too.
Vector3 LocalTransformPoint(const Transform& t, Vector3 p);
Vector3 LocalTransformVector(const Transform& t, Vector3 v);
Vector3 LocalTransformDirection(const Transform& t, Vector3 d);

// Inactive descendants too.
void SetLayerRecursively(SceneObject& targ, int layer);
void SetTagRecursively(SceneObject& targ, std::string_view tag);

// By name or path. At every level a direct child wins over anything deeper.
Handle<SceneObject> FindChildDeep(SceneObject& targ, std::string_view name);

// The steps of Instantiate that do not depend on the component's type. Both log an error.
Handle<SceneObject> LoadTemplateOrLog(std::string_view name);
void LogMissingComponent(const SceneObject& object, const std::type_info& type);

// Copies a template into the scene as a root. A copy that lacks the component stays there, and an error is logged.
template <class TComponentToReturn>
Handle<TComponentToReturn> Instantiate(SceneObject& original) {
  const SceneObject& copy = ::Instantiate(original, original.Position(), original.Rotation());
  const Handle<TComponentToReturn> component = copy.GetComponent<TComponentToReturn>();
  if (!component) LogMissingComponent(copy, typeid(TComponentToReturn));
  return component;
}

template <class TComponentToReturn>
Handle<TComponentToReturn> Instantiate(std::string_view templateName) {
  const Handle<SceneObject> original = LoadTemplateOrLog(templateName);
  return original ? Instantiate<TComponentToReturn>(*original) : nullptr;
}

// The callback is only for a component that had to be added, and comes after it has woken.
template <class ComponentT>
ComponentT& EnsureComponent(SceneObject& obj, const std::function<void(ComponentT&)>& onNewComponent = nullptr) {
  if (const Handle<ComponentT> existing = obj.GetComponent<ComponentT>()) return *existing;
  ComponentT& added = obj.AddComponent<ComponentT>();
  if (onNewComponent) onNewComponent(added);
  return added;
}

template <class ComponentT>
ComponentT& EnsureComponent(const Component& bhv, const std::function<void(ComponentT&)>& onNewComponent = nullptr) {
  return EnsureComponent<ComponentT>(bhv.Owner(), onNewComponent);
}

}  // namespace Extensions
