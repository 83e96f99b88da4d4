/*
 * Times whole frames of the furnished castle, drawn off screen, and reports what the last of them
 * drew. BuildCastle fills the scene, and each benchmark then adds its own cameras and runs a few
 * frames before the timing starts. The second benchmark lays a half-transparent rectangle over the
 * view, to compare drawing the castle anew with holding its picture.
 */
#include "bench_support.h"
#include "platform/content/resources.h"
#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace {

void BuildCastle() {
  for (const char* model : {"castle.glb", "sky.glb#SkyDay", "room_hall.glb"})
    Instantiate(*Resources::LoadTemplate(model));
  const std::pair<const char*, const char*> cast[] = {
      {"princess.glb", "SpotPrincessHall"}, {"queen.glb", "SpotQueenEnd"},       {"prince.glb", "SpotPresent1"},
      {"fiddler.glb", "SpotPresent2"},      {"horse_blue.glb", "SpotPresent3"},  {"horse_pink.glb", "SpotPresent4"},
      {"armour.glb", "SpotArmour"},         {"chandelier.glb", "SpotChandelier"}};
  // The spots are looked up by name in the scene, so the castle and its hall must be there before
  // the cast.
  for (const auto& [model, spotName] : cast) Instantiate(*Resources::LoadTemplate(model), Scene::FindObject(spotName));
  SceneObject::Create("Light").AddComponent<Light>();
}

// A whole frame at 1280x720, at the quality level of the argument.
void DrawCastle(benchmark::State& state, const char* view) {
  BenchRun run(EngineOptions::Video::OFFSCREEN);
  QualitySettings::SetLevel(static_cast<int>(state.range(0)));
  BuildCastle();
  Scene::FindObject(view)->AddComponent<Camera>().SetFieldOfView(35);
  // These frames keep the work that only the first ones do out of the timing.
  for (int frame = 0; frame < 5; ++frame) run.Step();

  MeasureWithAllocations(state, [&] { run.Step(); });
  state.counters["triangles"] = Graphics::LastFrame().triangles;
  state.counters["drawCalls"] = Graphics::LastFrame().drawCalls;
}
BENCHMARK_CAPTURE(DrawCastle, Island, "ViewFront")->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawCastle, Hall, "ViewHall")->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The castle's front under a shade over the whole screen, as under the sticker book, at the game's quality level. With
// the argument 1 the game is paused and the castle's picture held.
void DrawCastleUnderAShade(benchmark::State& state) {
  BenchRun run(EngineOptions::Video::OFFSCREEN);
  QualitySettings::SetLevel(2);
  BuildCastle();
  Scene::FindObject("ViewFront")->AddComponent<Camera>().SetFieldOfView(35);
  Camera& screens = SceneObject::Create("Screens").AddComponent<Camera>();
  screens.SetDepth(10);
  // Clearing the depth alone leaves the castle's colours in place for the shade to blend with.
  screens.SetClearMode(Camera::ClearMode::DEPTH_ONLY);
  // With an empty mask this camera draws none of the scene's objects, only the batch that its
  // OnDraw handler adds.
  screens.SetCullingMask({});
  TriangleBatch shade;
  shade.AddRect(Display::Area(), Colors::WHITE.WithAlpha(0.5f));
  screens.OnDraw().Add([&](DrawList& list) { list.AddScreenBatch(shade); });
  if (state.range(0) == 1) {
    Time::SetScale(0);
    // The limit is the shade camera's own depth, 10, so the castle's picture is held while the
    // shade is still drawn.
    Graphics::HoldBelow(screens.Depth());
  }
  for (int frame = 0; frame < 5; ++frame) run.Step();

  MeasureWithAllocations(state, [&] { run.Step(); });
  state.counters["drawCalls"] = Graphics::LastFrame().drawCalls;
}
BENCHMARK(DrawCastleUnderAShade)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
