/*
 * Times animation, particles and ray casts by the single step or cast, and the decoding of a whole
 * model, along with their allocations. Each benchmark prepares its scene inside a BenchRun first,
 * so that the set-up stays out of the figures. Animation and particles are advanced directly by a
 * fixed time, without a frame of the engine.
 */
#include "bench_support.h"
#include "platform/animation/animator.h"
#include "platform/collision/box_collider.h"
#include "platform/collision/collision.h"
#include "platform/content/resources.h"
#include "platform/model/gltf_loader.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scene.h"

namespace {

void AnimatePrincess(benchmark::State& state) {
  BenchRun run;
  Animator& animator = Instantiate(*Resources::LoadTemplate("princess.glb")).AddComponent<Animator>();
  animator.Advance(0);
  MeasureWithAllocations(state, [&] { animator.Advance(Engine::MANUAL_FRAME_TIME); });
}
BENCHMARK(AnimatePrincess);

void SimulateParticles(benchmark::State& state) {
  BenchRun run;
  ParticleSystem& system = SceneObject::Create("Fountain").AddComponent<ParticleSystem>();
  system.maxParticles = static_cast<int>(state.range(0));
  system.rate = static_cast<float>(system.maxParticles);
  system.loops = true;
  system.Advance(2);
  MeasureWithAllocations(state, [&] { system.Advance(Engine::MANUAL_FRAME_TIME); });
}
BENCHMARK(SimulateParticles)->Arg(1000);

void CastRay(benchmark::State& state) {
  BenchRun run;
  for (int i = 0; i < state.range(0); ++i) {
    // The boxes' centres lie at x = 0, 1, 2 and so on, all at z = 5.
    SceneObject::Create("Box").AddComponent<BoxCollider>().Owner().SetPosition({i, 0, 5});
  }
  MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(Collision::Raycast({Math::ZERO, Math::FORWARD})); });
}
BENCHMARK(CastRay)->Arg(50);

void LoadCastle(benchmark::State& state) {
  BenchRun run;
  const std::string bytes = Resources::ReadFile("models/castle.glb").value();
  MeasureWithAllocations(state, [&] {
    // The file is read beforehand, but the frame that follows Destroy is timed with the decoding.
    DecodeGltfModel(bytes).root->Destroy();
    run.Step();
  });
}
BENCHMARK(LoadCastle);

}  // namespace
