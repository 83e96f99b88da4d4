/*
 * Draws small scenes written as JSON and reads single pixels back, to check how sprites, panels,
 * buttons, text and immediate GUI calls come out on the screen. Load wraps a test's objects in a
 * widget root whose camera clears to black, so in those scenes a black pixel means that nothing
 * was drawn there. A test that changes its scene must look again before it reads, since the pixels
 * and the texture bytes belong to a frame already drawn.
 */
#include "platform/gui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "support/allocation_counter.h"
#include "support/picture_test.h"

namespace {

using namespace Colors;

// The content is 500 pixels tall and the view 100, so the green has to stop a hundred pixels below
// the top.
class GuiSwatch : public Component {
 public:
  void OnGUI() override {
    Gui::BeginScrollView({0, 0, 100, 100}, _scroll, {0, 0, 50, 500});
    Gui::Fill({0, 0, 50, 500}, GREEN);
    Gui::Label({0, 0, 50, 50}, "Gui");
    Gui::EndScrollView();
  }

 private:
  Vector2 _scroll;
};

// A unit is a pixel. The picture "frame" is red, with a border of 15 pixels that is blue.
class UiDrawingTest : public PictureTest {
 protected:
  UiDrawingTest() : PictureTest(960, 720) {
    Texture frame(60, 60, BLUE);
    // The column is i % 30 and the row i / 30, so i = 31 paints (16, 16). Red covers 15 to 44 both
    // ways, which leaves 15 of the 60 pixels on each side.
    for (int i = 0; i < 30 * 30; ++i) frame.SetPixel(15 + i % 30, 15 + i / 30, RED);
    content.Write("pictures/frame.png", frame.EncodePng());
    content.Write("pictures/white.png", Texture().EncodePng());
  }

  // Doubled braces come out of Format as single ones, and the lone pair takes the children. These
  // are an argument and no part of the pattern, so tests write them with plain braces.
  void Load(std::string_view children) {
    LoadScene(Format(R"([{{"name": "UI", "components": {{"WidgetRoot": {{"camera": "Camera"}}}}, "children": [
      {{"name": "Camera", "components": {{"Camera": {{"clearMode": "COLOR", "backgroundColor": "#000000"}}}}}}, {}]}}])",
                     children));
  }
  Color FromMiddle(float x, float y) const { return At({480 + x, 360 + y}); }
};

TEST_F(UiDrawingTest, ASlicedSpriteKeepsItsBorderAndFillsFromTheLeft) {
  Load(R"({"name": "Bar", "components": {"Sprite": {"picture": "frame", "border": 15, "size": [400, 200]}}})");
  Look();
  EXPECT_THAT(FromMiddle(-195, 0), LooksLike(BLUE));
  EXPECT_THAT(FromMiddle(0, 95), LooksLike(BLUE));
  EXPECT_THAT(FromMiddle(205, 0), LooksLike(BLACK));
  // Tells slicing from stretching: a stretched picture would have borders 100 wide and 50 tall,
  // and this point would be blue.
  EXPECT_THAT(FromMiddle(150, 70), LooksLike(RED));

  Get<Sprite>("Bar").SetFillAmount(0.25f);
  Look();
  // A quarter of 400 is 100, so the bar now ends at -200 + 100 = -100, between these two points.
  EXPECT_THAT(FromMiddle(-105, 0), LooksLike(RED));
  EXPECT_THAT(FromMiddle(-95, 0), LooksLike(BLACK));
}

TEST_F(UiDrawingTest, PanelsOrderAndFadeTheirWidgetsAndScrollViewsCutThemOff) {
  Load(
      R"({"name": "Top", "components": {"Panel": {"depth": 1, "alpha": 0.5}, "Widget": {"size": [100, 100]}, "ScrollView": {}},
           "children": [{"name": "A", "components": {"Sprite": {"picture": "white", "color": "#00FF00", "size": [300, 300]}}}]},
          {"name": "B", "components": {"Sprite": {"picture": "white", "color": "#FF0000", "size": [200, 200]}}})");
  Look();
  // Half of A's green over B's red. B comes later in the scene, so without the panel's depth it
  // would cover A and this would be plain red.
  EXPECT_THAT(FromMiddle(45, 45), LooksLike(Color(0.5f, 0.5f, 0)));
  // The scroll view reaches 50 from the middle and A 150, so here A is cut off and B shows.
  EXPECT_THAT(FromMiddle(55, 45), LooksLike(RED));
}

TEST_F(UiDrawingTest, APressedButtonShrinksWithWhatIsOnIt) {
  Load(R"({"name": "Play", "position": [200, 0, 0],
           "components": {"Widget": {"size": [200, 200]}, "Button": {"pressedScale": 0.5, "pressedColor": "#00FF00"}},
           "children": [{"name": "Face", "components": {"Sprite": {"picture": "white", "size": [200, 200]}}}]})");
  Player().FingerDown(0, {680, 360});
  StepFor(0.2);
  Look();
  // Half of 200 is 100, so the edge lies 50 from the button's middle at 200. The colour and the
  // scale are set on the parent, and the picture is on the child.
  EXPECT_THAT(FromMiddle(245, 0), LooksLike(GREEN));
  EXPECT_THAT(FromMiddle(255, 0), LooksLike(BLACK));
}

TEST_F(UiDrawingTest, TextIsSharpHoweverItIsScaled) {
  Load(R"({"name": "Word", "scale": 20, "components": {"Label": {"text": "WISH", "fontSize": 12}}})");
  // Compares the grey rims of the glyphs with their white insides. Glyphs drawn small and then
  // enlarged would have wide rims and a larger share.
  const auto shareOfSoftPixels = [&] {
    Look();
    return static_cast<float>(CountPixels(GREY, 0.4f)) / static_cast<float>(CountPixels(WHITE, 0.1f));
  };
  EXPECT_LT(shareOfSoftPixels(), 0.12f);

  // So many large glyphs that the atlas fills up halfway through the text.
  Get<Label>("Word").SetText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  Get<Label>("Word").Owner().SetLocalScale(Vector3(30));
  EXPECT_LT(shareOfSoftPixels(), 0.12f);
}

TEST_F(UiDrawingTest, TextStandsInTheSceneAndTheGuiLiesOverIt) {
  // Goes round Load, so this scene has no widget root: neither the text mesh nor the GUI needs
  // one.
  LoadScene(R"([{"name": "Camera", "components": {"Camera": {"clearMode": "COLOR", "backgroundColor": "#000000"}}},
                {"name": "Sign", "position": [0, 0, 5],
                 "components": {"TextMesh": {"text": "|", "color": "#FF0000", "fontSize": 2}}}])");
  Add<GuiSwatch>();
  Look();
  EXPECT_THAT(AtCenter(), LooksLike(RED));
  // At counts y from the bottom. 625 is 95 below the top and inside the view, 615 is 105 below it
  // and cut off.
  EXPECT_THAT(At({25, 625}), LooksLike(GREEN));
  EXPECT_THAT(At({25, 615}), LooksLike(BLACK));
}

// At 960x720 a picture of 240 pixels shows across 160, so that no pixel reads its finest level, until the window is
// half as large again.
TEST_F(UiDrawingTest, APictureComesWithTheMipmapsThatItsSizeOnTheScreenNeeds) {
  content.Write("pictures/square.png", Texture(240, 240, RED).EncodePng());
  Load(R"({"name": "Square", "components": {"Sprite": {"picture": "square"}}})");
  Look();
  const size_t leanBytes = Graphics::LastFrame().textureBytes;
  EXPECT_THAT(FromMiddle(75, 75), LooksLike(RED));
  EXPECT_THAT(FromMiddle(85, 85), LooksLike(BLACK));

  Engine::Current().SetSize(1440, 1080);
  Look("larger");
  // The growth is exactly the finest level, 240 by 240 pixels, on top of the coarser ones that
  // were there before.
  EXPECT_EQ(Graphics::LastFrame().textureBytes, leanBytes + 240 * 240 * sizeof(Pixel));
  // FromMiddle is tied to 960x720, so the new middle is written out. The picture now spans 240
  // pixels, and 115 is just inside its half of 120.
  EXPECT_THAT(At({720 + 115, 540 + 115}), LooksLike(RED));

  Engine::Current().SetSize(960, 720);
  Look("smaller again");
  EXPECT_EQ(Graphics::LastFrame().textureBytes, leanBytes + 240 * 240 * sizeof(Pixel)) << "kept for the next time";
}

TEST_F(UiDrawingTest, AHiddenPictureLeavesTheDeviceAndIsBackInItsFirstFrameShown) {
  Load(R"({"name": "Shown", "components": {"Sprite": {"picture": "frame", "size": [20, 20]}}, "position": [-200, 0, 0]},
          {"name": "Twin", "components": {"Sprite": {"picture": "frame"}}},
          {"name": "Other", "components": {"Sprite": {"picture": "white", "size": [20, 20]}}, "position": [200, 0, 0]})");
  SceneObject &shown = Get<Sprite>("Shown").Owner(), &twin = Get<Sprite>("Twin").Owner(),
              &other = Get<Sprite>("Other").Owner();
  Look();
  const size_t allBytes = Graphics::LastFrame().textureBytes;

  twin.SetActive(false);
  Look("twin hidden");
  EXPECT_EQ(Graphics::LastFrame().textureBytes, allBytes) << "the other sprite still shows the picture";
  shown.SetActive(false);
  other.SetActive(false);
  Look("all hidden");
  // Both pictures must go, hence the other sprite is hidden too.
  EXPECT_LT(Graphics::LastFrame().textureBytes, allBytes / 10);

  twin.SetActive(true);
  Look("twin shown");
  EXPECT_THAT(AtCenter(), LooksLike(RED));
  // The 60 pixels show across 40, so the border is 10 wide and blue runs from -20 to -10.
  EXPECT_THAT(FromMiddle(-15, 0), LooksLike(BLUE));
}

TEST_F(UiDrawingTest, ASteadyScreenAllocatesNothing) {
  Load(R"({"name": "Play", "components": {"Sprite": {"picture": "frame", "border": 15}, "Button": {}, "Anchor": {}}},
          {"name": "Word", "components": {"Label": {"text": "Once upon a time", "size": [80, 40], "overflow": "SHRINK"}}})");
  Add<GuiSwatch>();
  // With drawing skipped, the count would leave out what drawing allocates.
  Graphics::SetSkipsDrawing(false);
  Player().FingerDown(0, {480, 360});
  // Loading, the first glyphs and the press may allocate, so these frames pass before the count
  // begins.
  Step(5);
  EXPECT_EQ(CountAllocations([&] { Step(5); }), 0u);
}

}  // namespace
