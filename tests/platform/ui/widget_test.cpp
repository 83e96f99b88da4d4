/*
 * Checks where widgets stand, how large they are and how tweens move them, by asking the
 * components and not by reading pixels. Load puts the widgets under a root that is tied to a
 * camera, so positions can be compared both through the widget's rectangle and through that
 * camera's projection. Changes to the window or to a tween need a step before they show, while
 * sizes are read straight after they are set.
 */
#include "platform/ui/widget.h"

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/time/time.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/label.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui.h"
#include "support/run_test.h"

namespace {

class WidgetTest : public RunTest {
 protected:
  void Load(std::string_view children) {
    LoadScene(Format(R"([{{"name": "UI", "components": {{"WidgetRoot": {{"camera": "Camera"}}}},
                           "children": [{{"name": "Camera", "components": {{"Camera": {{}}}}}}, {}]}}])",
                     children));
  }
};

TEST_F(WidgetTest, AnchorsFitEveryShapeOfWindowAndTheCameraAgrees) {
  Load(R"({"name": "Bar", "components": {"Widget": {"size": [0, 100], "pivot": "TOP"},
                                         "Anchor": {"side": "TOP", "stretch": "WIDTH", "margin": [10, 0]}},
           "children": [{"name": "End", "components": {"Widget": {"size": [40, 40]},
                                                       "Anchor": {"side": "RIGHT", "offset": [-20, 0]}}}]})");
  const struct {
    int width, height;
    Vector2 end;
  } windows[] = {{1280, 720, {1250, 670}}, {3360, 1440, {3300, 1340}}, {480, 800, {465, 775}}};
  for (const auto& [width, height, end] : windows) {
    Engine::Current().SetSize(width, height);
    Step();
    const Widget& widget = Get<Widget>("End");
    EXPECT_THAT(widget.ScreenRect().Center(), IsNear(end, 0.01f));
    EXPECT_THAT(Vector2(Get<Camera>("Camera").WorldToScreenPoint(widget.Owner().Position())), IsNear(end, 0.01f));
  }
}

TEST_F(WidgetTest, AWidgetIsPlacedOverAWorldPoint) {
  Load(R"({"name": "Bubble", "components": {"Widget": {}}})");
  Camera& world = Add<Camera>("World");
  // A turned and shifted camera, so that a mix-up of the two cameras would put the bubble
  // elsewhere.
  world.Owner().SetPose({3, 2, -10}, Math::Euler(10, -20, 0));
  Widget& bubble = Get<Widget>("Bubble");
  UI::PlaceOver(bubble.Owner(), {1, 1, 1}, world, Get<Camera>("Camera"));
  EXPECT_THAT(bubble.ScreenRect().Center(), IsNear(Vector2(world.WorldToScreenPoint({1, 1, 1})), 0.01f));
  // The bubble takes its place on the screen from the point but stays in the plane of the
  // interface.
  EXPECT_NEAR(bubble.Owner().LocalPosition().z, 0, 0.01f);
}

TEST_F(WidgetTest, ASpriteTakesItsSizeFromItsPictureAndReportsAMissingOne) {
  content.Write("pictures/Wide.png", Texture(300, 150).EncodePng());
  Load(R"({"name": "Wish", "components": {"Sprite": {"picture": "Wide"}}})");
  Sprite& sprite = Get<Sprite>("Wish");
  // Three pixels of the picture make two units: 300 by 150 becomes 200 by 100.
  EXPECT_EQ(sprite.Size(), Vector2(200, 100));
  sprite.SetHeight(50);
  // The width follows the height and keeps the shape of two to one.
  EXPECT_EQ(sprite.Size(), Vector2(100, 50));

  sprite.SetSpriteName("Absent");
  EXPECT_THAT(TakeErrors(), OneWith("pictures/Absent.png"));
  sprite.SetSpriteName("Wide");
  EXPECT_EQ(sprite.SpriteName(), "Wide");
}

TEST_F(WidgetTest, ALabelResizesWrapsOrShrinks) {
  Load(R"({"name": "Title", "components": {"Label": {"text": "Wishing Day Today", "fontSize": 40}}})");
  Label& label = Get<Label>("Title");
  const Vector2 natural = label.Size();
  label.SetWidth(natural.x / 2);
  // By default the label fits itself to its text, so the width just set does not show, but it is
  // kept and counts in the modes below.
  EXPECT_EQ(label.Size(), natural);

  label.SetOverflow(Label::Overflow::WRAP);
  EXPECT_GE(label.Height(), 2 * natural.y);

  label.SetOverflow(Label::Overflow::SHRINK);
  EXPECT_EQ(label.Width(), natural.x / 2);
  // One line of 40 needs the natural width, so half of that leaves a size of 20.
  EXPECT_NEAR(label.ShownFontSize(), 20, 0.2f);
  label.SetHeight(10 * natural.y);
  // With room for ten lines the text can wrap at its full size and need not shrink.
  EXPECT_EQ(label.ShownFontSize(), 40);
}

TEST_F(WidgetTest, ATweenRunsWhilePausedAndCanBeTurnedRoundAsItFinishes) {
  Load(R"({"name": "Card", "components": {"Widget": {}, "AlphaTween": {"enabled": false},
           "PositionTween": {"to": [0, -600, 0], "duration": 1, "curve": "LINEAR", "enabled": false}}})");
  PositionTween& slide = Get<PositionTween>("Card");
  std::vector<float> ends;
  slide.Finished().Add([&] {
    ends.push_back(slide.Owner().LocalPosition().y);
    // The check on the factor keeps it to one turn: the way back ends at 0, and turning there too
    // would go on without end.
    if (slide.Factor() == 1) slide.PlayReverse();
  });
  Time::SetScale(0);
  slide.PlayForward();
  StepFor(0.5);
  EXPECT_NEAR(slide.Owner().LocalPosition().y, -300, 0.1f);
  StepFor(2);
  // Half a second remains of the way out and the way back takes one, so both ends fall within
  // these two seconds.
  EXPECT_THAT(ends, testing::ElementsAre(-600, 0));
  EXPECT_FALSE(slide.IsEnabled());

  // Asking again in every frame does not start it over.
  for (int frame = 0; frame < 15; ++frame) {
    Get<AlphaTween>("Card").PlayForward();
    Step();
  }
  // Fifteen frames reach half way. A tween begun anew by each call would still be near its start.
  EXPECT_NEAR(Get<Widget>("Card").Alpha(), 0.5f, 0.001f);
}

}  // namespace
