/*
 * Exercises particle emission, a scrolling texture and a blinking renderer through the state they
 * leave behind. The particle tests share one emitter that gives off nothing by itself, so that the
 * particles found are those the test asked for. They emit through the controller directly or
 * through the facade, which finds a controller by particle type, and then read the live particles
 * back. The last two tests load scenes of their own and watch a material's offset and a renderer's
 * visibility over time.
 */
#include <set>

#include "core/services/facades.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"
#include "presentation/effects/particles_facade.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EffectsTest : public RunTest {
 protected:
  // The given fields come last in their object, so they need no comma at the end.
  ParticleSystemController& LoadEmitter(std::string_view fields) {
    LoadScene(Format(R"([{{"name": "Emitter", "components": {{
      "ParticleSystem": {{"playsWhenEnabled": false, "maxParticles": 500}},
      "ParticleSystemController": {{"startLifetime": 1, "startSize": 3, "startSpeed": 2, {} }} }} }}])",
                     fields));
    return Get<ParticleSystemController>("Emitter");
  }
  // A span keeps the length it had when it was taken, so the tests ask for it anew after each
  // emission.
  std::span<const Particle> Particles() { return Get<ParticleSystem>("Emitter").Particles(); }
};

TEST_F(EffectsTest, ABurstDrawsItsCountAndEachParticleItsValues) {
  // Both ranges are given with the larger end first, 4 to 2 and 3 to 1, and must work that way
  // round too.
  ParticleSystemController& emitter = LoadEmitter(R"("emitCount": 4, "emitCount2": 2, "isEmitCountRange": true,
    "shape": "HEMISPHERE", "shapeRadius": 1, "isEmitFromShell": true, "startSize2": 1, "isStartSizeRange": true)");
  std::set<size_t> counts;
  // Fifty bursts of at most 4 make 200 particles, well below the limit of 500, so the limit never
  // shortens a count. No frame passes meanwhile, so the particles are still where they were
  // emitted.
  for (int i = 0; i < 50; ++i) {
    const size_t before = Particles().size();
    emitter.EmitParticles(Math::ONE);
    counts.insert(Particles().size() - before);
  }
  EXPECT_THAT(counts, ElementsAre(2, 3, 4));
  for (const Particle& particle : Particles()) {
    const Vector3 offset = particle.position - Math::ONE;
    EXPECT_NEAR(glm::length(offset), 1, 1e-4);
    EXPECT_GE(offset.y, 0);
    // On a shell of radius 1 the offset is itself the unit direction, and startSpeed is 2.
    EXPECT_THAT(particle.velocity, IsNear(offset * 2.0f));
    EXPECT_NEAR(particle.size, 2, 1);
    EXPECT_TRUE(particle.randomSeed >= 1 && particle.randomSeed <= 1023);
  }
  EXPECT_NE(Particles()[0].size, Particles()[1].size);
  // By now the system has been through many bursts, and one more must not allocate memory.
  EXPECT_EQ(CountAllocations([&] { emitter.EmitParticles(Math::ONE); }), 0u);
}

TEST_F(EffectsTest, GivenValuesReplaceTheSettings) {
  ParticleSystemController& emitter = LoadEmitter(R"("startColour": "#FF0000", "emitCount": 2147483647)");
  emitter.EmitParticle(Math::ONE);
  emitter.EmitParticle(Math::ONE, Math::UP, 7, Color(2, -1, 0));
  // This overload takes position, rotation, velocity, angular velocity, size, lifetime and colour.
  // The numbers all differ, so that a mix-up of two would show.
  emitter.EmitParticle(Math::ONE, 45, Math::RIGHT, 90, 5, 6, Colors::BLUE);
  const auto valuesOf = [](const Particle& p) {
    return std::tuple(p.position, p.velocity, p.size, p.color, p.rotation, p.angularVelocity, p.remainingLifetime);
  };
  // A single particle without a given velocity stands still, although startSpeed is 2.
  EXPECT_EQ(valuesOf(Particles()[0]), std::tuple(Math::ONE, Math::ZERO, 3, Colors::RED, 0, 0, 1));
  EXPECT_EQ(valuesOf(Particles()[1]), std::tuple(Math::ONE, Math::UP, 7, Colors::RED, 0, 0, 1));
  EXPECT_EQ(valuesOf(Particles()[2]), std::tuple(Math::ONE, Math::RIGHT, 5, Colors::BLUE, 45, 90, 6));

  emitter.EmitParticles(Math::ONE);
  // The count asked for is the largest 32-bit int, yet the system stops at its maxParticles.
  EXPECT_THAT(Particles(), SizeIs(500));
}

TEST_F(EffectsTest, TheFacadeEmitsByTypeAndKeepsLiveEmittersInView) {
  constexpr auto TYPE = GameDefines::EParticlesType::NULL_;
  ParticleSystemController& emitter = LoadEmitter(R"("emitCount": 2)");
  // This scene joins the one with the emitter, which the path "/Emitter" relies on. Only the
  // middle entry is usable: the first has no controller and the last repeats the type.
  LoadScene(R"([{"name": "Facade", "rotation": [0, 90, 0], "components": {"Camera": {},
    "ParticlesFacade": {"particlesTypes": [["NULL", null], ["NULL", "/Emitter"], ["NULL", null]]}}}])");
  const Handle<ParticlesFacade> facade = Facades<ParticlesFacade>::Instance();
  facade->_pKeepOnScreenCamera(Get<Camera>("Facade"));
  facade->Emit(TYPE, Math::ZERO, Colors::GREEN);
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ParticlesFacade] Not initialized"));

  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("[ParticlesFacade] Particles type 0 has no controller",
                                        "[ParticlesFacade] Particles type 2 is duplicate"));
  // The call made before the facade was initialized is dropped, not kept for later. With nothing
  // alive, the emitter has not been moved either.
  EXPECT_THAT(Particles(), IsEmpty());
  EXPECT_EQ(emitter.Owner().Position(), Math::ZERO);

  facade->Emit(TYPE, Math::ZERO, Colors::GREEN);
  Step();
  ASSERT_THAT(Particles(), SizeIs(2));
  EXPECT_EQ(Particles()[0].color, Colors::GREEN);
  // The yaw of 90 degrees points the camera along +X, and the emitter is put on that axis while
  // its particles live.
  EXPECT_THAT(emitter.Owner().Position(), IsNear(Vector3(500.15f, 0, 0), 0.01f));

  // Empties the list, so that the next check sees only the warning of the call below.
  TakeWarnings();
  emitter.DestroyNow();
  facade->Emit(TYPE, Math::ZERO, Colors::GREEN);
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ParticlesFacade] No particles for particles type: NULL"));
}

TEST_F(EffectsTest, AScrollerMovesOnlyItsOwnMaterial) {
  LoadScene(
      R"([{"name": "River", "components": {"MeshRenderer": {}, "TextureScroller": {"scrollSpeed": [0.5, -1]}}}])");
  const auto shared = std::make_shared<Material>();
  MeshRenderer& river = Get<MeshRenderer>("River");
  river.SetSharedMaterial(shared);
  Time::SetScale(2);
  StepFor(1);
  // At double time one second of play counts as two: 0.5 * 2 = 1 and -1 * 2 = -2. The tolerance
  // leaves room for a frame more or less.
  EXPECT_THAT(river.SharedMaterial()->MainTextureOffset(), IsNear(Vector2(1, -2), 0.05f));
  EXPECT_EQ(shared->MainTextureOffset(), Vector2());
}

TEST_F(EffectsTest, ABlinkEndsBySwitchingOffAndStartsAfreshWhenReused) {
  LoadScene(R"([{"name": "Coin", "components": {"MeshRenderer": {}, "BlinkDeathEffect": {}}}])");
  MeshRenderer& renderer = Get<MeshRenderer>("Coin");
  for (int round = 0; round < 2; ++round) {
    renderer.Owner().SetActive(true);
    std::string seen;
    // A phase lasts 15 frames, so 7 frames of lead put each sample near its middle. The loop steps
    // once more after the eighth sample, 127 frames in all, which carries it past the end of the
    // blink.
    Step(7);
    for (int quarter = 0; quarter < 8; ++quarter, Step(15)) seen += renderer.IsRunning() ? '#' : '.';
    EXPECT_EQ(seen, ".#.#.#.#");
    EXPECT_FALSE(renderer.Owner().IsActive());
  }
  renderer.Owner().SetActive(true);
  Step();
  // One frame in, the renderer is in its first hidden phase. Switching the object off there must
  // not leave the renderer disabled.
  renderer.Owner().SetActive(false);
  EXPECT_TRUE(renderer.IsEnabled());
}

}  // namespace
