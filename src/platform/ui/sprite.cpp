/*
 * Shows a picture inside the widget's rectangle, whole or in nine slices. The picture is set
 * directly or loaded by name, and its size in pixels fills in the sides that the widget leaves at
 * 0. Painting cuts the rectangle and the texture at matching lines and pairs the pieces.
 */
#include "platform/ui/sprite.h"

#include <array>
#include <glm/common.hpp>

#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/render/graphics.h"
#include "platform/ui/painter.h"

namespace {

// The four lines that cut a rectangle into nine, for both axes at once.
std::array<Vector2, 4> Cuts(const Rect& area, Vector2 border) {
  // Half the size at most, or the cuts would cross and the middle slices turn inside out.
  border = glm::min(border, area.Size() / 2.0f);
  return {area.Min(), area.Min() + border, area.Max() - border, area.Max()};
}

Rect Slice(const std::array<Vector2, 4>& cuts, int column, int row) {
  return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

std::string Sprite::SpriteName() const { return _picture ? _picture->Name() : ""; }

void Sprite::SetSpriteName(std::string_view name) {
  // Setting the name that already shows costs no load.
  if (_picture && _picture->Name() == name) return;
  _picture = Resources::Load<Texture>(name);
  if (!_picture && !name.empty())
    Log::Error(Format("Going on without pictures/{}.png, which cannot be loaded", name), this);
}

void Sprite::OnDisabled() {
  if (_picture) Graphics::Release(*_picture);
}

Vector2 Sprite::Size() const {
  const Vector2 given = GivenSize();
  if (!_picture || (given.x > 0 && given.y > 0)) return given;
  const Vector2 natural = _picture->Size() / PICTURE_PIXELS_PER_UNIT;
  // A picture of 300 by 150 pixels is 200 by 100 units. Given only a width of 100, it is scaled by
  // 0.5 to 100 by 50.
  return natural * (given.x > 0 ? given.x / natural.x : given.y > 0 ? given.y / natural.y : 1);
}

void Sprite::Paint(Painter& painter) const {
  if (!_picture) return;
  const Rect area = LocalRect();
  // Clipping leaves the slices as they are, so a partly filled bar is cut off and not squeezed.
  if (_fill < 1) painter.ClipTo({area.x, area.y, area.width * FillAmount(), area.height});
  if (_border <= 0) return painter.DrawPicture(_picture, area);

  const auto cuts = Cuts(area, Vector2(_border / PICTURE_PIXELS_PER_UNIT));
  const auto uvCuts = Cuts({0, 0, 1, 1}, _border / _picture->Size());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.DrawPicture(_picture, Slice(cuts, column, row), Slice(uvCuts, column, row));
    }
  }
}
