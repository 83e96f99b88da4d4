/*
 * Builds rows of textured squares, lets the atlaser replace them with meshes that share packed
 * textures, and compares the result with the original. AddTiles puts the sources under the town,
 * Start points an atlaser at it, and Finish waits for the work to end and collects the renderers
 * under the atlaser. Where the look matters, a picture is taken before and after, and pixels and
 * draw calls are compared. The last two tests need no atlaser run: one filters a tiny texture
 * directly, the other writes a mesh to a file.
 */
#include "presentation/scene/texture_atlaser.h"

#include "platform/base/error.h"
#include "platform/collision/mesh_collider.h"
#include "platform/storage/files.h"
#include "presentation/scene/mesh_text.h"
#include "support/picture_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The colour with a white quarter, so that a wrong turn or repeat shows.
std::shared_ptr<Material> Paint(std::string name, Color color, int side = 16, std::string_view shader = "Diffuse") {
  const auto texture = std::make_shared<Texture>(side, side, color);
  // For a side of 16, i runs from 0 to 63 and fills x and y from 0 to 7, a block in one corner.
  // The side should be even for an exact quarter.
  for (int i = 0; i < side * side / 4; ++i) texture->SetPixel(i % (side / 2), i / (side / 2), Colors::WHITE);
  texture->SetName(name);
  // Tiles may have coordinates beyond 1, which show the texture again only if it repeats.
  texture->SetWrapMode(Texture::Wrap::REPEAT);
  const auto material = std::make_shared<Material>(*Shader::Find(shader));
  material->SetName(name);
  material->SetMainTexture(texture);
  return material;
}

// Holds the sources under one town object and the atlaser that works on them. The town outlives
// the scene loaded for the pictures, as loading adds to what is there.
class TextureAtlaserTest : public PictureTest {
 protected:
  // A row of squares, one for each material.
  MeshRenderer& AddTiles(std::string name, Renderer::Materials materials, Vector3 position = {}, float repeats = 1) {
    MeshData square, row;
    square.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // With repeats = 2 the coordinates run from 0 to 2, so the texture appears four times on a
    // square.
    for (const Vector3& corner : square.positions) square.uvs.push_back(Vector2(corner) * repeats);
    square.submeshes = {{0, 1, 2, 0, 2, 3}};
    square.CalculateNormals();
    // Square i stands at x = i and becomes submesh i, which is drawn with materials[i].
    for (size_t i = 0; i < materials.size(); ++i) {
      row.Append(square, Math::ComposeMatrix({i, 0, 0}, Math::IDENTITY, Math::ONE));
    }
    MeshRenderer& renderer = SceneObject::Create(std::move(name), town).AddComponent<MeshRenderer>();
    renderer.Owner().SetLocalPosition(position);
    renderer.SetSharedMesh(std::make_shared<Mesh>(row));
    renderer.SetSharedMaterials(std::move(materials));
    return renderer;
  }

  void Start(const std::function<void(TextureAtlaser&)>& configure = {}) {
    // The fields are set in the callback, while the component is being added, and configure comes
    // last so that it can override them.
    atlaser = SceneObject::Create("Atlaser").AddComponent<TextureAtlaser>([&](TextureAtlaser& made) {
      // The null entry must be skipped without stopping the work on the town after it.
      made.objectsToAtlas = {nullptr, town};
      made.largeTextureThreshold = 32;
      if (configure) configure(made);
    });
  }

  // The work is spread over several frames, so this gives it 1.5 seconds and checks that it
  // reported its end. The search includes the atlaser's own object, which matters when that object
  // has a renderer itself.
  std::vector<Handle<MeshRenderer>> Finish() {
    StepFor(1.5);
    EXPECT_THAT(TakeMessages(), Contains("Texture Atlaser has completed atlasing the scene"));
    return atlaser->Owner().GetComponentsInChildren<MeshRenderer>();
  }

  // Add the tiles before calling this, since the first picture has to show them. It starts the
  // atlaser itself, so Start must not be called as well.
  void ExpectTheSamePictureAfterAtlasing(const std::function<void(TextureAtlaser&)>& configure) {
    LoadScene(R"([{"name": "Eye", "position": [0, 0, -5], "components": {"Camera": {}, "Light": {}}}])");
    const Texture before = Look("before");
    // The count must be read now, because LastFrame will describe a later frame once the atlaser
    // has run.
    drawCallsBefore = Graphics::LastFrame().drawCalls;
    Start(configure);
    Finish();
    const Texture& after = Look("after");
    int differing = 0;
    for (int y = 0; y < after.Height(); ++y) {
      for (int x = 0; x < after.Width(); ++x)
        differing += !LookAlike(before.GetPixel(x, y), after.GetPixel(x, y), 0.5f);
    }
    // A few pixels may differ, as samples along edges can land slightly differently in an atlas.
    EXPECT_LT(differing, 20);
    // The sources are switched off rather than destroyed. Left on, they would be drawn on top of
    // their copies.
    for (const auto& source : town->GetComponentsInChildren<MeshRenderer>()) EXPECT_FALSE(source->IsEnabled());
  }

  const Handle<SceneObject> town = SceneObject::Create("Town");
  Handle<TextureAtlaser> atlaser;
  int drawCallsBefore = 0;
};

TEST_F(TextureAtlaserTest, AnAtlasedSceneLooksTheSameInFewerDrawCalls) {
  // Turning, scaling and moving the parent shows whether the copies take over the full transform
  // and not just the local one.
  town->SetPose({-3, -2, 0}, Math::Euler(0, 0, 10));
  town->SetLocalScale(Vector3(1.2f));
  MeshRenderer& wall = AddTiles("Wall", {Paint("brick", Colors::RED), Paint("moss", Colors::GREEN)}, {}, 2);
  // The door hangs below the wall, so sources nested in other sources must be found too.
  AddTiles("Door", {Paint("wood", Colors::BLUE)}, {3, 0, 0}).Owner().SetParent(wall.Owner());
  AddTiles("Roof", {Paint("slate", Colors::BLACK), Paint("straw", Colors::YELLOW)}, {0, 1.1f, 0});
  AddTiles("Panes",
           {Paint("a", Colors::RED, 16, "Transparent/Diffuse"), Paint("b", Colors::BLUE, 16, "Transparent/Diffuse")},
           {0, 2.2f, 0});
  AddTiles("Flag", {Paint("flag", Colors::MAGENTA, 16, "Custom/UnlitNoBackfaceCull")}, {3, 2, 0}, 2);

  ExpectTheSamePictureAfterAtlasing({});
  // Each material costs one call: 2 for the wall, 1 for the door, 2 for the roof, 2 for the panes
  // and 1 for the flag.
  EXPECT_EQ(drawCallsBefore, 8);
  // One call remains for each of the three shaders.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
  // Eight squares of two triangles each: nothing is lost or drawn twice, and repeated textures are
  // not achieved by cutting squares up.
  EXPECT_EQ(Graphics::LastFrame().triangles, 16);
  EXPECT_EQ(atlaser->GetPercentComplete(), 100);
  // Reading the flag clears it, so the second call returns false.
  EXPECT_TRUE(atlaser->Dirty());
  EXPECT_FALSE(atlaser->Dirty());
}

TEST_F(TextureAtlaserTest, LargeTexturesGetTheirPlacesBesideASingleSmallOne) {
  // Against the threshold of 32, "a" and "c" count as large and "b", at 30, as small.
  AddTiles("Wall", {Paint("a", Colors::RED, 32), Paint("b", Colors::GREEN, 30), Paint("c", Colors::BLUE, 32)},
           {-2, 0, 0});
  ExpectTheSamePictureAfterAtlasing([](TextureAtlaser& made) { made.seperateLargeDiffuseTextures = true; });
  const auto copies = atlaser->Owner().GetComponentsInChildren<MeshRenderer>();
  // The one source is split into two copies, the first for its large textures and the second for
  // its small one.
  ASSERT_THAT(copies, SizeIs(2));
  EXPECT_EQ(copies[0]->SharedMaterial()->Name(), "largegenerated_Diffuse");
  // A single small texture needs no atlas, so the copy keeps the texture itself, and its mesh gets
  // no vertex colours.
  EXPECT_EQ(copies[1]->SharedMaterial()->MainTexture()->Name(), "b");
  EXPECT_EQ(copies[1]->SharedMesh()->Name(), "generated_Wall");
  EXPECT_THAT(copies[1]->SharedMesh()->Data().colors, IsEmpty());
}

TEST_F(TextureAtlaserTest, LargeTexturesArePackedWithoutAnySmallOne) {
  AddTiles("Wall", {Paint("a", Colors::RED, 32), Paint("b", Colors::GREEN, 32)});
  ExpectTheSamePictureAfterAtlasing([](TextureAtlaser& made) { made.seperateLargeDiffuseTextures = true; });
  // The small textures have nothing to pack, which gives a warning but must not keep the large
  // ones from being packed.
  EXPECT_THAT(TakeWarnings(), ElementsAre("No textures were packed for shader: Diffuse"));
}

TEST_F(TextureAtlaserTest, AMeshThatCannotBeReplacedWholeStaysAsItIs) {
  const auto brick = Paint("brick", Colors::RED);
  // Each of these has a good brick square beside a part that cannot be moved: a shader that is not
  // handled, a material without a texture, or no material.
  AddTiles("Unlisted", {brick, Paint("sign", Colors::BLUE, 16, "Unlit")});
  AddTiles("Plain", {brick, std::make_shared<Material>()});
  AddTiles("Bare", {brick, nullptr});
  // Two squares are built, then the materials are cut down to one, so the counts no longer match.
  AddTiles("Uneven", {brick, brick}).SetSharedMaterials({brick});
  MeshRenderer& repainted = AddTiles("Repainted", {brick});
  Start();
  // The textures have been gathered by now, so the fresh one is unknown when this mesh's turn
  // comes.
  repainted.SetSharedMaterial(Paint("fresh", Colors::GREEN));

  // Not even the brick squares are copied, because a half-replaced mesh would have to be drawn
  // twice or lose a part.
  EXPECT_THAT(Finish(), IsEmpty());
  for (const auto& source : town->GetComponentsInChildren<MeshRenderer>()) EXPECT_TRUE(source->IsEnabled());
  // The warnings come in the order in which the tiles were added. "Uneven" is missing here because
  // it gives an error instead.
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Unlisted was not disabled"), HasSubstr("Plain"), HasSubstr("Bare"),
                                          HasSubstr("Repainted")));
  EXPECT_THAT(TakeErrors(), OneWith("Object: Uneven has a different number of materials(1) to submeshes (2) ignoring"));
}

TEST_F(TextureAtlaserTest, SourcesMayLackVertexValuesCarryTheAtlaserOrGoMeanwhile) {
  MeshRenderer& wall = AddTiles("Wall", {Paint("a", Colors::RED), Paint("b", Colors::BLUE)});
  MeshData data = wall.SharedMesh()->Data();
  // Without normals and texture coordinates, the source has shorter arrays than its positions, and
  // the copy must not read past them.
  data.normals.clear();
  data.uvs.clear();
  wall.SharedMesh()->SetData(data);
  wall.Owner().AddComponent<MeshCollider>();
  SceneObject& doomed = AddTiles("Doomed", {Paint("a", Colors::GREEN)}).Owner();
  // The atlaser sits on the wall, so its own object is one of the sources.
  atlaser = wall.Owner().AddComponent<TextureAtlaser>([&](TextureAtlaser& made) {
    made.objectsToAtlas = {town};
    made.removeMeshColliders = true;
  });
  // Progress above 0 means that the work has begun, so the source now vanishes in the middle of
  // it.
  ASSERT_TRUE(StepUntil([&] { return atlaser->GetPercentComplete() > 0; }));
  doomed.DestroyNow();

  const auto renderers = Finish();
  // The first is the wall's own renderer, the second its copy. The destroyed source leaves none.
  ASSERT_THAT(renderers, SizeIs(2));
  // The copy has its renderer only: neither the collider nor the atlaser of the source came along.
  EXPECT_THAT(renderers[1]->Owner().Components(), SizeIs(1));
  // Three textures were painted, two of them named "a", and the list holds two entries.
  EXPECT_THAT(atlaser->ShaderTypes().Find("Diffuse")->textureList, SizeIs(2));
}

TEST_F(TextureAtlaserTest, EdgesBleedIntoTheGutterButNotItsCorners) {
  Texture atlas(8, 8);
  // Paints a block of 2 by 2 pixels at x 0 to 1 and y 3 to 4. The area below names the same block
  // as fractions of the atlas.
  for (int i = 0; i < 4; ++i) atlas.SetPixel(i % 2, 3 + i / 2, Colors::RED);
  const Rect area{0, 3 / 8.0f, 2 / 8.0f, 2 / 8.0f};
  const auto bled = AtlasShaderType::FilterTexturePadding(atlas, 2, {&area, 1});
  std::string picture;
  for (int y = 0; y < 8; ++y, picture += ' ') {
    for (int x = 0; x < 8; ++x) picture += bled->GetPixel(x, y) == Colors::RED ? '#' : '.';
  }
  // Rows start at y = 0. The block grows by 2 pixels up, down and to the right, stops at the atlas
  // edge on the left, and leaves the diagonal corners empty.
  EXPECT_EQ(picture, "........ ##...... ##...... ####.... ####.... ##...... ##...... ........ ");
}

TEST_F(TextureAtlaserTest, AMeshIsWrittenAsObjText) {
  MeshData data;
  // The values sit on both sides of the switch to exponents: 0.0001 stays plain and 0.00001 does
  // not, 1234567 stays plain and 12345678 is rounded to seven digits.
  data.positions = {{0, 0.5f, -1}, {1e-5f, 0.0001f, 0}, {12345678, 1234567, 0}};
  data.uvs = {{0, 0}, {1, 0}, {0, 1}};
  // The second submesh is empty and has no material, so it is written with blank names and no
  // faces.
  data.submeshes = {{0, 2, 1}, {}};
  MeshRenderer& renderer = AddTiles("Sail", {Paint("M", Colors::RED)});
  renderer.SharedMesh()->SetData(data);

  MeshToFile(renderer, content / "sail.obj");
  // OBJ counts from 1, so the triangle 0, 2, 1 becomes 1, 3, 2. The mesh has no normals, which
  // leaves their block empty while the faces still name them.
  EXPECT_EQ(Files::Read(content / "sail.obj"),
            "g Sail\nv 0 0.5 -1\nv 1E-05 0.0001 0\nv 1.234568E+07 1234567 0\n\n\nvt 0 0\nvt 1 0\nvt 0 1\n"
            "\nusemtl M\nusemap M\nf 1/1/1 3/3/3 2/2/2\n\nusemtl \nusemap \n");
  // The folder does not exist, and the failed write must be thrown, not swallowed.
  EXPECT_THROW(MeshToFile(renderer, content / "nowhere/sail.obj"), Error);
}

}  // namespace
