/*
 * Keeps the run's one settings component and answers whether a kind of drawing is on. The getter
 * makes the component on demand during play, and OnFirstFrame passes each new component to the
 * setter. IsTypeEnabled reads the stored handle directly, so asking it never makes one.
 */
#include "devtools/drawing/debug_render_settings.h"

#include "platform/base/log.h"
#include "platform/engine/application.h"

Handle<DebugRenderSettings> DebugRenderSettings::_pInstance() {
  if (!*_instance && Application::IsPlaying()) {
    *_instance = SceneObject::Create("DebugRenderSettings").AddComponent<DebugRenderSettings>();
  }
  return *_instance;
}

void DebugRenderSettings::_pInstance(Handle<DebugRenderSettings> instance) {
  // A component made by the getter is set again in its own OnFirstFrame. Comparing the two keeps
  // it from destroying itself.
  if (const Handle<DebugRenderSettings> old = *_instance; old && old != instance) {
    Log::Warning(
        "DebugRenderSettings._pInstance - we are setting an instance, but we already have one, this is bad and will "
        "invoke an on the spot destroy, investigate.");
    old->Owner().Destroy();
  }
  *_instance = instance;
}

bool DebugRenderSettings::IsTypeEnabled(RENDER_TYPE type) {
  return Application::IsEditor() && (!*_instance || (*_instance)->IsOn(type));
}

void DebugRenderSettings::OnFirstFrame() {
  Owner().KeepAcrossScenes();
  _pInstance(this);
}

bool DebugRenderSettings::IsOn(RENDER_TYPE type) const {
  // In the order of RENDER_TYPE.
  const bool switches[] = {_player,   _spawners, _behaviour, _jumpLink,  _collider2d,          _collisionTreeNodes,
                           _contacts, _weapons,  _paths,     _knowledge, _animationController, _upgradeScreen,
                           _miscTemp, _flow,     _purchase,  _credits};
  const auto index = static_cast<size_t>(type);
  // A value beyond the table counts as off.
  return index < std::size(switches) && switches[index];
}
