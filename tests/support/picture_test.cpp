/*
 * Switches the fixture to offscreen video and leaves drawing off except for the one frame that
 * Look steps, whose picture At and CountPixels then read. Look must therefore come before either
 * of them.
 */
#include "support/picture_test.h"

#include <algorithm>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is gone, what its globals point to would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

PictureTest::PictureTest(int width, int height) {
  options.video = EngineOptions::Video::OFFSCREEN;
  options.width = width;
  options.height = height;
  // The base constructor has already started an engine with the earlier options, so the new ones
  // need a second start.
  Restart();
  Graphics::SetSkipsDrawing(true);
}

const Texture& PictureTest::Look(std::string_view name) {
  Graphics::SetSkipsDrawing(false);
  Step();
  Graphics::SetSkipsDrawing(true);
  _picture = Graphics::ReadScreen();

  if (const char* folder = std::getenv("TEST_PICTURES")) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string file = Format("{}-{:02}{}{}.png", test.name(), ++_lookCount, name.empty() ? "" : "-", name);
    // The name of a parameterized test has slashes, as in "Draws/0", which would otherwise lead
    // into a folder.
    std::ranges::replace(file, '/', '-');
    Graphics::SaveScreen(Format("{}/{}", folder, file));
  }
  return *_picture;
}

int PictureTest::CountPixels(Color color, float tolerance) const {
  return static_cast<int>(std::ranges::count_if(
      _picture->Pixels(), [&](Pixel pixel) { return LookAlike(pixel.ToColor(), color, tolerance); }));
}

// Alpha is left out of the comparison.
bool LookAlike(Color a, Color b, float tolerance) {
  const Color difference = a - b;
  return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) <= tolerance;
}
