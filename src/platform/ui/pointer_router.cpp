/*
 * Turns the touches and the mouse into calls on the components of the topmost widget. Route deals
 * with hovering, follows the presses it already holds, drops the finished ones and then begins new
 * ones, so a press is first followed in the next call. A Press holds two separate claims, a widget
 * to click and a component to drag, and lasts until both are gone. Handlers can change the scene,
 * so widgets are kept as handles and a press gives up its widget before the handler hears of it.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/gui/gui.h"
#include "platform/input/pointers.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_root.h"
#include "platform/ui/widget_stack.h"

namespace {

// The GUI is drawn over the widgets.
Widget* WidgetAt(Vector2 screenPoint) {
  return Gui::HasControlAt(screenPoint) ? nullptr : WidgetStack::Current().TopmostAt(screenPoint);
}

// By index, since a handler may add components or destroy them.
template <class... Args>
void Notify(Handle<Widget> widget, void (IPointerHandler::*method)(Args...), Args... args) {
  // The handle is tested on each pass, because the last handler may have destroyed the widget.
  for (size_t i = 0; widget && i < widget->Owner().Components().size(); ++i) {
    Component& component = *widget->Owner().Components()[i];
    auto* handler = dynamic_cast<IPointerHandler*>(&component);
    if (handler && component.IsRunning()) Guarded(&component, [&] { (handler->*method)(args...); });
  }
}

// Searches from the widget's own object upwards, so the nearest running handler wins.
Component* FindDragHandler(const Widget& widget) {
  for (Handle<SceneObject> object = widget.Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsRunning() && dynamic_cast<IDragHandler*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

// The component must be an IDragHandler, as those from FindDragHandler are. Outside a WidgetRoot
// there is no scale from pixels to the world, and nothing moves.
void Move(Component& dragHandler, void (IDragHandler::*method)(Vector3), Vector2 pixels) {
  const Handle<WidgetRoot> root = dragHandler.Owner().GetComponentInParents<WidgetRoot>();
  if (root) (dynamic_cast<IDragHandler&>(dragHandler).*method)(root->ToWorldMovement(pixels));
}

}  // namespace

PointerRouter& PointerRouter::Current() {
  static RunLocal<PointerRouter> router;
  return *router;
}

void PointerRouter::Route() {
  Hover();

  const std::span<const Touch> pointers = Input::Pointers();
  for (Press& press : _presses) {
    const auto pointer = std::ranges::find(pointers, press.pointerId, &Touch::fingerId);
    // A finger that has vanished from the list is treated as cancelled, so its press ends without
    // a click.
    Follow(press, pointer != pointers.end() ? *pointer : Touch{press.pointerId, TouchPhase::CANCELED, {}, {}});
  }
  std::erase_if(_presses, [](const Press& press) { return !press.pressed && !press.dragged; });

  for (const Touch& pointer : pointers) {
    if (pointer.phase == TouchPhase::BEGAN) Begin(pointer);
  }
}

void PointerRouter::Hover() {
  const bool hasMouse = Input::TouchCount() == 0 && !Input::IsMouseFromTouch();
  const Handle<Widget> underMouse = hasMouse ? WidgetAt(Input::MousePosition()) : nullptr;
  _hovered = Input::TouchCount() > 0 ? WidgetAt(Input::Touches().front().position) : underMouse;

  if (underMouse != _underMouse) {
    // The exchange is done before the handler runs, so _underMouse already names the new widget
    // during both calls.
    Notify(std::exchange(_underMouse, underMouse), &IPointerHandler::OnHover, false);
    Notify(underMouse, &IPointerHandler::OnHover, true);
  }
  // The handle is tested again, since a hover handler may have destroyed the widget.
  if (!underMouse || Input::WheelDelta() == 0) return;
  if (Component* handler = FindDragHandler(*underMouse)) {
    Move(*handler, &IDragHandler::OnWheel, {0, -Input::WheelDelta() * WHEEL_STEP * WidgetRoot::PixelsPerUnit()});
  }
}

void PointerRouter::Begin(const Touch& pointer) {
  Widget* widget = WidgetAt(pointer.position);
  if (!widget) return;

  // Two fingers would move it twice as far, so the newer one takes over.
  const Handle<Component> dragged = FindDragHandler(*widget);
  for (Press& press : _presses) {
    if (press.dragged == dragged) press.dragged = nullptr;
  }
  // Asked before the press is added, as afterwards the answer would be yes for this very finger.
  const bool isFirst = !IsPressed(*widget);
  _presses.push_back({pointer.fingerId, pointer.position, widget, dragged, Display::Size()});
  if (isFirst) Notify(widget, &IPointerHandler::OnPress, true);
}

void PointerRouter::Follow(Press& press, const Touch& pointer) {
  if (press.pressed && !press.pressed->IsRunning()) LetGo(press);
  // Where the finger was on the old layout says nothing of where it is on the new one: neither a drag nor a slip off.
  if (press.screenSize != Display::Size()) {
    press.screenSize = Display::Size();
    press.hasLayoutMoved = true;
    // Measuring from the new place makes this frame's movement zero.
    if (pointer.phase != TouchPhase::CANCELED) press.position = pointer.position;
  }
  // Comes before the test for a lift, so a finger that passes the threshold in its last frame
  // drags and does not click.
  if (pointer.phase != TouchPhase::CANCELED) Drag(press, pointer.position);
  if (!pointer.IsOver()) return;

  if (pointer.phase == TouchPhase::ENDED && WouldClick(press, pointer.position)) Click(*press.pressed);
  // Does nothing after a click, which has already let go of the widget.
  LetGo(press);
  press.dragged = nullptr;
}

void PointerRouter::Drag(Press& press, Vector2 position) {
  if (!press.dragged || !press.dragged->IsRunning()) return;
  press.isDragging |= glm::distance(press.position, position) > DRAG_THRESHOLD * WidgetRoot::PixelsPerUnit();
  if (!press.isDragging) return;
  // The first move covers the whole way since landing, so the object catches up with the finger.
  // With a threshold of 10 pixels, a finger going from 100 to 112 and then 115 moves it by 12 and
  // then 3.
  Move(*press.dragged, &IDragHandler::OnDrag, position - std::exchange(press.position, position));
  LetGo(press);
}

// The widget may have faded, or another may have covered it, while the finger was down. One that the window's new
// shape moved from under the finger was pressed all the same, as a tablet turned during a tap.
bool PointerRouter::WouldClick(const Press& press, Vector2 liftPoint) {
  const Widget* widget = press.pressed.Get();
  if (widget && press.hasLayoutMoved) return true;
  // The widget must be on top at one of the two points: a finger may roll slightly off its edge,
  // within the margin, and still click.
  return widget && widget->Covers(liftPoint, CLICK_MARGIN * WidgetRoot::PixelsPerUnit()) &&
         (WidgetAt(liftPoint) == widget || WidgetAt(press.position) == widget);
}

void PointerRouter::Click(Widget& widget) {
  // A handle, since the OnPress calls below may destroy the widget before OnClick is due.
  const Handle<Widget> clicked = widget;
  for (Press& press : _presses) {
    // Every finger on the widget lets go first, so OnPress(false) comes before OnClick and the
    // other fingers cannot click again.
    if (press.pressed == clicked) LetGo(press);
  }
  Notify(clicked, &IPointerHandler::OnClick);
}

void PointerRouter::LetGo(Press& press) {
  // Cleared before IsPressed is asked, so that this press no longer counts and the widget hears of
  // the release when its last finger goes.
  const Handle<Widget> widget = std::exchange(press.pressed, nullptr);
  if (widget && !IsPressed(*widget)) Notify(widget, &IPointerHandler::OnPress, false);
}

bool PointerRouter::IsPressed(const Widget& widget) const {
  return std::ranges::any_of(_presses, [&](const Press& press) { return press.pressed.Get() == &widget; });
}
