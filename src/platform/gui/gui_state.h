#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui_style.h"
#include "platform/input/input.h"

class Texture;

// What lies behind the Gui functions: the frame's drawing, kept as a list, and what the finger has hold of. There is
// one to a run. Its rectangles are the screen's, from the bottom left.
class GuiState {
 public:
  struct Item {
    Rect area;
    Rect clip;
    Color tint;
    GuiStyle style;
    std::shared_ptr<Texture> picture;
    size_t textStart, textLength;
  };

  struct Grip {
    bool isHeld = false;
    bool wasClicked = false;
  };

  static GuiState& Current();

  // Runs every OnGUI, and draws what they show.
  void RunFrame();

  void Show(const Rect& area, const GuiStyle& style, std::string_view text = "", std::shared_ptr<Texture> picture = {});
  // Makes the area a control. Of several under a finger that lands, the last one gets it.
  Grip Control(const Rect& area);
  // Makes the area one to drag, and says how far a finger pulls it in this frame. A drag takes the finger from the
  // controls inside.
  Vector2 DragArea(const Rect& area);

  // From the caller's coordinates, which scroll views shift.
  Rect ToScreen(const Rect& area) const;
  void PushView(const Rect& area, Vector2 contentOrigin);
  void PopView();

  bool IsFocused(const Rect& area) const { return _focus == area; }

  std::span<const Item> Items() const { return _items; }
  std::string_view TextOf(const Item& item) const;
  bool HasControlAt(Vector2 point) const;

  Color tint = Colors::WHITE;
  bool isEnabled = true;
  std::shared_ptr<GuiSkin> skin;
  GuiSkin builtInSkin;

 private:
  static constexpr float DRAG_THRESHOLD = 10;

  struct View {
    Rect clip;
    Vector2 offset;  // added to the caller's coordinates
  };

  void FollowPointer();
  void Paint() const;
  bool Offer(const Rect& area);
  View CurrentView() const;

  std::vector<Item> _items;
  std::string _texts;  // of all the items, end to end
  std::vector<Rect> _controls;
  std::vector<View> _views;

  Touch _pointer{0, TouchPhase::CANCELED, {}, {}};  // the newest finger
  Vector2 _landingPoint;
  bool _isDragging = false;
  std::optional<Rect> _held;
  std::optional<Rect> _dragged;
  std::optional<Rect> _focus;  // the control that was last touched
};
