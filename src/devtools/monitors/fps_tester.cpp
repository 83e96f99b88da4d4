/*
 * Adds at most one copy per interval of real time, as a child of its own object, and pauses while
 * the monitor reports a low rate. That includes the time before the monitor's first bar, when the
 * rate reads 0.
 */
#include "devtools/monitors/fps_tester.h"

#include "devtools/drawing/gizmos_plus.h"
#include "devtools/monitors/frame_rate_monitor.h"
#include "platform/geometry/random.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace {

constexpr int LOWEST_FRAME_RATE = 8;

}  // namespace

void FPSTester::Tick() {
  if (FrameRateMonitor::Instance()->CurrentFrameRate() < LOWEST_FRAME_RATE) return;
  const int interval = Math::FloorToInt(Time::RealNow() / spawnInterval);
  // Missed intervals are not made up for. With 0.5 s intervals, a recovery at 5.2 s falls in
  // interval 10 and adds one copy, however long the pause was.
  if (lastSpawn >= interval) return;
  ++numSpawns;
  lastSpawn = interval;
  Instantiate(*prefab, RandomSpawnPoint(), Math::IDENTITY).SetParent(Owner());
}

void FPSTester::OnDrawGizmos() {
  if (!topRightBackSpawnPos || !bottomLeftFrontSpawnPos) return;
  const Bounds box = Bounds::FromCorners(bottomLeftFrontSpawnPos->Position(), topRightBackSpawnPos->Position());
  GizmosPlus::DrawBoundingBox(Math::ZERO, Math::IDENTITY, box);
}

Vector3 FPSTester::RandomSpawnPoint() const {
  const Vector3 from = bottomLeftFrontSpawnPos->Position();
  const Vector3 fractions{Random::Float(), Random::Float(), Random::Float()};
  return from + fractions * (topRightBackSpawnPos->Position() - from);
}
