#include <cstdlib>

#include "../story_test.h"
#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace {

using enum Unlockables;

// From a phone held upright to a window of 32:9. After each change of shape the screens get one frame to follow.
constexpr std::pair<int, int> SHAPES[] = {{1080, 2340}, {720, 1440}, {800, 1280},  {1000, 1000}, {1100, 1000},
                                          {1024, 768},  {1280, 720}, {2520, 1080}, {3840, 1080}};
constexpr float LEAST_SHARE = 0.09f;  // of the window's shorter side, for what a finger must find

// To half a pixel.
bool IsInWindow(const Rect& rect) {
  const Rect window = Display::Area().Grown(0.5f);
  return rect.x >= window.x && rect.y >= window.y && rect.XMax() <= window.XMax() && rect.YMax() <= window.YMax();
}

// The story's own screens at every shape. With TEST_PICTURES naming a folder they are drawn, and each is saved there.
class ShapesTest : public StoryTest {
 protected:
  ShapesTest() {
    if (!std::getenv("TEST_PICTURES")) return;
    options.video = EngineOptions::Video::OFFSCREEN;
    Restart();
  }

  // Every shape in turn, a frame after the window took it.
  template <class Check>
  void AtEveryShape(std::string_view view, Check check) {
    for (const auto& [width, height] : SHAPES) {
      Engine::Current().SetSize(width, height);
      Step();
      if (const char* folder = std::getenv("TEST_PICTURES")) {
        Graphics::SaveScreen(Format("{}/Shapes-{}-{}x{}.png", folder, view, width, height));
      }
      check(Format("{} at {}x{}", view, width, height));
    }
  }

  // What the story's screens show, apart from the overlay of play.
  static std::vector<Handle<Widget>> Shown() {
    std::vector<Handle<Widget>> shown;
    Facades<ScreenFacade>::Instance()->ForEachActiveScreen([&](ScreenBase& screen) {
      if (&screen == &Overlay()) return;
      for (const Handle<Widget>& widget : screen.Owner().GetComponentsInChildren<Widget>()) shown.push_back(widget);
    });
    return shown;
  }

  static float ShorterSide() { return std::min(Display::Size().x, Display::Size().y); }

  // Whole in the window, and for a finger as large as the rule asks.
  static void ExpectWithinReach(const Widget& widget, const std::string& where) {
    const Rect rect = widget.ScreenRect();
    EXPECT_TRUE(IsInWindow(rect)) << widget.Owner().Name() << ", " << where;
    EXPECT_GE(std::min(rect.width, rect.height), LEAST_SHARE * ShorterSide()) << widget.Owner().Name() << ", " << where;
  }

  static void ExpectEveryButtonWithinReach(const std::string& where) {
    int buttons = 0;
    for (const Handle<Widget>& widget : Shown()) {
      if (!widget->GetComponent<Button>()) continue;
      ExpectWithinReach(*widget, where);
      ++buttons;
    }
    EXPECT_GT(buttons, 0) << where;
  }

  void ExpectInside(std::string_view path, const std::string& where) {
    EXPECT_TRUE(IsInWindow(Get<Widget>(path).ScreenRect())) << path << ", " << where;
  }
};

TEST_F(ShapesTest, EveryButtonOfTheTitleScreensAndTheSettingsIsWholeInTheWindowAndLargeEnough) {
  LoadStory();
  AtEveryShape("Splash", [&](const std::string& where) {
    ExpectEveryButtonWithinReach(where);
    ExpectInside("Content/Logo", where);
  });
  PressButton("Content/Settings");
  AtEveryShape("Settings", [&](const std::string& where) {
    ExpectEveryButtonWithinReach(where);
    ExpectInside("Choices/Paper", where);
  });
  PressButton("Exit");
  AtEveryShape("Question", [&](const std::string& where) {
    ExpectEveryButtonWithinReach(where);
    ExpectInside("Question/Paper", where);
  });
  PressButton("No");
  PressButton("Choices/Back");

  PressButton("Play");
  PressButton("Controls/Settings");
  PressButton("Exit");
  PressButton("Yes");
  ASSERT_EQ(Location(), "Title");
  AtEveryShape("Title", [&](const std::string& where) {
    ExpectEveryButtonWithinReach(where);
    ExpectInside("Content/Logo", where);
  });
  PressButton("Credits");
  AtEveryShape("Credits", [&](const std::string& where) {
    ExpectEveryButtonWithinReach(where);
    for (const char* part : {"Card/Paper", "Card/Logo"}) ExpectInside(part, where);
  });
}

// The stars stream from the badge of the new sticker, and keep to it as the window changes shape.
TEST_F(ShapesTest, TheStickerBookShowsEveryStickerWholeAndItsStarsFollowTheNewOne) {
  StartStory();
  Stickers().Unlock(FIDDLER_MUSIC_3);
  PressButton("Controls/Book/Stickerbook");
  ASSERT_EQ(Location(), "Stickerbook");
  const SceneObject& stars = Object("Effect Camera/Effect");
  const Camera& starCamera = Get<Camera>("Effect Camera");
  const Widget& sticker = Get<Widget>("FiddlerMusic3");
  const Widget& badge = Get<Widget>("FiddlerMusic3/New");  // which swells and shrinks
  std::optional<float> starsPerSticker;
  AtEveryShape("Stickerbook", [&](const std::string& where) {
    ExpectEveryButtonWithinReach(where);
    ExpectInside("Book/Pages", where);
    int stickers = 0;
    for (SceneObject* place : sticker.Owner().Parent()->Children()) {
      if (!place->Find("Cover")) continue;
      ExpectWithinReach(*place->GetComponent<Widget>(), where);
      ++stickers;
    }
    EXPECT_EQ(stickers, 15) << where;

    ASSERT_TRUE(stars.IsActive()) << where;
    const Vector2 starPoint(starCamera.WorldToScreenPoint(stars.Position()));
    EXPECT_THAT(starPoint, IsNear(badge.ScreenRect().Center(), 0.1f * badge.ScreenRect().height)) << where;
    // How large the stars look, beside the sticker.
    const Vector2 aside(starCamera.WorldToScreenPoint(stars.Position() + starCamera.Owner().Up() * 0.1f));
    const float share = glm::length(aside - starPoint) / sticker.ScreenRect().height;
    if (!starsPerSticker) starsPerSticker = share;
    EXPECT_NEAR(share, *starsPerSticker, 0.01f * *starsPerSticker) << where;
  });
}

}  // namespace
