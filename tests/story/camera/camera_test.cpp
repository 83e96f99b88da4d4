#include "platform/render/camera.h"
#include "../story_test.h"
#include "platform/base/error.h"
#include "platform/content/scene_load.h"
#include "platform/engine/application.h"
#include "platform/host/host.h"
#include "platform/render/renderer.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"
#include "platform/ui/widget_root.h"
#include "story/camera/camera_orbital_ring.h"
#include "story/camera/overlay_covers.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>

namespace {

using testing::ElementsAre;

class CameraTest : public StoryTest {
 protected:
  static float Progress() { return CastleCamera().RingProgress(); }
  static Vector3 Eye() { return Object("Castle Camera").Position(); }

  void GoToFront() {
    *CameraManager::DID_COME_FROM_TITLE_FLAG = true;
    CastleCamera().SetPositionToFrontOfCastle(Phase::PHASE_1);
  }

  // Across the middle of the screen, by that share of its width.
  void Swipe(float share, int frames) {
    const Vector2 half(Display::Width() * share / 2, 0);
    Drag(Display::Area().Center() - half, Display::Area().Center() + half, frames);
  }
};

TEST_F(CameraTest, TheRingTurnsProgressIntoPointsAndBack) {
  LoadStory();
  auto& ring = Get<CameraOrbitalRing>("Ring");
  EXPECT_THAT(ring.GetPointOnRing(0), IsNear(Vector3(10, 0, -30)));
  EXPECT_THAT(ring.GetPointOnRing(1.25f), IsNear(Vector3(-10, 0, -10)));
  for (const float progress : {0.1f, 0.4f, 0.6f, 0.95f}) {
    EXPECT_NEAR(ring.GetClosestProgressOnRing(ring.GetPointOnRing(progress) + Math::UP * 7.0f), progress, 1e-4);
  }
}

TEST_F(CameraTest, ASwipeTurnsItAlikeInAnyWindowAndItsMomentumHalvesAsItCoasts) {
  StartStory();
  for (const int width : {1280, 2340}) {
    Engine::Current().SetSize(width, 720);
    GoToFront();
    Swipe(-0.5f, 30);
    const float released = Progress();
    EXPECT_NEAR(released, 0.885, 0.01);
    StepFor(0.3);
    const float first = released - Progress();
    StepFor(0.3);
    EXPECT_GT(first, 0.03);
    EXPECT_NEAR(released - first - Progress(), first / 2, 0.001);
  }

  Time::SetScale(0);
  Step();
  const float paused = Progress();
  Swipe(0.5f, 30);
  EXPECT_EQ(Progress(), paused);
}

TEST_F(CameraTest, TheMagnetDrawsItIntoTheViewAndTheCentreStopsEvenAFastOne) {
  StartStory();
  int arrivals = 0;
  CameraManager::_OnCameraReachedCenterOfPhasePosition->Add([&](Phase, int) { ++arrivals; });
  for (const auto& [share, frames] : {std::pair(0.55f, 60), std::pair(0.6f, 10)}) {
    GoToFront();
    arrivals = 0;
    Swipe(share, frames);
    EXPECT_EQ(arrivals, 0);
    StepFor(6);
    EXPECT_GT(arrivals, 0);
    EXPECT_THAT(Eye(), IsNear(Object("View0").Position(), 0.01f));
    EXPECT_LT(Math::Angle(Object("Castle Camera").Rotation(), Math::IDENTITY), 0.2);
  }
}

// A device that stalls now and then, for up to the longest frame that the clock allows: the magnet must not throw a
// camera that rests at a view's centre off it and back.
TEST_F(CameraTest, AStallLeavesACameraAtRestInAViewWhereItIs) {
  StartStory();
  GoToFront();
  Swipe(0.55f, 60);
  StepFor(6);
  const Vector3 resting = Eye();
  for (int frame = 0; frame < 40; ++frame) {
    Engine::Current().Step(frame % 3 == 0 ? Clock::LONGEST_FRAME : 1.0 / 15);
    ASSERT_THAT(Eye(), IsNear(resting, 0.002f)) << "frame " << frame;
  }
}

// Views all round the ring, two in each phase, whose areas reach from 0.05 to 0.1 of a turn to either side of their
// centres, as narrow as the castle's rooms have them or wider. Each looks a little above and beside the castle's
// centre.
class CameraRestTest : public CameraTest, public testing::WithParamInterface<Phase> {
 protected:
  static constexpr float HALF_AREAS[] = {0.065f, 0.05f, 0.08f, 0.1f};

  CameraRestTest() {
    std::string views, phases;
    for (int n = 0; n < 10; ++n) {
      const float centre = 0.1f + 0.09f * static_cast<float>(n);
      const float turn = 2 * Math::PI * centre, halfArea = HALF_AREAS[n % 4];
      views += Format(R"({}{{"name": "RestView{}", "position": [{}, 0, {}], "rotation": [8, {}, 0]}})", n ? "," : "", n,
                      10 - 10 * std::sin(turn), -10 - 10 * std::cos(turn), 360 * centre + 6);
      const std::string area = Format("{}, {}", centre - halfArea, centre + halfArea);
      if (n % 2 == 0) phases += Format(R"({}["PHASE_{}", [["/RestView{}", {}])", n ? "," : "", n / 2 + 1, n, area);
      if (n % 2 == 1) phases += Format(R"(, ["/RestView{}", {}]]])", n, area);
    }
    cameraPhases = "[" + phases + "]";
    _views = "[" + views + "]";
  }

  // Of the view of that index in the phase of the test.
  static int ViewNumber(int index) { return 2 * (static_cast<int>(GetParam()) - 1) + index; }

  // One frame of the rate.
  static void Frame(const std::function<double()>& frameTime) { Engine::Current().Step(frameTime()); }
  static void FrameFor(double seconds, const std::function<double()>& frameTime) {
    for (double time = 0; time < seconds; time += Time::Delta()) Frame(frameTime);
  }

  // Away from the centre of the view by a small share of the screen, for the magnet to draw it back.
  void SwipeOut(float share, const std::function<double()>& frameTime) {
    const Vector2 half(Display::Width() * share / 2, 0), from = Display::Area().Center() - half;
    constexpr double SECONDS = 0.25;
    Player().FingerDown(0, from);
    Frame(frameTime);
    for (double time = 0; time < SECONDS; time += Time::Delta()) {
      Player().FingerMove(0, from + half * 2.0f * static_cast<float>(std::min(time / SECONDS, 1.0)));
      Frame(frameTime);
    }
    Player().FingerUp(0, from + half * 2.0f);
    Frame(frameTime);
  }

  // Where the castle camera shows the corners of a square before the view, about the size of a room.
  static std::vector<Vector2> Picture(std::string_view view) {
    const SceneObject& object = Object(view);
    std::vector<Vector2> corners;
    for (const Vector2& corner : {Vector2(-2, -2), Vector2(2, -2), Vector2(-2, 2), Vector2(2, 2)}) {
      corners.push_back(ScreenPoint(object.Position() + object.Rotation() * Vector3(corner, 6)));
    }
    return corners;
  }

  // Seconds after the finger has lifted, for the magnet to draw the camera in and bring it to rest, and after a finger
  // has come down again to rest on the screen, as on a thing that it drags.
  static constexpr double SETTLING = 4;
  static constexpr double SETTLING_UNDER_FINGER = 0.5;
  // Then it must keep still for that long.
  static constexpr double WATCHING = 0.5;

  std::string _views;

  // Whether the camera comes to rest in the view after a swipe that took it a little way out, at that rate, and stays
  // at rest under a finger that rests on the screen.
  testing::AssertionResult ComesToRest(int index, float share, const std::function<double()>& frameTime) {
    const std::string view = Format("RestView{}", ViewNumber(index));
    const float centre = CastleCamera().GetCurrentCameraPhase()->_pCenterProgress();
    SwipeOut(share, frameTime);
    testing::AssertionResult result = testing::AssertionSuccess();
    for (const bool isFingerDown : {false, true}) {
      if (isFingerDown) Player().FingerDown(0, Display::Area().Center());
      FrameFor(isFingerDown ? SETTLING_UNDER_FINGER : SETTLING, frameTime);
      const float progress = Progress();
      const std::vector<Vector2> picture = Picture(view);
      float mostTurn = 0, mostPixels = 0;
      for (double time = 0; time < WATCHING; time += Time::Delta()) {
        Frame(frameTime);
        mostTurn = std::max(mostTurn, std::abs(Progress() - progress));
        const std::vector<Vector2> now = Picture(view);
        for (size_t corner = 0; corner < now.size(); ++corner) {
          mostPixels = std::max(mostPixels, glm::distance(now[corner], picture[corner]));
        }
      }
      if (result && (mostTurn > 1e-6f || mostPixels > 0.02f || std::abs(progress - centre) > 1e-5f)) {
        result = testing::AssertionFailure()
                 << (isFingerDown ? "under a finger " : "") << "at " << progress << " for a centre at " << centre
                 << ", still moving by " << mostTurn << " of a turn and " << mostPixels << " px";
      }
    }
    Player().FingerUp(0, Display::Area().Center());
    Frame(frameTime);
    return result;
  }
};

// At every steady rate from 15 to 144 frames a second, and at uneven frames from slivers to stalls, a swipe that takes
// the camera a little way out of a view leaves it at rest in the view again within a few seconds, and a finger that
// then rests on the screen leaves it there: still to a millionth of a turn and a fiftieth of a pixel.
TEST_P(CameraRestTest, TheMagnetBringsTheCameraToRestInEveryViewAtAnyRate) {
  StartStory(_views, GetParam());
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  for (const int index : {0, 1}) {
    GoToView(index);
    const float share = HALF_AREAS[ViewNumber(index) % 4] * 0.8f;
    for (int fps = 15; fps <= 144; ++fps) {
      const float towards = fps % 2 ? 1.0f : -1.0f;
      EXPECT_TRUE(ComesToRest(index, towards * share, [fps] { return 1.0 / fps; })) << fps << " fps, view " << index;
    }
    for (int run = 0; run < 20; ++run) {
      const double usual = 1.0 / std::uniform_int_distribution(15, 144)(random);
      const auto uneven = [&] {
        const double kind = std::uniform_real_distribution(0.0, 1.0)(random);
        const auto within = [&](double least, double most) {
          return std::uniform_real_distribution(least, most)(random);
        };
        if (kind < 0.75) return usual * within(0.6, 1.5);
        if (kind < 0.77) return within(1e-6, 1e-3);
        if (kind < 0.93) return within(1.0 / 240, 1.0 / 15);
        if (kind < 0.995) return within(1.0 / 15, 1.0 / 3);
        return within(1.0 / 3, 3);
      };
      EXPECT_TRUE(ComesToRest(index, (run % 2 ? 1.0f : -1.0f) * share, uneven))
          << "uneven frames about " << 1 / usual << " a second, view " << index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachPhase, CameraRestTest,
                         testing::Values(Phase::PHASE_1, Phase::PHASE_2, Phase::PHASE_3, Phase::PHASE_4,
                                         Phase::PHASE_5),
                         [](const testing::TestParamInfo<Phase>& info) { return Format("{}", info.param); });

// The goal lies near the right edge of what the views were made to show: 10.3 to each side of the axis, at the distance
// of the goal, and a toy that nothing asks for near the left one. A window narrower than 16:9 that showed the made
// height would cut them off.
TEST_F(CameraTest, ANarrowWindowShowsWhateverAnswersATouchWholeAndAWideOneTheMadePicture) {
  StartStory(R"([{"name": "Goal", "position": [7, 0, 0], "components": {"BoxCollider": {"size": [2, 2, 2]},
    "PhaseProgressTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "numInteractionsToTrigger": 1}}},
    {"name": "Toy", "position": [-7.5, 0, 0], "components": {"SphereCollider": {"radius": 1},
    "InteractionTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true}}}])");
  const Camera& camera = *CastleCamera()._castleCamera;
  const float madeEdge = 10 * std::tan(30 * Math::DEG_TO_RAD) * 16 / 9;
  for (const auto& [width, height] : {std::pair(720, 1280), std::pair(1080, 2340), std::pair(1024, 1024),
                                      std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
    Engine::Current().SetSize(width, height);
    Step();
    if (width * 9 >= height * 16) {
      EXPECT_EQ(camera.FieldOfView(), 60) << width << "x" << height;
      EXPECT_EQ(camera.LensShift(), Vector2()) << width << "x" << height;
      continue;
    }
    const float margin = 0.02f * std::min(width, height);
    for (const Vector3& corner : {Vector3(6, -1, -1), Vector3(8, 1, 1), Vector3(8, -1, -1), Vector3(6, 1, 1),
                                  Vector3(-8.5f, 0, 0), Vector3(-7.5f, 1, 0), Vector3(-7.5f, -1, 0)}) {
      const Vector2 point = ScreenPoint(corner);
      EXPECT_TRUE(point.x > margin && point.x < width - margin && point.y > margin && point.y < height - margin)
          << width << "x" << height << ": " << corner.x << " is at " << point.x << ", " << point.y;
    }
    // Never wider than the made picture nor lower, and never stretched.
    EXPECT_GE(camera.FieldOfView(), 60) << width << "x" << height;
    EXPECT_LE(ScreenPoint({-madeEdge, 0, 0}).x, 1) << width << "x" << height;
    EXPECT_GE(ScreenPoint({madeEdge, 0, 0}).x, width - 1) << width << "x" << height;
    EXPECT_NEAR(ScreenPoint({7, 1, 0}).y - ScreenPoint({7, 0, 0}).y,
                ScreenPoint({8, 0, 0}).x - ScreenPoint({7, 0, 0}).x, 0.5f);
  }
}

// A goal low in the middle, where the phase dots are, and a toy high at the right, under the settings button: together
// too high for the room that the buttons and the dots want, even in the made picture. The picture goes from shape to
// shape of window without a jump, and just short of 16:9 it is already the made one, where they are whole.
TEST_F(CameraTest, ThePictureChangesSmoothlyWithTheShapeOfTheWindowIntoTheMadeOne) {
  StartStory(R"([{"name": "Goal", "position": [-1, -4.3, 0], "components": {"BoxCollider": {"size": [2, 1, 1]},
    "PhaseProgressTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "numInteractionsToTrigger": 1}}},
    {"name": "Toy", "position": [8.5, 4.3, 0], "components": {"SphereCollider": {"radius": 0.6},
    "InteractionTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true}}}])");
  const Camera& camera = *CastleCamera()._castleCamera;
  constexpr int HEIGHT = 1000;
  // In shares of the screen, where it shows the goal and the toy.
  const auto places = [] {
    const Vector2 screen = Display::Area().Size();
    return std::pair(ScreenPoint("Goal") / screen, ScreenPoint("Toy") / screen);
  };
  std::optional<std::pair<Vector2, Vector2>> last;
  for (int width = HEIGHT * 9 / 21; width <= HEIGHT * 32 / 9; width += 5) {
    Engine::Current().SetSize(width, HEIGHT);
    Step();
    const auto now = places();
    if (last) {
      EXPECT_LT(glm::length(now.first - last->first), 0.01f) << width << "x" << HEIGHT;
      EXPECT_LT(glm::length(now.second - last->second), 0.01f) << width << "x" << HEIGHT;
    }
    last = now;
    if (width * 9 >= HEIGHT * 16) continue;
    const float margin = 0.02f;
    for (const Vector2& place : {now.first, now.second}) {
      EXPECT_TRUE(place.x > margin && place.x < 1 - margin && place.y > margin && place.y < 1 - margin)
          << width << "x" << HEIGHT << ": at " << place.x << ", " << place.y;
    }
  }
  Engine::Current().SetSize(HEIGHT * 16 / 9, HEIGHT);
  Step();
  EXPECT_NEAR(camera.FieldOfView(), 60, 0.2f);
  EXPECT_THAT(camera.LensShift(), IsNear(Vector2(), 0.005f));
}

// A ball 45 degrees to the right, which is seen 20.7 degrees either side of its middle across, and as high as one
// ahead.
TEST(CameraFramingTest, ABallIsSeenByItsOutline) {
  const auto ahead = CameraFraming::TangentsOf(Math::ZERO, Math::IDENTITY, {0, 0, 2}, 1);
  ASSERT_TRUE(ahead);
  EXPECT_THAT(ahead->first, IsNear(Vector2(-1 / std::sqrt(3.0f))));
  EXPECT_THAT(ahead->second, IsNear(Vector2(1 / std::sqrt(3.0f))));
  const auto aside = CameraFraming::TangentsOf(Math::ZERO, Math::IDENTITY, {2, 0, 2}, 1);
  ASSERT_TRUE(aside);
  EXPECT_NEAR(aside->first.x, (4 - std::sqrt(7.0f)) / 3, 1e-5);
  EXPECT_NEAR(aside->second.x, (4 + std::sqrt(7.0f)) / 3, 1e-5);
  EXPECT_NEAR(aside->second.y, 1 / std::sqrt(3.0f), 1e-5);
  EXPECT_THAT(CameraFraming::TangentsOf(Math::ZERO, Math::IDENTITY, {2, 0, 2}, 0)->second, IsNear(Vector2(1, 0)));
  EXPECT_FALSE(CameraFraming::TangentsOf(Math::ZERO, Math::IDENTITY, {0, 0, 1}, 1.5f));
}

// A box is clear of the corner buttons and the phase dots unless it reaches into them, and its edges may meet theirs.
// A picture 1000 units wide and 600 high, as the widgets count, has buttons 150 down from its top in corners 150 wide,
// and dots 80 up from its bottom, 300 wide in the middle; the same picture off its middle and at a smaller scale, as
// tangents are, gives the same answers.
TEST(OverlayCoversTest, ABoxIsClearUnlessItReachesUnderAButtonOrOntoTheDots) {
  struct Case {
    Vector2 least, most;
    bool isClear;
    const char* where;
  };
  const Case cases[] = {
      {{400, 200}, {600, 400}, true, "in the middle"},
      {{400, 480}, {600, 600}, true, "at the top between the corners"},
      {{100, 0}, {300, 60}, true, "at the bottom beside the dots"},
      {{860, 460}, {900, 500}, false, "under the right buttons"},
      {{100, 500}, {140, 550}, false, "under the left buttons"},
      {{140, 300}, {860, 451}, false, "reaching up under both"},
      {{480, 20}, {520, 60}, false, "on the dots"},
      {{300, 40}, {351, 100}, false, "reaching onto the dots' left end"},
      {{0, 0}, {1000, 600}, false, "the whole picture"},
      {{100, 400}, {140, 450}, true, "its top at the buttons' bottom"},
      {{150, 500}, {300, 550}, true, "its left at the left buttons' right"},
      {{700, 500}, {850, 550}, true, "its right at the right buttons' left"},
      {{480, 80}, {520, 120}, true, "its bottom at the dots' top"},
      {{200, 20}, {350, 60}, true, "its right at the dots' left end"},
      {{650, 20}, {800, 60}, true, "its left at the dots' right end"},
  };
  const Vector2 middle{500, 300};
  const Vector2 shifted{-0.25f, 0.125f};
  const float scale = 1.0f / 512;  // exact, so that the edges meet exactly
  for (const Case& each : cases) {
    EXPECT_EQ(OverlayCovers(middle, middle, Vector2(1)).IsClear(each.least, each.most), each.isClear) << each.where;
    const OverlayCovers smaller(shifted, middle * scale, Vector2(scale));
    EXPECT_EQ(smaller.IsClear(shifted + (each.least - middle) * scale, shifted + (each.most - middle) * scale),
              each.isClear)
        << each.where << ", off the middle and smaller";
  }
}

// From the front an upright window shows the castle's parts as wide as it can, less its side margins, and cuts the
// shore that lies round them: each part as it is, for the box round both would reach further at its corners; at a turn
// of the phase the picture is at once the new phase's, with the room that it enters, and stays so.
TEST_F(CameraTest, UprightTheFrontShowsTheCastleAsWideAsItCanAndTheRoomOfThePhase) {
  cameraFields = R"("castle": ["/Castle/West", "/Castle/East"], "frontRooms": [["PHASE_2", "/Wing"]])";
  StartStory(R"([{"name": "Castle", "children": [
    {"name": "West", "position": [3, 3, -4], "components": {"MeshRenderer": {}}},
    {"name": "East", "position": [17, -3, -16], "components": {"MeshRenderer": {}}},
    {"name": "Shore", "position": [-7, -6, -10], "components": {"MeshRenderer": {}}}]},
    {"name": "Wing", "position": [21, 0, -10], "components": {"MeshRenderer": {}}}])");
  for (const auto& [width, height] : {std::pair(720, 1280), std::pair(1080, 2340)}) {
    Engine::Current().SetSize(width, height);
    GoToFront();
    Step();
    const std::string shape = Format("{}x{}", width, height);
    const float margin = 0.03f * static_cast<float>(width);
    EXPECT_NEAR(ScreenPoint("Castle/West").x, margin, 1) << shape;
    EXPECT_NEAR(ScreenPoint("Castle/East").x, static_cast<float>(width) - margin, 1) << shape;
    EXPECT_LT(ScreenPoint("Castle/Shore").x, 0) << shape;
    EXPECT_GT(ScreenPoint("Wing").x, static_cast<float>(width)) << shape;

    Phases().ChangePhase(Phase::PHASE_2);
    const Vector2 wing = ScreenPoint("Wing"), west = ScreenPoint("Castle/West");
    EXPECT_NEAR(west.x, margin, 1) << shape;
    EXPECT_NEAR(wing.x, static_cast<float>(width) - margin, 1) << shape;
    StepFor(2);
    EXPECT_THAT(ScreenPoint("Wing"), IsNear(wing, 0.5f)) << shape;
    EXPECT_THAT(ScreenPoint("Castle/West"), IsNear(west, 0.5f)) << shape;
    Phases().ChangePhase(Phase::PHASE_1);
  }
}

// A princess asleep in the view, whose head rises and falls by a twentieth of a metre every three seconds, high above a
// toy low in the middle: together, with room for the bubble over her head, too high for the made picture of a window
// between upright and 16:9. Once her head has risen and fallen, the picture holds still while she breathes on, as
// nothing leaves it; when she gets up and walks off to the side, it follows her.
TEST_F(CameraTest, APictureHoldsStillWhileNothingLeavesIt) {
  StartStory(R"([{"name": "Toy", "position": [-1, -4.6, 0], "components": {"SphereCollider": {"radius": 0.8},
    "InteractionTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true}}},
    {"name": "Sleeper", "position": [2, 3, 0], "components": {"Princess": {"doIgnoreOutfitAndWig": true,
      "hairAttachmentPoint": "Head"}, "Animator": {"clips": [{"name": "Breathe", "loops": true, "tracks": [
        ["Head", "position", [[0, [0, 0, 0]], [1.5, [0.01, 0.05, 0]], [3, [0, 0, 0]]]]]}]}},
     "children": [{"name": "Head", "layer": "Phase1"}]}])");
  const Camera& camera = *CastleCamera()._castleCamera;
  for (const auto& [width, height] : {std::pair(2989, 2372), std::pair(1080, 2340)}) {
    Engine::Current().SetSize(width, height);
    StepFor(3.5);
    float least = camera.FieldOfView(), most = least;
    Vector2 shift = camera.LensShift(), leastShift = shift, mostShift = shift;
    for (double time = 0; time < 6; time += Time::Delta()) {
      Step();
      least = std::min(least, camera.FieldOfView());
      most = std::max(most, camera.FieldOfView());
      leastShift = glm::min(leastShift, camera.LensShift());
      mostShift = glm::max(mostShift, camera.LensShift());
    }
    const std::string shape = Format("{}x{}", width, height);
    EXPECT_LT(most - least, 1e-4f) << shape << ": from " << least << " to " << most << " degrees";
    EXPECT_THAT(mostShift, IsNear(leastShift, 1e-5f)) << shape;
  }

  // Up, and off to the side where the picture had no room for her and the bubble.
  const float shown = camera.FieldOfView();
  Object("Sleeper").SetPosition({-7, 3.5f, 0});
  StepFor(2);
  EXPECT_GT(camera.FieldOfView(), shown + 1);
  EXPECT_GT(ScreenPoint("Sleeper/Head").x, 0);
}

// Upright, the bubble over a head at the right reaches past it, and the picture makes room for it there. Once the
// bubble goes over to a head at the left, whose bubble reaches less far than the first head lies, the picture gives up
// that room: both heads stay in it, as far from either side.
TEST_F(CameraTest, ABubbleThatGoesOverToAnotherHeadLeavesTheRoomOfTheFirst) {
  StartStory(R"([{"name": "Left", "position": [-3, 0, 0]}, {"name": "Right", "position": [3, 0, 0]}])");
  constexpr float WIDTH = 1080;
  Engine::Current().SetSize(static_cast<int>(WIDTH), 2340);
  Overlay().Bubble().SetTargetOverride(Object("Right"));
  StepFor(1);
  EXPECT_LT(ScreenPoint("Right").x, WIDTH / 2);
  Overlay().Bubble().SetTargetOverride(Object("Left"));
  StepFor(1);
  EXPECT_GT(ScreenPoint("Left").x, 0);
  EXPECT_NEAR(ScreenPoint("Left").x, WIDTH - ScreenPoint("Right").x, 0.02f * WIDTH);
}

TEST_F(CameraTest, WhatOnlyANarrowWindowSeesComesAndGoesWithTheShapeOfTheWindow) {
  StartStory(R"([{"name": "Room", "components": {"NarrowWindowScenery": {"objects": ["Ceiling"]}},
    "children": [{"name": "Ceiling"}]}])");
  for (const auto& [width, height, isShown] : {std::tuple(1280, 720, false), std::tuple(720, 1280, true),
                                               std::tuple(1024, 768, true), std::tuple(2520, 1080, false)}) {
    Engine::Current().SetSize(width, height);
    Step();
    EXPECT_EQ(IsShown("Room/Ceiling"), isShown) << width << "x" << height;
  }
}

// The front's own scenery is for the ring: a room's view shows the room's scenery alone.
TEST_F(CameraTest, TheFrontsSceneryShowsOnlyFromTheRingAndARoomsAlsoInItsView) {
  StartStory(R"([{"name": "Room", "components": {"NarrowWindowScenery": {"objects": ["Ceiling"]}},
      "children": [{"name": "Ceiling"}]},
    {"name": "Front", "components": {"NarrowWindowScenery": {"objects": ["Sky"], "isSeenFromTheRing": true}},
      "children": [{"name": "Sky"}]}])");
  Engine::Current().SetSize(720, 1280);
  Step();
  EXPECT_TRUE(IsShown("Room/Ceiling"));
  EXPECT_FALSE(IsShown("Front/Sky"));
  GoToFront();
  Step(2);
  EXPECT_TRUE(IsShown("Room/Ceiling"));
  EXPECT_TRUE(IsShown("Front/Sky"));
  Engine::Current().SetSize(1280, 720);
  Step();
  EXPECT_FALSE(IsShown("Front/Sky"));
}

// A piece of scenery is drawn by its two ends; each shows only while it is whole in the window, or a cloud at least
// half of it, and clear of the corner buttons and the phase dots, wherever it is, and never in a wide window.
TEST_F(CameraTest, APieceOfSceneryShowsOnlyWholeAndClearOfTheButtonsAndTheDots) {
  const auto piece = [](std::string_view name) {
    return Format(R"({{"name": "{}", "children": [{{"name": "A", "components": {{"MeshRenderer": {{}}}}}},
      {{"name": "B", "components": {{"MeshRenderer": {{}}}}}}]}})",
                  name);
  };
  StartStory(Format(R"([{{"name": "Front", "components": {{"NarrowWindowScenery": {{"objects": ["Sky"],
      "pieces": ["Sky/Pieces"], "halfPieces": ["Sky/Clouds"], "isSeenFromTheRing": true}}}},
    "children": [{{"name": "Sky", "children": [{{"name": "Pieces", "children": [{}, {}, {}, {}, {}]}},
      {{"name": "Clouds", "children": [{}, {}, {}]}}]}}]}}])",
                    piece("Whole"), piece("Cut"), piece("OnTheDots"), piece("ByAButton"), piece("Beside"),
                    piece("HalfCloud"), piece("Sliver"), piece("CloudByAButton")));
  // Where each piece's ends lie, in shares of the window from its bottom left.
  const std::tuple<std::string_view, Vector2, Vector2, bool> pieces[] = {
      {"Whole", {0.3f, 0.4f}, {0.7f, 0.6f}, true},          {"Cut", {0.85f, 0.5f}, {1.05f, 0.55f}, false},
      {"OnTheDots", {0.45f, 0.01f}, {0.55f, 0.03f}, false}, {"ByAButton", {0.9f, 0.97f}, {0.95f, 0.99f}, false},
      {"Beside", {1.1f, 0.5f}, {1.2f, 0.6f}, false},        {"HalfCloud", {0.4f, 0.9f}, {0.6f, 1.05f}, true},
      {"Sliver", {0.4f, 0.97f}, {0.6f, 1.2f}, false},       {"CloudByAButton", {0.02f, 0.9f}, {0.1f, 1.02f}, false}};
  for (const auto& [width, height] : {std::pair(720, 1280), std::pair(1024, 768), std::pair(1280, 800)}) {
    Engine::Current().SetSize(width, height);
    GoToFront();
    Step(2);
    const Camera& camera = *CastleCamera()._castleCamera;
    for (const auto& [name, from, to, isShown] : pieces) {
      Object(Format("{}/A", name)).SetPosition(camera.ViewportToWorldPoint({from, 10}));
      Object(Format("{}/B", name)).SetPosition(camera.ViewportToWorldPoint({to, 10}));
    }
    Step();
    for (const auto& [name, from, to, isShown] : pieces) {
      EXPECT_EQ(IsShown(name), isShown) << name << " at " << width << "x" << height;
    }
  }
  Engine::Current().SetSize(1280, 720);
  Step();
  EXPECT_FALSE(IsShown("Front/Sky"));

  // The shipped outdoor rooms' own sky, in their views and from the front: of each piece of balloons, kites or sky
  // lanterns that shows, all lies in the window, of each of clouds at least half, and none is by the corner buttons or
  // the dots.
  options.contentFolder.clear();
  Restart();
  ASSERT_TRUE(SceneLoad::Now("startup", LoadMode::SINGLE));
  ASSERT_TRUE(StepUntil([] { return Location() == "Splash"; }, 5));
  StepFor(1);
  PressButton("Play");
  // The stable's sky has clouds alone.
  const std::tuple<Phase, std::string_view, bool> rooms[] = {
      {Phase::PHASE_3, "Stable", false}, {Phase::PHASE_4, "Garden", true}, {Phase::PHASE_5, "Pond", true}};
  for (const auto& [phase, room, hasWholes] : rooms) {
    GoToPhase(phase);
    const auto heldBy = [&](std::string_view holder) {
      const Handle<SceneObject> found = Object(room).Find(holder);
      return found ? std::vector<SceneObject*>(found->Children().begin(), found->Children().end())
                   : std::vector<SceneObject*>{};
    };
    const std::vector<SceneObject*> whole = heldBy("UprightPieces"), halves = heldBy("UprightClouds");
    EXPECT_EQ(whole.empty(), !hasWholes) << room;
    EXPECT_FALSE(halves.empty()) << room;
    for (const auto& [width, height] : {std::pair(1280, 800), std::pair(768, 1024), std::pair(1080, 2340)}) {
      for (const bool isFromTheFront : {false, true}) {
        Engine::Current().SetSize(width, height);
        if (isFromTheFront) {
          CastleCamera().SetPositionToFrontOfCastle(phase);
        } else {
          GoToView();
        }
        Step(2);
        const Camera& camera = *CastleCamera()._castleCamera;
        const OverlayCovers covers(Vector2(0.5f), Vector2(0.5f), 1.0f / WidgetRoot::ScreenSize());
        int shown = 0;
        for (const auto& [pieces, mayBeCut] : {std::pair(&whole, 0.0f), std::pair(&halves, 0.5f)}) {
          for (SceneObject* piece : *pieces) {
            if (!piece->IsActive()) continue;
            ++shown;
            // In shares of the window, from its bottom left.
            Vector2 least{1}, most{0};
            for (const Handle<Renderer>& renderer : piece->GetComponentsInChildren<Renderer>()) {
              const Vector3 low = renderer->WorldBounds().Min(), high = renderer->WorldBounds().Max();
              for (int end = 0; end < 8; ++end) {
                const Vector2 point(camera.WorldToViewportPoint(
                    {end & 1 ? high.x : low.x, end & 2 ? high.y : low.y, end & 4 ? high.z : low.z}));
                least = glm::min(least, point);
                most = glm::max(most, point);
              }
            }
            const std::string where =
                Format("{}/{} at {}x{}{}", room, piece->Name(), width, height, isFromTheFront ? " from the front" : "");
            const Vector2 cut = (most - least) * mayBeCut;
            EXPECT_TRUE(least.x + cut.x >= 0 && least.y + cut.y >= 0 && most.x - cut.x <= 1 && most.y - cut.y <= 1)
                << where << " is cut by the window's edge";
            EXPECT_TRUE(covers.IsClear(least, most)) << where << " is by a button or on the dots";
          }
        }
        if (height > 2 * width && !isFromTheFront) {
          EXPECT_GT(shown, 0) << room << " has a bare sky";
        }
      }
    }
  }
}

// The shipped game upright: the splash screen, before the story starts, shows the front's sky and sea by day alone,
// and the stable's view none of them, such as the sun in its corner.
TEST_F(CameraTest, TheShippedFrontShowsTheDayAloneBeforeTheStoryAndNothingInARoomsView) {
  options.contentFolder.clear();
  Restart();
  Engine::Current().SetSize(1080, 2340);
  ASSERT_TRUE(SceneLoad::Now("startup", LoadMode::SINGLE));
  ASSERT_TRUE(StepUntil([] { return Location() == "Splash"; }, 5));
  StepFor(1);
  EXPECT_TRUE(IsShown("Front/FrontDay/AboveDay"));
  EXPECT_FALSE(Object("Front/FrontEvening").IsActiveSelf());

  PressButton("Play");
  GoToPhase(Phase::PHASE_3);
  ASSERT_TRUE(CastleCamera().IsInPhaseArea());
  EXPECT_TRUE(IsShown("Stable/Upright"));
  EXPECT_FALSE(Object("Front/FrontDay/AboveDay").IsActiveSelf());
  EXPECT_FALSE(Object("Front/FrontDay/BelowDay").IsActiveSelf());
}

TEST_F(CameraTest, AFingerOnAnObjectDoesNotMoveIt) {
  StartStory(R"([{"name": "Wall", "components": {"BoxCollider": {"size": [50, 50, 1]},
    "InteractiveObject": {"interactiveInPhases": ["ANY"], "isStoryObject": true}}}])");
  Swipe(0.5f, 30);
  EXPECT_NEAR(Progress(), VIEW_PROGRESS, 1e-4);
}

TEST_F(CameraTest, ASwingTakesItsTimeIgnoresAnotherAndOnlyThenGivesMovementBack) {
  StartStory();
  GoToFront();
  CastleCamera().TransitionToCameraPhasePoisition(0, false, false);
  StepFor(1);
  CastleCamera().TransitionToCameraPhasePoisition(1, false, false);
  CastleCamera().EnableUserMovement();
  StepFor(VIEW_PROGRESS * 15 - 1.1);
  EXPECT_TRUE(CastleCamera()._pIsTransitioning());
  EXPECT_FALSE(CastleCamera().IsUserMovementEnabled());
  StepFor(0.2);
  EXPECT_FALSE(CastleCamera()._pIsTransitioning());
  EXPECT_TRUE(CastleCamera().IsUserMovementEnabled());
  EXPECT_THAT(Eye(), IsNear(Object("View0").Position(), 0.01f));

  EXPECT_THROW(CastleCamera().TransitionToCameraPhasePoisition(2, false, true), Error);
  EXPECT_THROW(CastleCamera().TransitionToCameraPhasePoisition(-1, true, true), Error);
  EXPECT_TRUE(CastleCamera().IsAtPosition(Phase::PHASE_1, 0));
}

TEST_F(CameraTest, APageCurlJumpsReportsItsArrivalAndKeepsThePromiseOfASwingThatItCutsShort) {
  StartStory();
  CastleCamera().TransitionToCameraPhasePoisition(1, false, true);
  Step(5);
  std::vector<int> arrivals;
  CameraManager::_OnCameraReachedCenterOfPhasePosition->Add([&](Phase, int index) { arrivals.push_back(index); });
  CastleCamera().TransitionToCameraPhasePoisition(1, true, true);
  Step(5);
  EXPECT_THAT(Eye(), IsNear(Object("View1").Position(), 0.01f));
  EXPECT_THAT(arrivals, ElementsAre(1));
  EXPECT_THAT(TakeSounds(), ElementsAre("Turning Page"));
  EXPECT_TRUE(CastleCamera()._pIsTransitioning());
  EXPECT_TRUE(CastleCamera().IsUserMovementEnabled());
}

TEST_F(CameraTest, EachPhaseBeginsAtTheFrontWithItsLayersAndTheFirstWithADream) {
  StartStory();
  Phases().MoveToNextPhase();
  EXPECT_EQ(Progress(), 0);
  EXPECT_EQ(CastleCamera()._castleCamera->CullingMask(), LayerMask::Of(0) | LayerMask::Of(Layers::Find("Phase2")));
  Phases().MoveToPhase(1);
  EXPECT_THAT(TakeSounds(), ElementsAre("Turning Page", "Dream Transition"));
}

TEST_F(CameraTest, AWeakDeviceFadesThroughWhiteAndMovesAtTheMidpoint) {
  Host::Current().device.graphicsDevice = "PowerVR SGX 543";
  StartStory();
  CastleCamera().TransitionToCameraPhasePoisition(1, true, true);
  StepFor(0.4);
  EXPECT_TRUE(Get<Camera>("Transition Camera").IsRunning());
  EXPECT_TRUE(CastleCamera().IsAtPosition(Phase::PHASE_1, 0));
  StepFor(0.2);
  EXPECT_TRUE(CastleCamera()._castleCamera->IsRunning());
  EXPECT_TRUE(CastleCamera().IsAtPosition(Phase::PHASE_1, 1));
  EXPECT_FALSE(CastleCamera().IsUserMovementEnabled());
  StepFor(0.5);
  EXPECT_TRUE(CastleCamera().IsUserMovementEnabled());
}

}  // namespace
