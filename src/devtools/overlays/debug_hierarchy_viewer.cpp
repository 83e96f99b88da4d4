/*
 * One viewer serves at a time, found through _instance. It keeps a list of root objects, taken
 * when it is shown or when Refresh is pressed, and OnGUI walks down from these, drawing a row for
 * each object and, where one is expanded, for its components and children. Presses are acted on
 * during that walk, so objects can vanish midway; handles and ids are checked before use for that
 * reason.
 */
#include "devtools/overlays/debug_hierarchy_viewer.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/base/type_name.h"
#include "platform/engine/application.h"
#include "platform/gui/gui_layout.h"
#include "platform/host/host.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"

namespace {

constexpr float MARGIN = 4;
constexpr float SPACE_BELOW_REFRESH = 20;

}  // namespace

void DebugHierarchyViewer::SetEnabled(bool isWantEnabled) {
  if (isWantEnabled && !*_instance) {
    SceneObject& object = SceneObject::Create("hierarchy_viewer");
    object.KeepAcrossScenes();
    object.AddComponent<DebugHierarchyViewer>();
  }
  if (!*_instance || IsEnabled() == isWantEnabled) return;
  (*_instance)->_isEnabled = isWantEnabled;
  if (isWantEnabled) (*_instance)->RefreshRootObjects();
}

void DebugHierarchyViewer::RefreshRootObjects() {
  _rootObjects.clear();
  for (SceneObject* root : Scene::Roots()) {
    // A root switched off in the viewer stays listed until the next refresh, and can be switched
    // on again until then.
    if (root->IsActive()) _rootObjects.emplace_back(root);
  }
  std::ranges::stable_sort(_rootObjects, {}, [](Handle<SceneObject> root) { return Text::ToLower(root->Name()); });
}

void DebugHierarchyViewer::OnEnabled() {
  // The first viewer keeps serving, and a later one does not displace it.
  if (!*_instance) *_instance = this;
}

void DebugHierarchyViewer::OnDisabled() {
  // Another viewer's end must not clear the one that serves.
  if (_instance->Get() == this) *_instance = nullptr;
}

void DebugHierarchyViewer::OnGUI() {
  if (!_isEnabled) return;
  // The rows are not laid out yet, so the size is that of the last frame, plus room for the scroll
  // bar and capped at the screen.
  const Vector2 wantedSize = _content.Size() + Vector2(Gui::Skin().scrollBarWidth, 0);
  const Rect area = Rect::FromCorners({}, glm::min(wantedSize, Display::Size()));
  Gui::Box(area);
  Gui::BeginScrollView(area, _scrollPos, _content);

  GuiLayout layout;
  if (layout.Button("Refresh", _buttonSize())) RefreshRootObjects();
  layout.EndRow(SPACE_BELOW_REFRESH);
  // Copies are walked, here and below, since a toggle wakes components that may change anything.
  for (const Handle<SceneObject>& root : std::vector(_rootObjects)) {
    if (root) DrawObject(layout, *root, 0);
  }

  Gui::EndScrollView();
  _content = layout.Extent().Grown(MARGIN);
}

float DebugHierarchyViewer::_dpi() {
  const float dotsPerInch = Host::Current().device.dotsPerInch;
  // Some hosts may report no density. The default of 80 then gives buttons of 20.
  return dotsPerInch > 0 ? dotsPerInch : _defaultDpi;
}

void DebugHierarchyViewer::DrawObject(GuiLayout& layout, SceneObject& object, int depth) {
  // Taken now, because the toggle may destroy the object, and its id is then all that may still be
  // used.
  const ObjectId id = object.Id();
  const bool isTogglePressed = DrawToggle(layout, object.IsActiveSelf(), object.IsActive(), depth);
  const bool isNamePressed =
      layout.Button(object.Name() + (_expandedObjects.contains(id) ? "" : " [...]"), _buttonSize());
  layout.EndRow();

  if (isTogglePressed) object.SetActive(!object.IsActiveSelf());
  // Erasing finds nothing when the object was collapsed, and then it is inserted, so a press flips
  // the state either way.
  if (isNamePressed && !_expandedObjects.erase(id)) _expandedObjects.insert(id);
  if (!Trackable::IsAlive(id) || !_expandedObjects.contains(id)) return;

  // Copied before the components are drawn, as a toggle among them may destroy this object and its
  // list of children.
  const std::vector<Handle<SceneObject>> children(object.Children().begin(), object.Children().end());
  for (const Handle<Component>& component : object.GetComponents<Component>()) {
    if (component) DrawComponent(layout, *component, depth + 1);
  }
  for (const Handle<SceneObject>& child : children) {
    if (child) DrawObject(layout, *child, depth + 1);
  }
}

void DebugHierarchyViewer::DrawComponent(GuiLayout& layout, Component& component, int depth) const {
  const bool isTogglePressed = DrawToggle(layout, component.IsEnabled(), component.Owner().IsActive(), depth);
  layout.Label(ShortTypeName(typeid(component)), _buttonSize());
  layout.EndRow();
  if (isTogglePressed) component.SetEnabled(!component.IsEnabled());
}

bool DebugHierarchyViewer::DrawToggle(GuiLayout& layout, bool isOn, bool isObjectActive, int depth) const {
  // "X" is on and in effect, "/" is on but held back by an inactive object, and an empty button is
  // off.
  const char* mark = isObjectActive ? "X" : "/";
  const bool isPressed = layout.Button(isOn ? mark : "", _buttonSize());
  // The indent follows the toggle, which keeps the toggles in one column. With the default size,
  // depth 0 indents by 20 and depth 2 by 60.
  layout.Space(_indentSize * static_cast<float>(depth + 1));
  return isPressed;
}
