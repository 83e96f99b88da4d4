/*
 * Turns each GUI call into items and controls of the run's GuiState, which paints the items after
 * the frame's calls. Areas arrive in the caller's coordinates, from the top left, and pass through
 * ToScreen before GuiState sees them. Controls have no identity but that screen rectangle, so the
 * same area has to be given in the next frame for a press to end as a click. Scroll views and
 * clipped labels push a view that shifts or cuts what follows, and have to pop it again.
 */
#include "platform/gui/gui.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/font/text_block.h"
#include "platform/gui/gui_state.h"

namespace Gui {
namespace {

constexpr float WHEEL_STEP = 40;
constexpr Color HIGHLIGHT{1, 1, 1, 0.3f};
constexpr Color SCROLL_TRACK{1, 1, 1, 0.12f};
constexpr Color SCROLL_THUMB{1, 1, 1, 0.5f};

GuiState& State() { return GuiState::Current(); }

Vector2 Measure(std::string_view text, const GuiStyle& style, float wrapWidth) {
  Font* font = Font::Default();
  const Vector2 size = font ? TextBlock{*font, text, float(style.fontSize), wrapWidth}.Measure() : Vector2();
  // Padding counts on both sides of both axes: with a padding of 4, the text gains 8 pixels in
  // width and in height. Without a font only the padding is left.
  return size + 2 * style.padding;
}

void RemoveLastCharacter(std::string& text) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. They go first, then the
  // lead byte, so "é" (C3 A9) loses both bytes and no broken character stays behind.
  const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Along the right edge of the area. The thumb follows a finger anywhere on the bar.
void ScrollBar(const Rect& area, float& scroll, float range) {
  const float width = Skin().scrollBarWidth;
  const Rect bar{area.XMax() - width, area.y, width, area.height};
  // The thumb is to the bar as the visible height is to the whole content. A bar of 200 with a
  // range of 200 gets a thumb of 100, which leaves 100 to travel, so a pull of 10 scrolls by 20.
  // The outer minimum keeps the thumb inside a bar that is shorter than it is wide.
  const float thumb = std::min(bar.height, std::max(width, bar.height * bar.height / (bar.height + range)));
  const float travel = bar.height - thumb;
  const float pull = State().DragArea(State().ToScreen(bar)).y;
  // The pull is positive upwards and the scroll downwards, hence the minus. A thumb that fills the
  // bar has no travel to divide by. The range has to be above zero, as the thumb's place is
  // divided by it below.
  if (travel > 0) scroll = Math::Clamp(scroll - pull * range / travel, 0, range);

  Fill(bar, SCROLL_TRACK);
  Fill({bar.x, bar.y + travel * scroll / range, width, thumb}, SCROLL_THUMB);
}

}  // namespace

Color Tint() { return State().tint; }
void SetTint(Color tint) { State().tint = tint; }
void SetEnabled(bool isEnabled) { State().isEnabled = isEnabled; }
void SetSkin(std::shared_ptr<GuiSkin> skin) { State().skin = std::move(skin); }
GuiSkin& Skin() { return State().skin ? *State().skin : State().builtInSkin; }

void Label(const Rect& area, std::string_view text, const GuiStyle& style) {
  State().Show(State().ToScreen(area), style, text);
}

void ClippedLabel(const Rect& area, std::string_view text, const GuiStyle& style) {
  // With the area's own corner as the content's origin the offset stays as it was, and only the
  // clip changes.
  State().PushView(area, area.Min());
  Label(area, text, style);
  State().PopView();
}

void Box(const Rect& area, std::string_view text, const GuiStyle& style) { Label(area, text, style); }

void Fill(const Rect& area, Color color) { Label(area, "", {.background = color}); }

void Picture(const Rect& area, const std::shared_ptr<Texture>& picture) {
  State().Show(State().ToScreen(area), {}, "", picture);
}

bool Button(const Rect& area, std::string_view text, const GuiStyle& style) {
  const GuiState::Grip grip = State().Control(State().ToScreen(area));
  Label(area, text, style);
  // Laid down after the label, so it brightens the text as well. In the frame of the click the
  // grip is no longer held, and the highlight is gone.
  if (grip.isHeld) Fill(area, HIGHLIGHT);
  return grip.wasClicked;
}

bool Toggle(const Rect& area, bool& isOn, std::string_view text) {
  const bool wasClicked = State().Control(State().ToScreen(area)).wasClicked;
  // Flips the value on a click and leaves it alone otherwise.
  isOn ^= wasClicked;

  // A copy, since the changes below must not reach the skin that other labels share.
  GuiStyle style = Skin().label;
  style.alignment = Alignment::LEFT;
  style.wordWrap = false;
  const float side = static_cast<float>(style.fontSize);
  const Rect mark{area.x, area.Center().y - side / 2, side, side};
  Fill(mark, Skin().textField.background);
  if (isOn) Fill(mark.Grown(-side / 4), style.textColor);
  Label(Rect::FromCorners({mark.XMax(), area.y}, area.Max()), text, style);
  return wasClicked;
}

bool TextField(const Rect& area, std::string& text) {
  const GuiStyle& style = Skin().textField;
  // Called for the focus that it gives to a field when a finger lands on it, so it has to come
  // before IsFocused. The grip itself is of no use here.
  State().Control(State().ToScreen(area));
  const bool isFocused = State().IsFocused(State().ToScreen(area));
  const bool isErasing = isFocused && !text.empty() && Input::WasKeyPressed(Key::BACKSPACE);
  // Erasing comes before typing, so in a frame with both, the old last character goes and the new
  // text stays whole.
  if (isErasing) RemoveLastCharacter(text);
  if (isFocused) text += Input::TypedText();

  Label(area, text, style);
  if (isFocused) {
    // TextSize holds the padding twice, and the text ends one padding short of that. Text 50 wide
    // with a padding of 4 measures 58, so it ends at 54 and the caret stands at 55.
    const float end = TextSize(text, style).x - style.padding;
    Fill({area.x + end + 1, area.y + style.padding, 1, area.height - 2 * style.padding}, style.textColor);
  }
  return isErasing || (isFocused && !Input::TypedText().empty());
}

void BeginScrollView(const Rect& area, Vector2& scroll, const Rect& content) {
  Rect window = area;
  // The bar takes its room from the window, so content as wide as the whole area can then be
  // scrolled sideways by the bar's width.
  if (content.height > area.height) window.width -= Skin().scrollBarWidth;
  const Vector2 range = glm::max(content.Size() - window.Size(), 0.0f);
  // This has to come before the content's controls: DragArea drops the hold when a finger lands,
  // and a button called later takes it again. It also needs the outer view, as `area` is in the
  // outer coordinates.
  const Vector2 pull = State().DragArea(State().ToScreen(window));
  if (State().ToScreen(area).Contains(Input::MousePosition())) scroll.y -= Input::WheelDelta() * WHEEL_STEP;
  // The content follows the finger: a pull to the right lowers scroll.x, and a pull upwards,
  // positive on the screen, raises scroll.y. Clamping in every frame also brings the scroll back
  // when the content has shrunk.
  scroll = glm::clamp(scroll + Vector2(-pull.x, pull.y), Vector2(), range);
  if (range.y > 0) ScrollBar(area, scroll.y, range.y);
  // The content's point at its corner plus the scroll comes to lie at the window's top left. With
  // a scroll of 100, what is at 100 in the content shows at the top.
  State().PushView(window, content.Min() + scroll);
}

void EndScrollView() { State().PopView(); }

void ScrollingText(const Rect& area, Vector2& scroll, std::string_view text, const GuiStyle& style, float gap) {
  // The bar's room is left free even when no bar shows, so the text does not wrap anew when one
  // appears.
  const float width = area.width - Skin().scrollBarWidth - gap;
  const Rect content{0, 0, width, TextHeight(text, style, width)};
  BeginScrollView(area, scroll, content);
  Label(content, text, style);
  EndScrollView();
}

Vector2 TextSize(std::string_view text, const GuiStyle& style) { return Measure(text, style, TextBlock::NO_WRAP); }

float TextHeight(std::string_view text, const GuiStyle& style, float width) {
  // Paint wraps at the area's width less both paddings, and the height is right only if it is
  // measured at that same width.
  return Measure(text, style, style.wordWrap ? width - 2 * style.padding : TextBlock::NO_WRAP).y;
}

bool HasControlAt(Vector2 screenPoint) { return State().HasControlAt(screenPoint); }

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const GuiState::Item& item : State().Items()) {
    if (item.textLength > 0) texts.emplace_back(State().TextOf(item));
  }
  return texts;
}

std::optional<Rect> FindText(std::string_view text) {
  for (const GuiState::Item& item : State().Items()) {
    // Only the part inside the clip is returned. An empty text matches the first item without
    // text, such as a fill.
    if (State().TextOf(item) == text) return item.area.Intersection(item.clip);
  }
  return std::nullopt;
}

}  // namespace Gui
