/*
 * Draws small scenes and checks the pixels, draw calls and texture memory that come of them.
 * Rendering provides a camera and squares of known size, Transitions adds a second camera and a
 * transition between the two, and RealModels loads a full model. A test sets up its scene and
 * calls Look, after which At and CountPixels read the picture; whatever is changed later shows
 * only in the next Look.
 */
#include "support/picture_test.h"

#include <set>

#include "platform/content/resources.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/render/camera_transition.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/immediate.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/srgb.h"
#include "platform/render/transition_effects.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"

namespace {

using namespace Colors;

// The picture is 320 by 240 with its origin at the bottom left. At z = 3 a unit is 40 pixels, so x
// = -2 lies 80 pixels left of the middle at 160.
constexpr Vector2 LEFT{80, 120}, RIGHT{240, 120};

// One unit across, facing a camera that looks along +Z.
std::shared_ptr<Mesh> MakeSquare() {
  // The corners go round clockwise as the camera sees them, which makes this side the front. The
  // lightmap shares the texture coordinates, so the same square serves the tests of baked light.
  // Each call makes a new mesh, and changing the data of one square leaves the others alone.
  MeshData data;
  data.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  data.uvs = data.lightmapUvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  data.submeshes = {{0, 1, 2, 0, 2, 3}};
  data.CalculateNormals();
  return std::make_shared<Mesh>(data);
}

std::shared_ptr<Material> MakeMaterial(std::string_view shader, Color color) {
  // A material of its own for each call, so squares share one only where a test says so.
  auto material = std::make_shared<Material>(*Shader::Find(shader));
  material->SetMainColor(color);
  return material;
}

TriangleBatch MakeBatch(const Rect& area, Color color, BlendMode blend = BlendMode::ALPHA) {
  TriangleBatch batch;
  batch.AddRect(area, color);
  batch.blend = blend;
  return batch;
}

// The camera stands at the origin and sees 8 by 6 units at z = 3, which puts LEFT and RIGHT at x = -2 and 2.
class Rendering : public PictureTest {
 protected:
  Camera& AddCamera(Color background) {
    Camera& added = Add<Camera>("Camera");
    // 90 degrees make the view as high as twice the distance: 6 units at z = 3, and 8 wide in a
    // picture of 4 to 3.
    added.SetFieldOfView(90);
    added.SetBackgroundColor(background);
    return added;
  }

  MeshRenderer& AddSquare(Vector3 position, Color color, std::string_view shader = "Unlit") {
    MeshRenderer& square = Add<MeshRenderer>("Square");
    square.SetSharedMesh(MakeSquare());
    square.SetSharedMaterial(MakeMaterial(shader, color));
    square.Owner().SetPosition(position);
    return square;
  }

  // For tests in which black has to mean that no light arrives. The rim light goes too, since it
  // would brighten a surface without any Light.
  static void SwitchOffAmbientLight() {
    Environment::Current().skyLight = Environment::Current().groundLight = BLACK;
    Environment::Current().rimLight = 0;
  }

  Camera& camera = AddCamera(BLACK);
};

TEST_F(Rendering, DrawsWhereTheCameraProjectsAndOnlyFronts) {
  MeshRenderer& square = AddSquare({2, 1, 3}, RED);
  const Vector2 point = camera.WorldToScreenPoint({2, 1, 3});
  Look();
  EXPECT_THAT(At(point), LooksLike(RED));
  EXPECT_EQ(CountPixels(RED), 40 * 40);

  // A shifted picture moves the square by the same share of its size, and it is drawn where the camera says.
  camera.SetLensShift({0.5f, -0.25f});
  const Vector2 shifted = camera.WorldToScreenPoint({2, 1, 3});
  // The shift counts in half pictures: 0.5 and -0.25 move the square by a quarter of 320 to the
  // left and an eighth of 240 up, from (240, 160) to (160, 190), where it is still wholly in view.
  EXPECT_THAT(shifted - point, IsNear(-Vector2(0.25f, -0.125f) * Vector2(Display::Size()), 0.01f));
  Look("shifted");
  EXPECT_THAT(At(shifted), LooksLike(RED));
  EXPECT_EQ(CountPixels(RED), 40 * 40);
  camera.SetLensShift({});

  // A negative scale reverses the winding of the triangles, which must not turn the front into a
  // back.
  square.Owner().SetLocalScale({-1, 1, 1});
  Look("mirrored");
  EXPECT_THAT(At(point), LooksLike(RED));

  square.Owner().SetEulerAngles({0, 180, 0});
  Look("back");
  EXPECT_EQ(CountPixels(RED), 0);
  square.SharedMaterial()->SetDoubleSided(true);
  Look("double-sided");
  EXPECT_THAT(At(point), LooksLike(RED));
}

TEST_F(Rendering, LeavesOutWhatIsMaskedHiddenOrOutOfView) {
  AddSquare({-2, 0, 3}, RED);
  AddSquare({2, 0, 3}, GREEN).Owner().SetLayer(5);
  AddSquare({0, 0, 3}, BLUE).SetEnabled(false);
  AddSquare({0, 0, -3}, BLUE);
  AddSquare({9, 0, 3}, BLUE);
  camera.SetCullingMask(~LayerMask::Of(5));
  Look();
  EXPECT_THAT(At(LEFT), LooksLike(RED));
  EXPECT_THAT(At(RIGHT), LooksLike(BLACK));
  // The pixels alone would not tell whether the squares behind the camera and beside the view,
  // which ends at x = 4, were sent in vain. The counts do: one square is one call of two
  // triangles.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
  EXPECT_EQ(Graphics::LastFrame().triangles, 2);
}

TEST_F(Rendering, CamerasDrawByDepthIntoTheirViewports) {
  AddSquare({0, 0, 1}, RED);
  AddSquare({0, 0, 3}, GREEN).Owner().SetLayer(1);
  camera.SetCullingMask(LayerMask::Of(1));
  camera.SetDepth(1);
  camera.SetClearMode(Camera::ClearMode::DEPTH_ONLY);
  // This camera keeps the default depth and so draws before the one at depth 1. Its square at z =
  // 1 is 120 pixels wide, from 100 to 220, and the green one at z = 3 only 40, which leaves red to
  // be seen at x = 120.
  AddCamera(BLUE).SetCullingMask(LayerMask::Of(0));
  Camera& inset = AddCamera(YELLOW);
  inset.SetDepth(2);
  inset.SetViewport({0.75f, 0.75f, 0.25f, 0.25f});
  inset.SetCullingMask({});
  Look();
  EXPECT_THAT(AtCenter(), LooksLike(GREEN));
  EXPECT_THAT(At({120, 120}), LooksLike(RED));
  EXPECT_THAT(At({5, 5}), LooksLike(BLUE));
  EXPECT_THAT(At({300, 220}), LooksLike(YELLOW));
  EXPECT_EQ(CountPixels(YELLOW), 80 * 60);

  // With the depth of the camera before still in place, the green square at z = 3 is hidden by the
  // red one at z = 1. Before, clearing the depth let it cover what is nearer.
  camera.SetClearMode(Camera::ClearMode::NOTHING);
  Look("depth-kept");
  EXPECT_THAT(AtCenter(), LooksLike(RED));
}

TEST_F(Rendering, BlendsFromFarToNearBehindWhatIsOpaque) {
  // Added from near to far, so that the order of adding cannot give the right result by chance.
  AddSquare({0, 0, 2}, RED.WithAlpha(0.5f), "Transparent/Unlit");
  AddSquare({0, 0, 3}, GREEN.WithAlpha(0.5f), "Transparent/Unlit");
  AddSquare({0, 0, 5}, WHITE, "Mobile/Particles/Additive");
  AddSquare({0, 0, 4}, BLUE);
  Look();
  // The white square at z = 5 is hidden by the opaque blue at 4. Half green over blue gives (0,
  // 0.5, 0.5), and half red over that (0.5, 0.25, 0.25). Blended the other way round it would be
  // (0.25, 0.5, 0.25).
  EXPECT_THAT(AtCenter(), LooksLike(Color(0.5f, 0.25f, 0.25f)));
}

TEST_F(Rendering, LightsFollowTheirDirectionRangeAndMask) {
  SwitchOffAmbientLight();
  AddSquare({-2, 0, 3}, WHITE, "Diffuse");
  AddSquare({2, 0, 3}, WHITE, "Diffuse").Owner().SetLayer(1);
  Light& light = Add<Light>();
  light.SetKind(Light::Kind::DIRECTIONAL);
  light.SetColor(RED);
  light.SetIntensity(1);
  light.SetCullingMask(LayerMask::Of(0));
  light.Owner().SetEulerAngles({0, 60, 0});
  Look();
  // Light falling in at 60 degrees has a strength of cos 60 = 0.5. That is a linear value, which
  // the picture holds encoded as sRGB.
  EXPECT_THAT(At(LEFT), LooksLike(Color(Srgb::FromLinear(0.5f), 0, 0)));
  EXPECT_THAT(At(RIGHT), LooksLike(BLACK));

  light.SetKind(Light::Kind::POINT);
  light.SetCullingMask(LayerMask::All());
  light.SetRange(3);
  // One unit in front of the right square. The nearest edge of the left one, at x = -1.5, is about
  // 3.6 away and so beyond the range of 3.
  light.Owner().SetPosition({2, 0, 2});
  Look("point");
  EXPECT_THAT(At(LEFT), LooksLike(BLACK));
  EXPECT_GT(At(RIGHT).r, 0.5f);
}

TEST_F(Rendering, ADoubleSidedSurfaceIsLitOnItsBackToo) {
  SwitchOffAmbientLight();
  MeshRenderer& square = AddSquare({0, 0, 3}, WHITE, "Diffuse");
  square.SharedMaterial()->SetDoubleSided(true);
  Add<Light>();
  Look();
  const Color front = AtCenter();
  // Turned round, the square has its normal pointing away from the camera and the light. Without
  // ambient light it would be black if the normal were not reversed for the back.
  square.Owner().SetEulerAngles({0, 180, 0});
  Look("back");
  EXPECT_GT(front.r, 0.5f);
  EXPECT_THAT(AtCenter(), LooksLike(front));
}

TEST_F(Rendering, BakedLightReplacesTheAmbientLight) {
  AddSquare({-2, 0, 3}, WHITE, "Diffuse").SetLightmapIndex(0);
  AddSquare({2, 0, 3}, WHITE, "Diffuse").SetUsesLightProbes(true);
  Environment& environment = Environment::Current();
  environment.rimLight = 0;
  environment.lightmaps = {std::make_shared<Texture>(2, 2, YELLOW)};
  environment.lightProbes = std::make_shared<LightProbes>();
  // Each probe stands at one of the squares, so the right one has to take the cyan of the nearest.
  // The red probe must not show on the left, where the lightmap counts.
  environment.lightProbes->probes = {{{2, 0, 3}, CYAN}, {{-2, 0, 3}, RED}};
  Look();
  EXPECT_THAT(At(LEFT), LooksLike(YELLOW));
  EXPECT_THAT(At(RIGHT), LooksLike(CYAN));
}

TEST_F(Rendering, APropertyBlockOrAnOwnMaterialChangesOnlyItsRenderer) {
  MeshRenderer& left = AddSquare({-2, 0, 3}, RED);
  MeshRenderer& right = AddSquare({2, 0, 3}, RED);
  // Both start from one material. The block adds its glow to the left renderer without touching
  // that material, and OwnMaterial gives the right one a material apart, so green does not reach
  // the left.
  right.SetSharedMaterial(left.SharedMaterial());
  MaterialPropertyBlock block;
  block.SetColor("_EmissiveColor", {0, 0, 0.5f});
  left.SetPropertyBlock(block);
  right.OwnMaterial()->SetMainColor(GREEN);
  Look();
  EXPECT_THAT(At(LEFT), LooksLike(Color(1, 0, 0.5f)));
  EXPECT_THAT(At(RIGHT), LooksLike(GREEN));
}

TEST_F(Rendering, ShowsChangesToTexturesAndMeshes) {
  MeshRenderer& square = AddSquare({0, 0, 0.5f}, WHITE);
  const auto texture = std::make_shared<Texture>(2, 2, RED);
  texture->SetPixel(0, 1, GREEN);
  square.SharedMaterial()->SetMainTexture(texture);
  // At z = 0.5 the square is 240 pixels wide, from x = 40 to 280. These points are at 0.25 and
  // 0.75 of its width and 0.75 of its height, the centers of the two upper texels, where no
  // neighbor blends in.
  const Vector2 topLeft{100, 180}, topRight{220, 180};
  Look();
  EXPECT_THAT(At(topLeft), LooksLike(GREEN));
  EXPECT_THAT(At(topRight), LooksLike(RED));

  // The texture has been drawn already, so the new pixel and wrap mode have to reach the device
  // again. At the top right the offset gives 0.75 + 0.5 = 1.25, which repeats as 0.25, the changed
  // texel.
  texture->SetPixel(0, 1, BLUE);
  texture->SetWrapMode(Texture::Wrap::REPEAT);
  square.SharedMaterial()->SetMainTextureOffset({0.5f, 0});
  Look("scrolled");
  EXPECT_THAT(At(topRight), LooksLike(BLUE));

  MeshData data = square.SharedMesh()->Data();
  data.colors.assign(4, {0.5f, 0, 0.5f, 0.5f});  // as an area of the atlas: its top left quarter
  square.SharedMesh()->SetData(data);
  square.SetSharedMaterial(MakeMaterial("Custom/TextureAtlas/Additive", WHITE));
  square.SharedMaterial()->SetMainTexture(texture);
  Look("tiled");
  // The middle of the square now falls on the middle of that quarter, which is the changed texel
  // alone.
  EXPECT_THAT(AtCenter(), LooksLike(BLUE));
}

TEST_F(Rendering, SkyAndFogComeFromSceneData) {
  AddSquare({-2, 0, 3}, RED).Owner().SetLocalScale({0.2f, 0.2f, 1});
  LoadScene(R"([{"name": "Air", "components": {"SceneEnvironment": {"settings": {
    "hasFog": true, "fogColor": "#00FF00", "fogDensity": 0.231,
    "skybox": {"shader": "Skybox/Gradient", "values": {"properties": [{"name": "_TintA", "color": "#0000FF"}]}}
  }}}}])");
  Look();
  // Fog lets exp(-0.231 * 3) = 0.5 of the color through, so red and green are mixed evenly. The 3
  // is the depth along the view, not the longer way to a square off to the side.
  EXPECT_THAT(At(LEFT), LooksLike(Color(0.5f, 0.5f, 0)));
  EXPECT_THAT(At({160, 10}), LooksLike(WHITE));
  EXPECT_THAT(At({160, 239}), LooksLike(Color(0.3f, 0.3f, 1)));
}

TEST_F(Rendering, TheLowestQualityLevelDropsShadowsAndSmoothEdges) {
  // Tilted, because edges along the rows and columns of pixels would give no blended pixels to
  // count.
  AddSquare({-2, 0, 3}, WHITE).Owner().SetEulerAngles({0, 0, 30});
  AddSquare({2, 0, 3}, WHITE, "Shadow");
  // With only black and white in the scene, whatever is neither is an edge smoothed from several
  // samples.
  const auto countBlended = [&] { return 320 * 240 - CountPixels(WHITE) - CountPixels(BLACK); };
  Look();
  EXPECT_THAT(At(RIGHT), LooksLike(WHITE));
  EXPECT_GT(countBlended(), 50);

  QualitySettings::SetLevel(0);
  Look("lowest");
  EXPECT_THAT(At(RIGHT), LooksLike(BLACK));
  EXPECT_EQ(countBlended(), 0);
}

TEST_F(Rendering, AStaticBatchIsOneCallWhosePiecesCanStillBeHidden) {
  SceneObject& root = SceneObject::Create("Root");
  const auto material = MakeMaterial("Unlit", RED);
  for (const float x : {-2.0f, 0.0f, 2.0f}) {
    MeshRenderer& square = AddSquare({x, 0, 3}, RED);
    square.SetSharedMaterial(material);
    // The last square is mirrored. Its triangles have to be turned round when they are joined with
    // the others, or it would vanish as a back and a third of the red pixels would be missing.
    square.Owner().SetLocalScale({x == 2 ? -1 : 1, 1, 1});
    square.Owner().SetParent(root);
  }
  MeshRenderer::BatchStatically(root);
  Look();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
  EXPECT_EQ(CountPixels(RED), 3 * 40 * 40);

  // Hiding the middle piece after the batch was made takes away its own 40 * 40 pixels and no
  // others.
  root.Children()[1]->SetActive(false);
  Look("one-hidden");
  EXPECT_THAT(AtCenter(), LooksLike(BLACK));
  EXPECT_EQ(CountPixels(RED), 2 * 40 * 40);
}

TEST_F(Rendering, BatchesGoByOrderAndOverlaysOverEverything) {
  // At z = 1.5 it is nearer than the batches and opaque, so it has to hide them on the left
  // although they are given by a callback.
  AddSquare({-1, 0, 1.5f}, BLUE);
  camera.OnDraw().Add([](DrawList& list) {
    const Matrix4 ahead = Math::ComposeMatrix({0, 0, 3}, Math::IDENTITY, Math::ONE);
    // Added first but with the higher order, so green is added onto red and gives yellow. Drawn in
    // the order of adding, red would cover the green.
    list.AddBatch(MakeBatch({-4, -1, 8, 2}, GREEN, BlendMode::ADDITIVE), {.toWorld = ahead, .order = 1});
    list.AddBatch(MakeBatch({-4, -1, 8, 2}, RED), {.toWorld = ahead});
  });
  TriangleBatch overlay = MakeBatch(Display::Area(), WHITE);
  // Reaches from y = 110 to 140 counted from the bottom. Counted from the top it would end at 130
  // and miss the point at 138 that is checked below.
  overlay.scissor = Rect{150, 110, 20, 30};
  Graphics::SetSkipsDrawing(false);
  Graphics::DrawOverlay(overlay);
  Look();
  EXPECT_THAT(At(LEFT), LooksLike(BLUE));
  EXPECT_THAT(At(RIGHT), LooksLike(YELLOW));
  EXPECT_THAT(At({160, 138}), LooksLike(WHITE));
  EXPECT_EQ(CountPixels(WHITE), 20 * 30);
}

// A plain white picture is left unsampled, which must neither change the tint nor hide a later change to the picture.
TEST_F(Rendering, ABatchIsTintedThroughAWhitePictureAndShowsItOnceItChanges) {
  const auto picture = std::make_shared<Texture>(8, 8, WHITE);
  TriangleBatch batch = MakeBatch(Display::Area(), Color(1, 0.5f, 0));
  batch.texture = picture;
  const auto lookWithOverlay = [&](std::string_view name) {
    Graphics::SetSkipsDrawing(false);
    Graphics::DrawOverlay(batch);
    Look(name);
  };
  lookWithOverlay("white");
  EXPECT_EQ(CountPixels(Color(1, 0.5f, 0)), 320 * 240);

  // The tint multiplies the picture: cyan (0, 1, 1) by (1, 0.5, 0) leaves (0, 0.5, 0).
  std::ranges::fill(picture->EditPixels(), Pixel::From(CYAN));
  lookWithOverlay("cyan");
  EXPECT_EQ(CountPixels(Color(0, 0.5f, 0)), 320 * 240);
}

TEST_F(Rendering, RequestsAndImmediateShapesLastOneFrame) {
  Graphics::SetSkipsDrawing(false);
  const Matrix4 onTheLeft = Math::ComposeMatrix({-2, 0, 3}, Math::IDENTITY, Math::ONE);
  Graphics::DrawMesh({.mesh = MakeSquare(), .material = MakeMaterial("Unlit", RED), .toWorld = onTheLeft});
  Immediate::DrawTriangle({1, -1, 3}, {3, -1, 3}, {2, 1, 3}, GREEN);
  Immediate::DrawLine({-4, 2, 3}, {4, 2, 3}, BLUE);
  Look();
  EXPECT_THAT(At(LEFT), LooksLike(RED));
  EXPECT_THAT(At(RIGHT), LooksLike(GREEN));
  // The line crosses the whole width of 320 pixels. It is thin and its edges are smoothed, so
  // paler blues count too.
  EXPECT_GE(CountPixels(BLUE, 0.6f), 300);
  // Nothing is asked for again, so a request that outlived its frame would show here.
  Look("after");
  EXPECT_EQ(CountPixels(BLACK), 320 * 240);
}

TEST_F(Rendering, APictureShownAloneCanBeSavedAtANewSize) {
  AddSquare({0, 0, 3}, RED);
  Look();
  Engine::Current().SetSize(100, 50);
  Graphics::SetSkipsDrawing(false);
  // Shown alone, the batch and the blue ground replace the world. The red square would otherwise
  // cover the middle, where blue is expected below.
  Graphics::ShowAlone(std::array{MakeBatch({0, 0, 100, 10}, GREEN)}, BLUE);
  content.Write("pictures/saved.png", "");
  ASSERT_TRUE(Graphics::SaveScreen(content.Path() + "/pictures/saved.png"));

  const auto saved = Resources::Load<Texture>("saved");
  EXPECT_EQ(saved->Size(), Vector2(100, 50));
  EXPECT_EQ(saved->GetPixel(50, 5), GREEN);
  EXPECT_EQ(saved->GetPixel(50, 25), BLUE);
}

// The world behind a screen that paused the game: a tilted square, whose edges are averaged from several samples,
// under a half-clear one that a camera above the depth draws.
TEST_F(Rendering, APausedWorldBelowTheDepthIsDrawnOnceAndKeptToTheSample) {
  MeshRenderer& world = AddSquare({0, 0, 3}, RED);
  world.Owner().SetEulerAngles({0, 0, 30});
  world.Owner().SetLocalScale({4, 4, 1});
  camera.SetCullingMask(LayerMask::Of(0));
  Camera& screen = AddCamera(BLACK);
  screen.SetDepth(10);
  screen.SetClearMode(Camera::ClearMode::DEPTH_ONLY);
  screen.SetCullingMask(LayerMask::Of(5));
  MeshRenderer& glass = AddSquare({1.5f, 1, 3}, BLUE.WithAlpha(0.5f), "Transparent/Unlit");
  glass.Owner().SetLayer(5);
  glass.Owner().SetLocalScale({3, 3, 1});
  Camera& below = AddCamera(GREEN);
  below.SetDepth(5);
  below.SetClearMode(Camera::ClearMode::NOTHING);
  below.SetCullingMask({});
  below.Owner().SetActive(false);
  const auto look = [&](std::string_view name) {
    const std::vector<Pixel> pixels = Look(name).CopyPixels();
    // The calls tell whether the world was drawn: two for world and glass, one when only the glass
    // is drawn over the kept picture.
    return std::pair(pixels, Graphics::LastFrame().drawCalls);
  };
  const auto [drawn, allCalls] = look("drawn");
  ASSERT_EQ(allCalls, 2);

  Time::SetScale(0);
  Graphics::HoldBelow(10);
  // The first frame after the hold still draws the world, as the picture to be kept is made from
  // it. Only the next one saves the call.
  EXPECT_EQ(look("kept").second, 2);
  const auto [held, heldCalls] = look("held");
  EXPECT_EQ(heldCalls, 1);
  EXPECT_TRUE(held == drawn);
  // The move itself goes unnoticed, which shows that the world comes from the kept picture. Only
  // the changes below make it be drawn again.
  world.Owner().SetPosition({-1, 0, 3});  // which a paused game would not do
  EXPECT_TRUE(look("moved").first == drawn);

  // Each draws the world again; the picture of a new size, of other samples, cameras or views is then kept in its turn.
  struct Change {
    const char* name;
    std::function<void()> make, undo;
    bool isKeptAgain;
  };
  const auto turn = [&](float degrees) { camera.Owner().SetEulerAngles({0, 0, degrees}); };
  const auto narrow = [&](float width) { camera.SetViewport({0, 0, width, 1}); };
  const auto sees = [&](int alsoLayer) { camera.SetCullingMask(LayerMask::Of(0) | LayerMask::Of(alsoLayer)); };
  const auto clearOver = [&](Camera::ClearMode mode) { screen.SetClearMode(mode); };
  const Change changes[] = {
      {"running", [] { Time::SetScale(1); }, [] { Time::SetScale(0); }, false},
      {"resized", [] { Engine::Current().SetSize(200, 150); }, [] { Engine::Current().SetSize(320, 240); }, true},
      {"two samples", [] { QualitySettings::SetSampleCount(2); }, [] { QualitySettings::SetSampleCount(4); }, true},
      {"another camera below", [&] { below.Owner().SetActive(true); }, [&] { below.Owner().SetActive(false); }, true},
      {"the camera turned", [&] { turn(10); }, [&] { turn(0); }, true},
      {"a narrower view", [&] { narrow(0.5f); }, [&] { narrow(1); }, true},
      {"another layer in sight", [&] { sees(1); }, [&] { sees(0); }, true},
      {"the depth not cleared over it", [&] { clearOver(Camera::ClearMode::NOTHING); },
       [&] { clearOver(Camera::ClearMode::DEPTH_ONLY); }, false},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(look(change.name).second, 2) << change.name;
    EXPECT_EQ(look(change.name).second, change.isKeptAgain ? 1 : 2) << change.name;
    change.undo();
    // After undoing, one look draws the world anew and the next has to find it kept.
    look("");
    EXPECT_EQ(look("").second, 1) << "held again after " << change.name;
  }
  EXPECT_FALSE(look("").first == drawn) << "the world where it was moved to";

  Graphics::ReleaseHold();
  for (const char* name : {"let go", "let go, later"}) EXPECT_EQ(look(name).second, 2) << name;
}

// Noise, so that every level of its mipmaps differs from the next.
std::shared_ptr<Texture> MakeNoise(int width, int height) {
  auto noise = std::make_shared<Texture>(width, height);
  uint32_t state = 1;
  for (Pixel& pixel : noise->EditPixels()) {
    // Unsigned arithmetic wraps at 32 bits, and the start is fixed, so each call gives the same
    // noise and two pictures made apart can be compared. Alpha takes 7 bits on top of 128 and
    // stays within 128 to 255.
    state = state * 1664525u + 1013904223u;
    pixel = {uint8_t(state >> 24), uint8_t(state >> 16), uint8_t(state >> 8), uint8_t(128 + (state >> 25))};
  }
  noise->SetHasMipmaps(true);
  return noise;
}

TEST_F(Rendering, APictureDrawnSmallLeavesOutTheMipmapsThatNoPixelReads) {
  Graphics::SetSkipsDrawing(false);
  const auto show = [](float texelsPerPixel, float side, int height = 256) {
    TriangleBatch batch;
    batch.texture = MakeNoise(256, height);
    batch.texelsPerPixel = texelsPerPixel;
    // Set off by fractions of a pixel, so that texels and pixels do not line up. The height
    // follows the picture's proportions.
    batch.AddRect({10.25f, 12.5f, side, side * height / 256});
    Graphics::ShowAlone(std::array{batch}, BLUE);
    return std::pair(Graphics::ReadScreen(), Graphics::LastFrame().textureBytes);
  };
  constexpr size_t LEVEL_0 = 256 * 256 * sizeof(Pixel), LEVEL_1 = LEVEL_0 / 4;
  // Level 1 is read from sqrt(2) texels a pixel on, and level 2 from 2 sqrt(2); level 2 is the coarsest it starts at.
  const std::pair<float, size_t> cases[] = {{1.2f, 0},       {1.42f, LEVEL_0},           {2, LEVEL_0},
                                            {2.8f, LEVEL_0}, {2.84f, LEVEL_0 + LEVEL_1}, {6, LEVEL_0 + LEVEL_1}};
  for (const auto& [texelsPerPixel, savedBytes] : cases) {
    // 0 texels a pixel stands for not known, so all levels are loaded. This is the measure for
    // both the bytes and the pixels, which have to be equal and not just alike.
    const auto [whole, wholeBytes] = show(0, 256 / texelsPerPixel);
    const auto [lean, leanBytes] = show(texelsPerPixel, 256 / texelsPerPixel);
    EXPECT_EQ(wholeBytes - leanBytes, savedBytes) << texelsPerPixel << " texels a pixel";
    EXPECT_TRUE(std::ranges::equal(lean->Pixels(), whole->Pixels())) << texelsPerPixel << " texels a pixel";
  }
  // Odd sides are halved down, as every level is made from the one before.
  for (const float texelsPerPixel : {2.0f, 6.0f}) {
    // Here 75 rows become 37 and then 18. A wrongly rounded size would shift the rows and change
    // the pixels.
    const auto [whole, wholeBytes] = show(0, 256 / texelsPerPixel, 75);
    const auto [lean, leanBytes] = show(texelsPerPixel, 256 / texelsPerPixel, 75);
    EXPECT_LT(leanBytes, wholeBytes);
    EXPECT_TRUE(std::ranges::equal(lean->Pixels(), whole->Pixels())) << texelsPerPixel << " texels a pixel, 256x75";
  }
}

class RealModels : public PictureTest {
 protected:
  RealModels() {
    // Options are read when a run starts, so the test's own content folder is dropped first and
    // the run started again.
    options.contentFolder.clear();
    Restart();
  }
};

TEST_F(RealModels, TheKeyLightWarmsThePrincessFromTheLeft) {
  Instantiate(*Resources::LoadTemplate("princess.glb"));
  Camera& camera = Add<Camera>();
  camera.Owner().SetPose({0, 0.9f, 1.5f}, Math::Euler(0, 180, 0));
  // The points are found by projecting a place on the model and going 12 pixels to either side, so
  // left means left in the picture.
  const Vector2 jaw = camera.WorldToScreenPoint({0, 0.86f, 0.18f});
  const Vector2 left = jaw - Vector2(12, 0), right = jaw + Vector2(12, 0);
  Look("ambient");
  const Color dimLeft = At(left), dimRight = At(right);

  Add<Light>();
  Look("lit");
  EXPECT_THAT(At(left), LooksLike(*Color::Parse("#FFD2B3"), 0.15f));
  // Comparing the gain over the ambient picture takes the model's own colors out of it: the left
  // has to gain more than the right by over 0.02.
  EXPECT_GT(At(left).g - dimLeft.g, At(right).g - dimRight.g + 0.02f);
  EXPECT_THAT(At({5, 5}), LooksLike(camera.BackgroundColor()));
}

// The old picture is red, and the new one blue.
class Transitions : public Rendering {
 protected:
  Transitions() {
    camera.SetBackgroundColor(BLUE);
    transition.toCamera = camera;
    transition.fromCamera = AddCamera(RED);
    // Switched off, the old camera never draws on its own account. Its red can only come from the
    // picture that Play takes.
    transition.fromCamera->Owner().SetActive(false);
    transition.duration = 1;
  }

  // A frame is a sixtieth of a second and each Look takes one too: 1 + 28 + 1 = 30 frames are half
  // of the one second.
  void PlayToHalfway(CameraTransition::Effect effect) {
    transition.effect = effect;
    transition.Play();
    transition.fromCamera->SetBackgroundColor(GREEN);  // too late for the picture
    Look("start");
    EXPECT_GT(CountPixels(RED, 0.03f), 320 * 240 * 0.99);
    Step(28);
    Look("halfway");
  }

  void ExpectToEndWithoutAJump() {
    // Carries on from halfway: 30 + 28 + 1 = 59 frames, the last one before the end. The new
    // picture has to fill the window by then, or it would jump when the transition stops two steps
    // later.
    Step(28);
    Look("end");
    EXPECT_TRUE(transition.IsPlaying());
    EXPECT_EQ(CountPixels(BLUE), 320 * 240);
    Step(2);
    EXPECT_FALSE(transition.IsPlaying());
  }

  CameraTransition& transition = Add<CameraTransition>();
};

TEST_F(Transitions, ThePageCurlsAwayFromTheBottomRight) {
  PlayToHalfway(CameraTransition::Effect::PAGE_CURL);
  EXPECT_THAT(At({310, 10}), LooksLike(BLUE));
  EXPECT_THAT(At({5, 5}), LooksLike(RED));
  // The page is folded over towards the upper left, so its back shows there, a pale red.
  EXPECT_THAT(At({60, 200}), LooksLike(Color(1, 0.85f, 0.8f), 0.06f)) << "the paper's back";
  ExpectToEndWithoutAJump();
}

TEST_F(Transitions, TheDreamClearsFromTheMiddle) {
  PlayToHalfway(CameraTransition::Effect::DREAM);
  EXPECT_GT(AtCenter().b, AtCenter().r + 0.5f);
  EXPECT_GT(At({2, 2}).r, At({2, 2}).b + 0.5f);
  ExpectToEndWithoutAJump();
}

// A page held upright rolls as tightly as one on its side: the roll's shadow on the new picture, across the middle of
// the window, is as wide in both.
TEST_F(Transitions, ThePageRollsAsTightlyInAnUprightWindow) {
  transition.effect = CameraTransition::Effect::PAGE_CURL;
  const auto shadowAcrossTheMiddle = [&](int width, int height) {
    Engine::Current().SetSize(width, height);
    // One frame at the new size before Play takes the old picture.
    Look();
    transition.Play();
    Step(28);
    Look(Format("{}x{}", width, height));
    int shaded = 0;
    for (int x = 0; x < width; ++x) {
      const Color color = At({x + 0.5f, height / 2.0f});
      // The shadow is blue that is darkened but not black. Full blue is the new picture, and the
      // red in the page and its back keeps them out.
      shaded += color.r < 0.1f && color.g < 0.1f && color.b > 0.3f && color.b < 0.95f;
    }
    return shaded;
  };
  const int onItsSide = shadowAcrossTheMiddle(320, 240);
  // Makes sure that there is a shadow at all, as two widths of zero would agree as well.
  EXPECT_GT(onItsSide, 20);
  EXPECT_NEAR(shadowAcrossTheMiddle(240, 320), onItsSide, 4);
}

// The ripples are round, so the grid that carries them keeps its cells nearly square, and about as many, at every
// shape.
TEST_F(Transitions, TheDreamRipplesOnSquareCellsAtEveryShape) {
  constexpr float CELLS = 64 * 36;
  DrawList list;
  TriangleBatch batch;
  for (const auto& [width, height] : {std::pair(1280.0f, 720.0f), std::pair(1080.0f, 2340.0f),
                                      std::pair(1000.0f, 1000.0f), std::pair(3840.0f, 1080.0f)}) {
    list.Begin(nullptr);
    // Called directly with a list of its own and no pictures, halfway through, since only the grid
    // matters here. At 1280 by 720, 64 by 36 cells are 20 pixels each way; a square window would
    // want about 48 by 48.
    DrawDream({list, batch, nullptr, {0, 0, width, height}, 0.5f});
    const DrawItem& rippled = list.Items().front();
    // Vertices in one column share their x and count once in the set, and likewise the rows. There
    // is one cell fewer than there are edges.
    std::set<float> columnEdges, rowEdges;
    for (const uint32_t index : list.Indices().subspan(rippled.firstIndex, rippled.indexCount)) {
      columnEdges.insert(list.Vertices()[index].position.x);
      rowEdges.insert(list.Vertices()[index].position.y);
    }
    const Vector2 grid(columnEdges.size() - 1, rowEdges.size() - 1);
    const Vector2 cell = Vector2(width, height) / grid;
    EXPECT_NEAR(cell.x / cell.y, 1, 0.05f) << width << "x" << height;
    EXPECT_NEAR(grid.x * grid.y, CELLS, 0.03f * CELLS) << width << "x" << height;
  }
}

TEST_F(Transitions, TheOldPictureIsKeptOnceOnTheDevice) {
  Look();
  const size_t bytesBefore = Graphics::LastFrame().textureBytes;
  const auto picture = Graphics::Capture(*transition.fromCamera);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->IsOnDeviceOnly());
  EXPECT_EQ(picture->Size(), Vector2(320, 240));
  Look();
  // Exactly one picture of 320 * 240 pixels is added, so there is no second copy. The variable
  // holds the picture through this frame.
  EXPECT_EQ(Graphics::LastFrame().textureBytes, bytesBefore + 320 * 240 * sizeof(Pixel));

  // Reading a pixel fetches the picture into memory, after which it is no longer on the device
  // alone.
  EXPECT_EQ(picture->GetPixel(300, 200), RED) << "read back when asked for";
  EXPECT_FALSE(picture->IsOnDeviceOnly());
}

TEST_F(Transitions, DrawingAnUnchangedSceneAllocatesNothing) {
  MaterialPropertyBlock block;
  block.SetColor("_EmissiveColor", GREY);
  AddSquare({0, 0, 3}, RED, "Diffuse").SetPropertyBlock(block);
  AddSquare({0, 0, 2}, RED, "Shadow").SharedMaterial()->SetMainTexture(std::make_shared<Texture>());
  Add<Light>();
  Environment::Current().skybox = MakeMaterial("Skybox/Gradient", WHITE);
  transition.effect = CameraTransition::Effect::DREAM;
  transition.Play();
  Graphics::SetSkipsDrawing(false);
  // These frames let the buffers grow and load what is needed. With the five counted below they
  // make ten of the transition's sixty, so it is still playing while allocations are counted.
  Step(5);
  EXPECT_EQ(CountAllocations([&] { Step(5); }), 0);
}

}  // namespace
