#pragma once

#include <memory>
#include <ostream>

#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "support/run_test.h"

// A RunTest on the real renderer, in an offscreen window. Only the frames that Look makes are drawn, so stepping costs
// no more than it does headless. With the environment variable TEST_PICTURES naming a folder, each is also saved there.
class PictureTest : public RunTest {
 protected:
  explicit PictureTest(int width = 320, int height = 240);

  // Makes one frame and keeps its picture. The name is for the saved file.
  const Texture& Look(std::string_view name = "");
  // Of that picture, in screen pixels from the bottom left.
  Color At(Vector2 point) const { return _picture->GetPixel(Math::FloorToInt(point.x), Math::FloorToInt(point.y)); }
  Color AtCenter() const { return At(_picture->Size() / 2.0f); }
  // How many of its pixels LookLike the colour.
  int CountPixels(Color color, float tolerance = 0.02f) const;

 private:
  std::shared_ptr<Texture> _picture;
  int _lookCount = 0;
};

// Whether red, green and blue each differ by no more than the tolerance.
bool LookAlike(Color a, Color b, float tolerance);

MATCHER_P2(LooksLike, expected, tolerance, "") { return LookAlike(arg, expected, tolerance); }
inline auto LooksLike(Color expected) { return LooksLike(expected, 0.02f); }

inline void PrintTo(Color color, std::ostream* out) { *out << ToText(color); }
