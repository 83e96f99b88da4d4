/*
 * Checks what rendering does without a screen: the mathematics of cameras, their order, the timing
 * of transitions, the collecting of gizmo lines and the loading of damaged pictures. The first
 * group of tests steps a whole run and takes the errors it provokes from the log. The others work
 * directly on textures and meshes in memory, sampling, packing and joining them without a run.
 */
#include "platform/base/error.h"
#include "platform/content/resources.h"
#include "platform/render/camera_transition.h"
#include "platform/render/gizmos.h"
#include "platform/render/immediate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_packing.h"
#include "support/picture_test.h"

namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::HasSubstr;

using HeadlessRendering = RunTest;

TEST_F(HeadlessRendering, ProjectionsAndRaysAgreeForBothKindsOfCamera) {
  Camera& camera = Add<Camera>();
  camera.Owner().SetPose({1, 2, 3}, Math::Euler(0, 90, 0));
  camera.Owner().SetLocalScale({2, 2, 2});
  camera.SetViewport({0.5f, 0, 0.5f, 1});
  camera.SetFieldOfView(90);
  camera.SetOrthographicSize(4);
  const Vector3 point{5, 4, 2};  // 4 ahead, 2 up and 1 to the right

  for (const bool isOrthographic : {false, true}) {
    camera.SetOrthographic(isOrthographic);
    camera.SetLensShift({});
    const Vector3 screen = camera.WorldToScreenPoint(point);
    // At 4 ahead both kinds of camera see 4 units up and down, as 90 degrees give 4 * tan 45. So 2
    // up is three quarters of the height of 720, which is 540. The viewport is 640 wide, where 1
    // to the right is 90 pixels from its middle at 960.
    EXPECT_THAT(screen, IsNear(Vector3(1050, 540, 4), 1e-3f));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point));
    EXPECT_NEAR(ray.origin.x, 1 + camera.NearClip(), 1e-5f);

    const Frustum frustum = camera.ViewFrustum();
    EXPECT_TRUE(frustum.Overlaps({point, Math::ZERO}));
    // The view ends at y = 6 there. A box reaching 2.1 down from 8 gets to 5.9 and is seen, one
    // reaching 1.9 stops at 6.1.
    EXPECT_TRUE(frustum.Overlaps({{5, 8, 3}, {0, 2.1f, 0}}));
    EXPECT_FALSE(frustum.Overlaps({{5, 8, 3}, {0, 1.9f, 0}}));
    EXPECT_FALSE(frustum.Overlaps({{-5, 2, 3}, Math::ONE}));

    // Shifted by half its width to the left and half its height up, the picture shows the point a quarter of the
    // picture further right and down, and everything else agrees.
    camera.SetLensShift({-0.5f, 0.5f});
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    EXPECT_THAT(viewport, IsNear(camera.ScreenToViewportPoint(screen) + Vector3(0.25f, -0.25f, 0)));
    const Vector3 shifted = camera.WorldToScreenPoint(point);
    EXPECT_THAT(camera.ScreenToWorldPoint(shifted), IsNear(point));
    const Ray shiftedRay = camera.ScreenPointToRay(shifted);
    EXPECT_THAT(shiftedRay.PointAt(glm::distance(shiftedRay.origin, point)), IsNear(point));
    const Vector4 clip = camera.WorldToClip() * Vector4(point, 1);
    EXPECT_THAT(Vector2(clip) / clip.w, IsNear(Vector2(viewport) * 2.0f - 1.0f));
  }
}

// The cameras are made out of order, so the turns show that they are sorted by depth. Their
// callbacks run even without a screen, while the Spy fails the test as soon as it is asked to
// draw.
TEST_F(HeadlessRendering, CamerasTakeTheirTurnsButNothingIsGathered) {
  struct Spy : Drawable {
    void Draw(DrawList&) override { ADD_FAILURE(); }
  };
  Add<Spy>();
  std::vector<float> turns;
  for (const float depth : {2.0f, -1.0f, 0.0f}) {
    Camera& camera = Add<Camera>();
    camera.SetDepth(depth);
    camera.OnBeforeRender().Add([&turns, depth] { turns.push_back(depth); });
  }
  Step();
  EXPECT_THAT(turns, ElementsAre(-1, 0, 2));
  EXPECT_FALSE(Graphics::ReadScreen());
}

TEST_F(HeadlessRendering, ATransitionKeepsItsTimeAndNeedsItsCameras) {
  CameraTransition& transition = Add<CameraTransition>();
  transition.Play();
  EXPECT_FALSE(transition.IsPlaying());
  EXPECT_THAT(TakeErrors(), OneWith("both its cameras"));

  // One camera may stand on both sides. The steps below stop 0.05 seconds short of the end and
  // then 0.05 past it.
  transition.fromCamera = transition.toCamera = Add<Camera>();
  transition.Play();
  StepFor(transition.duration - 0.05);
  EXPECT_TRUE(transition.IsPlaying());
  StepFor(0.1);
  EXPECT_FALSE(transition.IsPlaying());
}

TEST_F(HeadlessRendering, GizmosAreDrawnOnlyInTheEditorsPass) {
  struct Marker : Component {
    void Tick() override { Gizmos::DrawLine(Math::ZERO, Math::UP); }
    void OnDrawGizmos() override { Gizmos::DrawWireCube(Math::ZERO, Math::ONE); }
  };
  for (const bool isEditor : {false, true}) {
    options.isEditor = isEditor;
    Restart();
    Add<Marker>();
    Step(2);
    // The 12 lines are the edges of one cube: the line drawn in Tick is left out, and the second
    // step replaces the lines of the first instead of adding to them.
    EXPECT_EQ(Immediate::Lines().size(), isEditor ? 12 : 0);
  }
}

TEST_F(HeadlessRendering, BadPicturesAndShadersAreNamedAndTheRunGoesOn) {
  const std::string png = Texture(64, 64, RED).EncodePng();
  std::string scrambled = png;
  // Skips the chunk's name and spoils the compressed data behind it, so the header still reads
  // well.
  scrambled.replace(scrambled.find("IDAT") + 4, 8, 8, '\xFF');
  content.Write("pictures/text.png", "no picture");
  content.Write("pictures/short.png", png.substr(0, png.size() / 2));
  content.Write("pictures/scrambled.png", scrambled);
  content.Write("assets/odd.json", R"({"shader": "Velvet"})");
  // Drawn, a picture costs what its header claims, whatever stands behind it.
  const auto claiming = [&](uint8_t wide, uint8_t high) {
    std::string header = png;
    // In a PNG the width and height stand at bytes 16 to 23, behind the signature and the length
    // and name of the header chunk.
    header.replace(16, 8, std::string{0, 0, char(wide), 0, 0, 0, char(high), 0});  // big-endian, in 256s
    return header;
  };
  content.Write("pictures/vast.png", claiming(64, 64));  // 16384 x 16384
  content.Write("pictures/strip.png", claiming(64, 4));  // 16384 x 1024, as large as a picture may be

  EXPECT_FALSE(Resources::Load<Texture>("text"));
  EXPECT_FALSE(Resources::Load<Texture>("short"));
  EXPECT_EQ(Resources::Load<Texture>("scrambled")->GetPixel(9, 9), CLEAR);
  EXPECT_EQ(Resources::Load<Material>("odd")->GetShader().name, "Diffuse");
  EXPECT_FALSE(Resources::Load<Texture>("vast"));
  EXPECT_EQ(Resources::Load<Texture>("strip")->Size(), Vector2(16384, 1024));
  // The list is exact and in the order of loading, so the strip has to load without an error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("text.png"), HasSubstr("short.png"), HasSubstr("scrambled"),
                                        HasSubstr("Velvet"), AllOf(HasSubstr("vast.png"), HasSubstr("too large"))));
}

TEST(Textures, SamplingBlendsAndFollowsTheWrapMode) {
  Texture texture(2, 1, BLACK);
  texture.SetPixel(1, 0, WHITE);
  // 0.5 lies midway between the texel centers at 0.25 and 0.75. At 1 a clamped picture stays on
  // its last texel, while a repeating one blends it with the first, and -0.25 wraps to 0.75.
  EXPECT_THAT(texture.Sample({0.5f, 0.5f}), LooksLike(GREY));
  EXPECT_THAT(texture.Sample({1, 0.5f}), LooksLike(WHITE));
  texture.SetWrapMode(Texture::Wrap::REPEAT);
  EXPECT_THAT(texture.Sample({1, 0.5f}), LooksLike(GREY));
  EXPECT_THAT(texture.Sample({-0.25f, 7}), LooksLike(WHITE));
}

TEST(Textures, PackingKeepsThemApartAndShrinksThemOnlyWhenItMust) {
  const std::vector textures{std::make_shared<Texture>(16, 16, RED), std::make_shared<Texture>(32, 8, GREEN),
                             std::make_shared<Texture>(16, 16, BLUE)};
  // With room up to 1024 the first texture keeps its width of 16. Within 32 the three do not fit
  // along with their padding, and it is halved to 8.
  for (const auto& [largestSide, side, firstWidth] : {std::tuple(1024, 64, 16), std::tuple(32, 32, 8)}) {
    Texture atlas;
    const std::vector<Rect> areas = PackTextures(atlas, textures, 4, largestSide);
    EXPECT_EQ(atlas.Width(), side);
    EXPECT_EQ(areas[0].width * side, firstWidth);
    for (size_t i = 0; i < areas.size(); ++i) {
      EXPECT_EQ(atlas.Sample(areas[i].Center()), textures[i]->GetPixel(0, 0));
      const Rect padded = Rect::FromCorners(areas[i].Min() - 4.0f / side, areas[i].Max() + 4.0f / side);
      // With three areas, holding each against the next covers every pair.
      EXPECT_FALSE(padded.Overlaps(areas[(i + 1) % areas.size()]));
    }
  }
}

TEST(Meshes, AppendingFillsInWhatOnlyOneHasAndBadDataIsRefused) {
  MeshData plain;
  plain.positions = {Math::ZERO, Math::UP, Math::RIGHT};
  plain.submeshes = {{0, 1, 2}};
  MeshData both = plain, red = plain;
  red.colors.assign(3, RED);
  // The first mesh has no colors and gets white ones, and the indices of the second move up by the
  // three vertices before them.
  both.Append(red, Math::ComposeMatrix({3, 0, 0}, Math::IDENTITY, Math::ONE));
  both.MergeSubmeshes();
  EXPECT_THAT(both.colors, ElementsAre(WHITE, WHITE, WHITE, RED, RED, RED));
  EXPECT_THAT(both.submeshes, ElementsAre(ElementsAre(0, 1, 2, 3, 4, 5)));
  EXPECT_EQ(Mesh(both).LocalBounds().Max(), Vector3(4, 1, 0));

  // Index 3 points past the three vertices, and two colors do not cover them.
  plain.submeshes = {{0, 1, 3}};
  red.colors.pop_back();
  EXPECT_THROW(Mesh{plain}, Error);
  EXPECT_THROW(Mesh{red}, Error);
}

}  // namespace
