#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/widget.h"

class Texture;

// A widget that shows a picture: stretched, or in nine slices so that its border keeps its shape.
class Sprite : public Widget {
 public:
  // Pictures are drawn half as large again as they are shown, to stay sharp on a screen of 1080 lines.
  static constexpr float PICTURE_PIXELS_PER_UNIT = 1.5f;

  const std::shared_ptr<Texture>& Picture() const { return _picture; }
  void SetPicture(std::shared_ptr<Texture> picture) { _picture = std::move(picture); }

  // The name of a picture. One that is missing logs an error and shows nothing.
  std::string SpriteName() const;
  void SetSpriteName(std::string_view name);

  // How much shows, from the left: 0 to 1.
  float FillAmount() const { return Math::Clamp01(_fill); }
  void SetFillAmount(float fill) { _fill = Math::Clamp01(fill); }

  // A side that is not given keeps the picture's proportions.
  Vector2 Size() const override;
  void Paint(Painter& painter) const override;

 protected:
  // Its picture leaves the graphics device with it, as when a screen is hidden, unless something else still shows it.
  void OnDisabled() override;

 private:
  std::shared_ptr<Texture> _picture;
  float _border = 0;  // pixels of the picture
  float _fill = 1;

  VELTO_REFLECT(Sprite, Widget, _picture, _border, _fill)
};
