#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui_style.h"

class Texture;

// The immediate-mode GUI, for developer tools and plain pages. Call it from OnGUI, which comes once a frame and both
// draws and answers. Rectangles are pixels from the top left, and later calls lie on top. A control is known from frame
// to frame by its place on the screen, so its text may be empty or change. It all works without a renderer.
namespace Gui {

// These three start afresh in every frame: white, enabled, and the built-in skin.
Color Tint();
void SetTint(Color tint);
// Controls that are not enabled ignore the finger.
void SetEnabled(bool isEnabled);
// Null selects the built-in skin. Changes to a skin last for the run.
void SetSkin(std::shared_ptr<GuiSkin> skin);
GuiSkin& Skin();

void Label(const Rect& area, std::string_view text, const GuiStyle& style = Skin().label);
// Cut off at the edges of the area, which a plain label runs over.
void ClippedLabel(const Rect& area, std::string_view text, const GuiStyle& style = Skin().label);
void Box(const Rect& area, std::string_view text = "", const GuiStyle& style = Skin().box);
void Fill(const Rect& area, Color color);
void Picture(const Rect& area, const std::shared_ptr<Texture>& picture);

// True in the frame in which a finger that landed on it lifts from it.
bool Button(const Rect& area, std::string_view text = "", const GuiStyle& style = Skin().button);
// Both change the value in place, and say whether they did.
bool Toggle(const Rect& area, bool& isOn, std::string_view text);
bool TextField(const Rect& area, std::string& text);

// Until the end, rectangles are those of the content, which shows through the area. A finger scrolls it by the content
// or by the bar, and so does the wheel; `scroll` is kept within bounds.
void BeginScrollView(const Rect& area, Vector2& scroll, const Rect& content);
void EndScrollView();
// A scroll view that holds one text, which keeps `gap` pixels further from the scroll bar than the bar's width.
void ScrollingText(const Rect& area, Vector2& scroll, std::string_view text, const GuiStyle& style, float gap = 0);

// The room that a text needs, padding included: unwrapped, and at a given width.
Vector2 TextSize(std::string_view text, const GuiStyle& style);
float TextHeight(std::string_view text, const GuiStyle& style, float width);

// What the last frame showed. Here points and rectangles are the screen's, from the bottom left, as a touch's are.
bool HasControlAt(Vector2 screenPoint);
std::vector<std::string> ShownTexts();
// Where the first text that equals this one was.
std::optional<Rect> FindText(std::string_view text);

}  // namespace Gui
