/*
 * Feeds mouse and finger positions to a tracker, a frame at a time, and checks the direction it
 * returns and the order of its start and end callbacks. The callbacks write into one string, so
 * that a missing, extra or misplaced call shows.
 */
#include "presentation/input/planar_tracker.h"

#include "support/run_test.h"

namespace {

constexpr Rect AREA{100, 100, 200, 200};

class PlanarTrackerTest : public RunTest {
 protected:
  PlanarTrackerTest() {
    tracker.onInputStartedCallback = [this] { calls += "start "; };
    tracker.onInputEndedCallback = [this] { calls += "end "; };
  }

  // The step comes before the update, so that the tracker sees the new position as this frame's
  // input.
  Vector2 MouseAt(Vector2 point) {
    Player().MouseMove(point);
    Step();
    return tracker.update(AREA);
  }

  Vector2 TrackTouches() {
    Step();
    return tracker.trackTouches(AREA);
  }

  PlanarTracker tracker;
  std::string calls;
};

TEST_F(PlanarTrackerTest, AMouseDragCountsYFromTheTop) {
  tracker.doRequireMouseDown = true;
  MouseAt({150, 150});
  EXPECT_EQ(tracker.inputID(), -1);

  Player().MouseButton(0, true);
  EXPECT_EQ(MouseAt({150, 150}), Vector2());
  EXPECT_EQ(tracker.startPos(), Vector2(150, options.height - 150));
  // The drag of (30, 40) is 50 long, which gives 0.6 and 0.8; y changes sign because the tracker
  // counts it from the other edge.
  EXPECT_THAT(MouseAt({180, 190}), IsNear(Vector2(0.6f, -0.8f)));
  // The difference is start minus current, hence the opposite signs.
  EXPECT_EQ(tracker.currentDiff(), Vector2(-30, 40));
  tracker.doReturnFrameRelativeValue = true;
  EXPECT_LT(MouseAt({180, 200}).y, 0);

  Player().MouseButton(0, false);
  EXPECT_EQ(MouseAt({190, 200}), Vector2());
  EXPECT_EQ(calls, "start end ");
  EXPECT_EQ(tracker.currentDiff(), Vector2());
}

TEST_F(PlanarTrackerTest, ADragMayLeaveTheAreaOnlyIfAllowedButNeverStartsOutside) {
  MouseAt({150, 150});
  MouseAt({400, 150});
  EXPECT_EQ(calls, "start end ");

  tracker.doStopIfInputExitsArea = false;
  MouseAt({400, 150});
  EXPECT_FALSE(tracker.isTracking());
  MouseAt({150, 150});
  EXPECT_EQ(MouseAt({400, 150}), Vector2(1, 0));
}

TEST_F(PlanarTrackerTest, TheFirstFingerInsideIsFollowedUntilItLifts) {
  tracker.doReturnFrameRelativeValue = true;
  Player().FingerDown(7, {10, 10});
  Player().FingerDown(8, {150, 150});
  EXPECT_EQ(TrackTouches(), Vector2());
  // The ID is the finger's place among the touches, not the 8 it was pressed with.
  EXPECT_EQ(tracker.inputID(), 1);

  Player().FingerMove(7, {120, 120});
  Player().FingerMove(8, {150, 170});
  // Finger 7 is inside by now but is not followed. Unlike with the mouse, y keeps its sign here.
  EXPECT_EQ(TrackTouches(), Vector2(0, 20));
  tracker.doNormaliseValues = true;
  Player().FingerMove(8, {190, 170});
  EXPECT_EQ(TrackTouches(), Vector2(1, 0));

  Player().FingerUp(8, {190, 170});
  TrackTouches();
  TrackTouches();
  EXPECT_EQ(calls, "start end ");

  TrackTouches();
  tracker.stopTracking();
  TrackTouches();
  // The finger still down is picked up next. stopTracking calls no end callback, hence two starts
  // in a row.
  EXPECT_EQ(calls, "start end start start ");
  EXPECT_EQ(tracker.startPos(), Vector2(120, 120));
}

}  // namespace
