/*
 * Loads particle systems from short JSON scenes, moves them on in time and checks how many
 * particles live, where they are and which vertices they draw. Load builds a scene with one effect
 * and remembers its object, and Draw lets the system fill a draw list that the fixture reuses.
 * Some tests call Advance for exact amounts of time, others step the whole run.
 */
#include "platform/particles/particle_system.h"

#include "platform/geometry/random.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

class ParticleSystemTest : public RunTest {
 protected:
  // The object of the case before goes first, so that the name finds the new one. Doubled braces
  // are literal ones, the single pair takes the fields. The returned reference lasts until the
  // next Load destroys its object.
  ParticleSystem& Load(std::string_view fields) {
    if (_effect) _effect->DestroyNow();
    LoadScene(Format(R"([{{"name": "Effect", "components": {{"ParticleSystem": {{{}}}}}}}])", fields));
    _effect = Scene::FindObject("Effect");
    return Get<ParticleSystem>("Effect");
  }

  // As a camera at the origin sees it.
  std::span<const BatchVertex> Draw(ParticleSystem& system) {
    if (!_camera) _camera = Add<Camera>();
    _list.Begin(_camera.Get());
    system.Draw(_list);
    return _list.Vertices();
  }

  Handle<SceneObject> _effect;
  Handle<Camera> _camera;
  DrawList _list;
};

TEST_F(ParticleSystemTest, EmitsByRateAndInBurstsWhateverTheStep) {
  // Without looping a system emits for one second of the 2.25, so a rate of 10.5 gives 10 whole
  // particles. Looping, a rate of 10 gives 22, and the bursts come at 0, 1 and 2 and at 0.5 and
  // 1.5, which makes 3 * 5 + 2 * 2 = 19.
  const std::pair<std::string, size_t> cases[] = {
      {R"("rate": 10.5)", 10},
      {R"("rate": 10, "loops": true)", 22},
      {R"("bursts": [[0, 5], [0.5, 2]])", 7},
      {R"("bursts": [[0, 5], [0.5, 2]], "loops": true)", 19},
      {R"("bursts": [[0, 2000000000]], "maxParticles": 30)", 30},
      {R"("rate": 10, "playsWhenEnabled": false)", 0},
  };
  for (const auto& [fields, count] : cases) {
    for (const int steps : {1, 135}) {
      // A lifetime of 9 outlasts the test, so the count is of everything emitted.
      ParticleSystem& system = Load(fields + R"(, "lifetime": 9)");
      for (int i = 0; i < steps; ++i) system.Advance(2.25f / static_cast<float>(steps));
      EXPECT_EQ(system.Particles().size(), count) << fields;
    }
  }
}

TEST_F(ParticleSystemTest, ShapesAndRangesHoldTheirParticles) {
  using Check = bool (*)(Vector3 place, Vector3 way);
  const std::pair<std::string, Check> cases[] = {
      {"SPHERE", [](Vector3 place, Vector3 way) { return glm::length(place) <= 2 && Math::Angle(place, way) < 1; }},
      {"CONE", [](Vector3 place, Vector3 way) { return place.y == 0 && Math::Angle(way, Math::UP) <= 25.1f; }},
      {"RING", [](Vector3 place, Vector3) { return place.z == 0 && std::abs(glm::length(place) - 2) < 1e-4f; }},
      {"BOX",
       [](Vector3 place, Vector3) {
         return Bounds{{}, Vector3(0.5f)}.Contains(place);
       }},
  };
  for (const auto& [shape, check] : cases) {
    ParticleSystem& system = Load(Format(R"("shape": "{}", "radius": 2, "bursts": [[0, 100]], "size": [1, 2])", shape));
    Step();
    EXPECT_TRUE(std::ranges::all_of(system.Particles(), [&](const Particle& p) {
      return check(p.position, p.velocity);
    })) << shape;
    // Among 100 particles both ends of the range should nearly be reached: the smallest is at most
    // 1.1, the largest at least 1.9.
    const auto [smallest, largest] = std::ranges::minmax(system.Particles(), {}, &Particle::size);
    EXPECT_NEAR(smallest.size, 1.05f, 0.05f);
    EXPECT_NEAR(largest.size, 1.95f, 0.05f);
  }
}

TEST_F(ParticleSystemTest, HandEmittedParticlesFallSlowSpinAndDieAsTheyAreAdvanced) {
  ParticleSystem& system = Load(R"("playsWhenEnabled": false, "gravity": 2)");
  // Stops the run's own clock, so that the ten steps below leave the particle alone and only
  // Advance ages it.
  Time::SetScale(0);
  EXPECT_FALSE(system.IsAlive());
  system.Emit({.velocity = {4, 0, 0}, .angularVelocity = 90, .startLifetime = 2.5f, .remainingLifetime = 2.5f});
  Step(10);
  system.Advance(1);
  // After one second under gravity 2 it has fallen 2 / 2 = 1 and flown 4 along x.
  EXPECT_THAT(system.Particles()[0].position, IsNear(Vector3(4, -1, 0), 0.06f));
  EXPECT_NEAR(system.Particles()[0].rotation, 90, 1e-3f);
  system.drag = 1;
  system.Advance(1);
  EXPECT_NEAR(system.Particles()[0].velocity.x, 4 / std::numbers::e, 1e-3f);
  EXPECT_TRUE(system.IsAlive());
  system.Advance(1);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, AnEffectRemovesItselfWhenItsLastSystemIsDone) {
  LoadScene(R"([{"name": "Puff", "components": {"ParticleSystem": {"bursts": [[0, 3]], "removesWhenDone": true}},
                 "children": [{"name": "Smoke", "components": {"ParticleSystem": {"rate": 20, "loops": true}}}]}])");
  const Handle<ParticleSystem> puff = Get<ParticleSystem>("Puff");
  StepFor(3);
  ASSERT_TRUE(puff);
  // Stop has to reach the looping smoke as well, or the effect would never be done.
  puff->Stop();
  StepFor(0.8);
  EXPECT_TRUE(puff) << "the smoke lives out its time";
  StepFor(0.3);
  EXPECT_FALSE(puff);
}

TEST_F(ParticleSystemTest, DrawsByAgeInTheWorldOrAlongWithItsObject) {
  for (const bool isInWorld : {true, false}) {
    ParticleSystem& system = Load(R"("bursts": [[0, 1]], "speed": 0, "size": 1, "startColor": "#FF8000",
      "sizeOverLife": [[0, 1], [1, 3]], "colorOverLife": [[0, "#FFFFFF"], [0.5, "#FFFFFF40"]])");
    system.isInWorldSpace = isInWorld;
    _effect->SetPosition({0, 0, 10});
    _effect->SetLocalScale(Vector3(2));
    // The short first step lets the particle out at the old position, the second brings it to
    // about half its life. Its size of 1 is doubled by the curve and again by the object's scale,
    // so the square is 4 across and its corner 2 from the middle.
    system.Advance(0.01f);
    system.Advance(0.5f);
    _effect->SetPosition({1, 0, 10});

    const std::span<const BatchVertex> corners = Draw(system);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_THAT(corners[2].position, IsNear(Vector3(isInWorld ? 2 : 3, 2, 10)));
    EXPECT_EQ(corners[2].uv, Vector2(1, 1));
    EXPECT_EQ(corners[2].color, (Pixel{255, 128, 0, 64}));

    _effect->SetActive(false);
    EXPECT_TRUE(Draw(system).empty());
  }
}

TEST_F(ParticleSystemTest, NeitherAllocatesNorDrawsOnTheGamesRandomNumbers) {
  Random::Seed(5);
  const float expected = Random::Float();
  Random::Seed(5);
  ParticleSystem& system = Load(R"("rate": 500, "loops": true, "maxParticles": 50, "lifetime": [0.2, 1],
                                   "tumbles": true, "sway": 1, "palette": ["#FF0000", "#00FF00"])");
  _effect->SetPosition({0, 0, 10});
  const auto run = [&] {
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      Draw(system);
    }
  };
  // The first run adds the camera and lets the buffers grow, so only the second is counted.
  run();
  EXPECT_EQ(CountAllocations(run), 0u);
  EXPECT_EQ(Random::Float(), expected);
}

}  // namespace
