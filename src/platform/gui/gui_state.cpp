/*
 * Collects what the frame's GUI calls show, decides which control the finger has hold of, and
 * paints the list at the end. RunFrame clears the lists, then updates the pointer, and only then
 * runs the GUI step, in which Control and DragArea compare their areas with the pointer and with
 * what was held. The hold, the drag and the focus outlive the frame as screen rectangles.
 */
#include "platform/gui/gui_state.h"

#include <algorithm>

#include "platform/base/run_local.h"
#include "platform/engine/application.h"
#include "platform/font/text_block.h"
#include "platform/input/pointers.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/ui/painter.h"

GuiState& GuiState::Current() {
  static RunLocal<GuiState> state;
  return *state;
}

void GuiState::RunFrame() {
  // Cleared here and not after painting, so the last frame's items and controls can be asked about
  // between frames.
  _items.clear();
  _texts.clear();
  _controls.clear();
  _views.clear();
  tint = Colors::WHITE;
  isEnabled = true;
  skin = nullptr;

  FollowPointer();
  World::Current().RunStep(FrameStep::GUI);
  if (!_items.empty() && Graphics::IsDrawing()) Paint();
}

void GuiState::FollowPointer() {
  const std::optional<int> followed = _pointer.IsOver() ? std::nullopt : std::optional(_pointer.fingerId);
  // Stays canceled if the followed finger is no longer listed, which lets go of whatever it held.
  _pointer.phase = TouchPhase::CANCELED;
  for (const Touch& pointer : Input::Pointers()) {
    if (pointer.phase == TouchPhase::BEGAN || pointer.fingerId == followed) _pointer = pointer;
  }

  if (_pointer.phase == TouchPhase::BEGAN) {
    _landingPoint = _pointer.position;
    _isDragging = false;
    _focus.reset();
  }
  // ENDED is left out, as Control still needs the hold to report the click in that frame. The
  // frame after begins as canceled and clears it.
  if (_pointer.phase == TouchPhase::BEGAN || _pointer.phase == TouchPhase::CANCELED) _held = _dragged = std::nullopt;
  // Once begun, a drag lasts until the next landing. A finger 6 right and 9 up from where it
  // landed is about 10.8 away and drags; at 6 and 8 it is exactly 10 and does not yet.
  _isDragging |= _dragged && glm::distance(_pointer.position, _landingPoint) > DRAG_THRESHOLD;
  if (_isDragging) _held.reset();
}

void GuiState::Paint() const {
  Painter painter;
  for (const Item& item : _items) {
    painter.clip = item.clip;
    painter.color = item.tint * (item.picture ? Colors::WHITE : item.style.background);
    painter.DrawPicture(item.picture, item.area);

    Font* font = item.textLength > 0 ? Font::Default() : nullptr;
    if (!font) continue;
    const Rect inner = item.area.Grown(-item.style.padding);
    const float wrapWidth = item.style.wordWrap ? inner.width : TextBlock::NO_WRAP;
    painter.color = item.tint * item.style.textColor;
    painter.DrawText({*font, TextOf(item), static_cast<float>(item.style.fontSize), wrapWidth}, inner,
                     item.style.alignment);
  }
}

void GuiState::Show(const Rect& area, const GuiStyle& style, std::string_view text, std::shared_ptr<Texture> picture) {
  const Rect clip = CurrentView().clip;
  if (!area.Overlaps(clip)) return;
  // The text is kept as a place in _texts, since a view would dangle when the string grows. The
  // start is the size before the append: after "OK", "Cancel" starts at 2.
  _items.push_back({area, clip, tint, style, std::move(picture), _texts.size(), text.size()});
  _texts += text;
}

GuiState::Grip GuiState::Control(const Rect& area) {
  const bool isUnderPointer = Offer(area);
  if (isUnderPointer && _pointer.phase == TouchPhase::BEGAN) _held = _focus = area;
  // A finger that slides off keeps its hold, so the control is held again if it slides back.
  if (!isUnderPointer || _held != area) return {};
  if (_pointer.phase != TouchPhase::ENDED) return {.isHeld = true};
  // Dropped at once, so a second control with the same area cannot report the same click.
  _held.reset();
  return {.wasClicked = true};
}

Vector2 GuiState::DragArea(const Rect& area) {
  if (Offer(area) && _pointer.phase == TouchPhase::BEGAN) {
    _dragged = area;
    _held.reset();
  }
  return _isDragging && _dragged == area ? _pointer.delta : Vector2();
}

bool GuiState::Offer(const Rect& area) {
  const Rect visible = area.Intersection(CurrentView().clip);
  // Disabled controls are listed too, so HasControlAt finds them although they ignore the finger.
  _controls.push_back(visible);
  return isEnabled && visible.Contains(_pointer.position);
}

Rect GuiState::ToScreen(const Rect& area) const {
  const Vector2 topLeft = area.Min() + CurrentView().offset;
  // Turns the y axis over: on a display 600 high, an area at 10 that is 20 high gets its lower
  // edge at 570.
  return {topLeft.x, Display::Size().y - topLeft.y - area.height, area.width, area.height};
}

void GuiState::PushView(const Rect& area, Vector2 contentOrigin) {
  const View outer = CurrentView();
  // The clip is cut by the outer one, so a nested view cannot show beyond its parent. An area at
  // 50 with its content's origin at 30 adds 20 to the offset.
  _views.push_back({ToScreen(area).Intersection(outer.clip), outer.offset + area.Min() - contentOrigin});
}

void GuiState::PopView() {
  if (!_views.empty()) _views.pop_back();
}

std::string_view GuiState::TextOf(const Item& item) const {
  return std::string_view(_texts).substr(item.textStart, item.textLength);
}

bool GuiState::HasControlAt(Vector2 point) const {
  return std::ranges::any_of(_controls, [&](const Rect& control) { return control.Contains(point); });
}

GuiState::View GuiState::CurrentView() const { return _views.empty() ? View{Display::Area(), {}} : _views.back(); }
