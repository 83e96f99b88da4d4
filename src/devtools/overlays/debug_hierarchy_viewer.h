#pragma once

#include <unordered_set>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"

class GuiLayout;

// A browser of the running scene, in which objects and components can be switched on and off. It serves from the
// moment it runs, but shows nothing until SetEnabled.
class DebugHierarchyViewer : public Component {
 public:
  // These are about showing the serving viewer, and hide Component's methods of the same names. Enabling makes a viewer
  // when there is none.
  static bool IsEnabled() { return *_instance && (*_instance)->_isEnabled; }
  static void IsEnabled(bool isWantEnabled) { SetEnabled(isWantEnabled); }
  static void SetEnabled(bool isWantEnabled);

  // Lists the roots that are active now.
  void RefreshRootObjects();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnGUI() override;

 private:
  static constexpr float _defaultDpi = 80;

  static float _dpi();
  static Vector2 _buttonSize() { return Vector2(_dpi() / 4); }

  void DrawObject(GuiLayout& layout, SceneObject& object, int depth);
  void DrawComponent(GuiLayout& layout, Component& component, int depth) const;
  // Begins a row. True when it was pressed.
  bool DrawToggle(GuiLayout& layout, bool isOn, bool isObjectActive, int depth) const;

  static inline RunLocal<Handle<DebugHierarchyViewer>> _instance;

  float _indentSize = 20;

  bool _isEnabled = false;
  Vector2 _scrollPos;
  Rect _content;  // as the last frame laid it out
  std::vector<Handle<SceneObject>> _rootObjects;
  std::unordered_set<ObjectId> _expandedObjects;

  VELTO_REFLECT(DebugHierarchyViewer, Component, _indentSize)
};
