/*
 * Feeds glTF binaries built in memory to the loader and compares the models, clips and errors that
 * come out. Many tests start from a sound JSON text, PLANT or FAN, change one piece with
 * Text::Replace, wrap it with MakeGlb around the bytes of PlantData or FanData, and load it. Byte
 * offsets in the JSON name places in those structs, so text and struct must change together. Files
 * that must be refused mostly go through Resources::LoadTemplate, which returns null and reports
 * an error; DecodeGltfModel works on the bytes directly, throws, and leaves the caller to destroy
 * the root.
 */
#include "platform/model/gltf_loader.h"

#include <arpa/inet.h>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <random>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/model_clips.h"
#include "platform/base/scope_exit.h"
#include "platform/model/gltf_budget.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;

// A leaf on a stem, in glTF's space. The stem's clip moves it along +X and turns its +Z towards +X.
constexpr std::string_view PLANT = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 3]}],
  "nodes": [{"name": "Plant", "children": [1]},
            {"name": "Stem", "translation": [1, 2, 3], "children": [2]},
            {"name": "Leaf", "mesh": 0},
            {"name": "Plant", "matrix": [0, 0, -2, 0,  0, 3, 0, 0,  4, 0, 0, 0,  5, 6, 7, 1]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 0, "TEXCOORD_0": 5}, "indices": 1, "material": 0},
                             {"attributes": {"POSITION": 0}}]}],
  "materials": [{"name": "Green", "alphaMode": "BLEND", "extensions": {"KHR_materials_unlit": {}},
                 "pbrMetallicRoughness": {"baseColorFactor": [0, 0.214, 0, 0.5]}}],
  "animations": [{"name": "Bend", "samplers": [{"input": 2, "output": 3}, {"input": 2, "output": 4}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                               {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "type": "SCALAR", "count": 3},
                {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "type": "SCALAR", "count": 2},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2},
                {"bufferView": 0, "byteOffset": 40, "componentType": 5126, "type": "VEC4", "count": 2},
                {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "type": "VEC2", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 76}], "buffers": [{"byteLength": 76}]})";

// The 76 bytes that PLANT reads in several ways at once. Bytes 0 to 35 are three corners, and also
// colours; from byte 8 the floats 0 and 1 serve as key times, and from byte 12 three pairs serve
// as texture coordinates. Indices start at 36, rotations at 40, and the NaN is at 72. Moving a
// field breaks the offsets in the JSON.
struct PlantData {
  float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  // The 200 is no part of the sound triangle. A case that starts one byte late reads 1, 2, 200, an
  // index past the three corners, and one that reads joints here finds joint 200.
  uint8_t indices[4] = {0, 1, 2, 200};
  // The second key is the negative of (0, 0.707, 0, 0.707), which is the same quarter turn about
  // Y. Blending must therefore notice the opposite sign and go the short way, or the middle of the
  // clip would point elsewhere.
  float rotations[8] = {0, 0, 0, 1, 0, -0.7071068f, 0, -0.7071068f};
  // Lies just past the rotations, so that reading them four bytes late, at 44, takes this in as
  // the last of eight floats.
  float notANumber = NAN;
};

// Copies the memory of the value as it lies, in the byte order of the host. glTF is little-endian,
// so the tests need such a host. T must hold its data itself: a std::string would give its own
// fields and not its text.
template <class T>
std::string BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The binary chunk holds the PlantData, then `more`.
std::string MakeGlb(std::string json, const std::string& more = "") {
  // A chunk of a GLB must be a multiple of 4 bytes long. Rounding up adds nothing to a length that
  // already is one: 76 gives (76 + 3) / 4 * 4 = 76, and 77 gives 80. JSON is padded with spaces,
  // which a parser skips, and binary data with zeros.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  std::string data = BytesOf(PlantData()) + more;
  data.resize((data.size() + 3) / 4 * 4, '\0');
  // The lengths are those after padding. The kind of the binary chunk ends in a zero byte, which a
  // plain literal would lose, hence the explicit length of 4.
  const std::string chunks =
      BytesOf<uint32_t>(json.size()) + "JSON" + json + BytesOf<uint32_t>(data.size()) + std::string("BIN\0", 4) + data;
  return "glTF" + BytesOf<uint32_t>(2) + BytesOf<uint32_t>(12 + chunks.size()) + chunks;
}

// Starts with one item whatever the count, so a count of 0 gives one item just as 1 does.
std::string Listed(std::string_view item, size_t count) {
  std::string list(item);
  for (size_t i = 1; i < count; ++i) list.append(", ").append(item);
  return list;
}

// The header of a picture of that size, and no pixels.
std::string PngClaiming(uint32_t width, uint32_t height) {
  // PNG writes numbers with the highest byte first, hence htonl. The length counts only the data,
  // not the kind, and the four zeros stand where a chunk keeps its checksum.
  const auto chunk = [](std::string_view kind, const std::string& data) {
    return BytesOf(htonl(data.size())) + std::string(kind) + data + BytesOf<uint32_t>(0);
  };
  // After the size come 8 bits a channel and colour type 6, which is RGBA, then three zeros; the
  // length of 5 keeps them in the string. Without pixels the whole file is 45 bytes, whatever size
  // it claims.
  const std::string header = BytesOf(htonl(width)) + BytesOf(htonl(height)) + std::string("\x08\x06\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IEND", "");
}

// A fan of 12 triangles about its first point, and sparse values: accessor 2 moves 3 of its 14 points, accessor 4 puts
// them where there are no points but zeros, and accessor 3 turns the first corner of a triangle to the last point. Its
// data follows the PlantData, in buffer view 0.
struct FanData {
  // Member initializers run first, so each triangle's first corner is already 0 and the loop sets
  // only the other two: triangle 0 is 0, 1, 2 and triangle 11 is 0, 12, 13. Point i lies at (i, 1,
  // 2), so a misplaced point shows by its x.
  FanData() {
    for (int i = 0; i < 14; ++i) points[i] = {float(i), 1, 2};
    for (uint16_t i = 0; i < 12; ++i) {
      triangles[3 * i + 1] = i + 1;
      triangles[3 * i + 2] = i + 2;
    }
  }

  std::array<float, 3> points[14];
  uint16_t triangles[36] = {};
  uint16_t moved[4] = {3, 7, 12, 12};  // the last one is for a case that repeats an index
  std::array<float, 3> places[3] = {{10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
  // An index and its value side by side: element 3 of the triangles becomes 13. Accessor 3 finds
  // the index at byte 284 and the value at 286.
  uint16_t turned[2] = {3, 13};
};

// FAN spells these offsets out as numbers, so a change to the struct has to fail here rather than
// as a puzzling model. 14 points of 12 bytes are 168, 36 indices of 2 bytes reach 240, and so on
// to 288, which with the PlantData in front makes the buffer's 364.
static_assert(offsetof(FanData, triangles) == 168 && offsetof(FanData, moved) == 240 &&
              offsetof(FanData, places) == 248 && offsetof(FanData, turned) == 284 && sizeof(FanData) == 288);

constexpr std::string_view FAN = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2]}],
  "nodes": [{"name": "Plain", "mesh": 0}, {"name": "Moved", "mesh": 1}, {"name": "Zeros", "mesh": 2}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]},
             {"primitives": [{"attributes": {"POSITION": 2}, "indices": 3}]},
             {"primitives": [{"attributes": {"POSITION": 4}, "indices": 1}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 14},
    {"bufferView": 0, "byteOffset": 168, "componentType": 5123, "type": "SCALAR", "count": 36},
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 14,
     "sparse": {"count": 3, "indices": {"bufferView": 0, "byteOffset": 240, "componentType": 5123},
                "values": {"bufferView": 0, "byteOffset": 248}}},
    {"bufferView": 0, "byteOffset": 168, "componentType": 5123, "type": "SCALAR", "count": 36,
     "sparse": {"count": 1, "indices": {"bufferView": 0, "byteOffset": 284, "componentType": 5123},
                "values": {"bufferView": 0, "byteOffset": 286}}},
    {"componentType": 5126, "type": "VEC3", "count": 14,
     "sparse": {"count": 3, "indices": {"bufferView": 0, "byteOffset": 240, "componentType": 5123},
                "values": {"bufferView": 0, "byteOffset": 248}}}],
  "bufferViews": [{"buffer": 0, "byteOffset": 76, "byteLength": 288}], "buffers": [{"byteLength": 364}]})";

// Each step is dereferenced unchecked, so the node must exist and carry a MeshRenderer with a
// mesh. The result refers into the mesh, so read it before the model is destroyed.
const MeshData& MeshOf(SceneObject& model, const char* node) {
  return model.Find(node)->GetComponent<MeshRenderer>()->SharedMesh()->Data();
}

using GltfLoaderTest = RunTest;

TEST_F(GltfLoaderTest, ConvertsNodesMeshesAndMaterialsToTheGamesSpace) {
  content.Write("models/plant.glb", MakeGlb(std::string(PLANT)));
  SceneObject& model = *Resources::LoadTemplate("plant.glb");
  EXPECT_EQ(model.Find("Plant/Stem")->LocalPosition(), Vector3(-1, 2, 3));
  // The second top node named Plant gets its index as a suffix. The game's point (-1, 1, 1) is (1,
  // 1, 1) in glTF, where X is mirrored; the matrix takes it to (4 + 5, 3 + 6, -2 + 7) = (9, 9, 5),
  // and mirroring back gives (-9, 9, 5).
  EXPECT_THAT(model.Find("Plant_3")->TransformPoint({-1, 1, 1}), IsNear(Vector3(-9, 9, 5)));

  const MeshRenderer& leaf = *model.Find("**/Leaf")->GetComponent<MeshRenderer>();
  const MeshData& mesh = leaf.SharedMesh()->Data();
  EXPECT_EQ(mesh.positions[1], Vector3(-1, 0, 0));
  EXPECT_THAT(mesh.normals[1], IsNear(Math::FORWARD)) << "it still faces the way it did";
  // Accessor 5 reads its third pair as (1, 0); the loader counts v from the other end, so it
  // becomes (1, 1).
  EXPECT_EQ(mesh.uvs[2], Vector2(1, 1));
  EXPECT_THAT(mesh.colors[1].ToVector(), IsNear(Colors::RED.ToVector()));
  // Mirroring turns a triangle inside out, so the last two corners swap and 0, 1, 2 becomes 0, 2,
  // 1. The second primitive has no indices; its three points follow those of the first and count
  // on from 3.
  EXPECT_THAT(mesh.submeshes, ElementsAre(ElementsAre(0, 2, 1), ElementsAre(3, 5, 4)));

  const auto green = Resources::Load<Material>("plant.glb#Green");
  EXPECT_THAT(leaf.SharedMaterials(), ElementsAre(green, testing::NotNull()));
  EXPECT_EQ(green->GetShader().name, "Transparent/Unlit");
  // The file's factor is linear and the game's colour is sRGB: 0.214 becomes about 0.5. Alpha is
  // not converted and stays 0.5.
  EXPECT_THAT(green->MainColor().ToVector(), IsNear(Vector4(0, 0.5f, 0, 0.5f), 1e-3f));
}

TEST_F(GltfLoaderTest, ClipsPlayOnTheModelOnItsTopNodeAndOnWhatHoldsIt) {
  content.Write("models/plant.glb", MakeGlb(std::string(PLANT)));
  // Four ways to place the clip: on the whole model, on its top node alone, on a top node that the
  // clip does not touch, and on an object that merely holds the model. The tracks must find the
  // stem from the first, the second and the fourth.
  LoadScene(R"([{"template": "plant.glb", "components": {"Animator": {}}},
                {"template": "plant.glb#Plant", "components": {"Animator": {}}},
                {"template": "plant.glb#Plant_3", "components": {"Animator": {}}},
                {"name": "Pot", "children": [{"template": "plant.glb"}],
                 "components": {"ClipPlayer": {"clips": ["plant.glb#Bend"], "start": "Bend"}}}])");
  // This is half of the clip's one second, so the stem is halfway to x = 1, mirrored to -0.5, and
  // has made 45 of its 90 degrees.
  Step(30);
  const auto listOf = [](const char* path) { return Scene::FindObject(path)->GetComponent<ModelClips>()->list; };
  EXPECT_EQ(listOf("/plant/Plant"), listOf("/plant")) << "each top node shares the model's list";
  EXPECT_EQ(listOf("/Plant_3"), listOf("/plant")) << "and so does each copy";
  for (const char* path : {"/plant/Plant/Stem", "/Plant/Stem", "/Pot/plant/Plant/Stem"}) {
    EXPECT_THAT(Scene::FindObject(path)->Position(), IsNear(Vector3(-0.5f, 0, 0))) << path;
    EXPECT_THAT(Scene::FindObject(path)->Forward(), IsNear(Math::Normalized(Vector3(-1, 0, 1)))) << path;
  }
}

// Each case replaces one sound piece of PLANT by a hostile one and expects a report that holds
// both the file's name and the complaint.
TEST_F(GltfLoaderTest, AHostileFileIsNamedAndLeavesNothingBehind) {
  // The file holds sound data of the right length, so a loader that followed the address would
  // load the model, and the case would fail.
  content.Write("secret.bin", BytesOf(PlantData()));
  // The brackets are balanced, so this is valid JSON; only its depth is at issue, which could use
  // up the stack of a parser that calls itself for each level.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Left open on purpose: each case adds the picture's source, then closes the object and the list
  // in front of "scenes".
  const std::string textured = R"("textures": [{"source": 0}], "images": [{"mimeType": "image/png", )";
  // Two numbers come out small if sums overflow. The byteOffset 18446744073709551612 is 2^64 - 4,
  // and adding the 32 bytes of rotations wraps to 28. The count 4611686018427387905 is 2^62 + 1,
  // and times 12 bytes it wraps to 12. Only a check that does not overflow refuses both.
  const struct {
    std::string sound, hostile, complaint;
  } cases[] = {
      {R"("children": [2])", R"("children": [0])", "twice"},
      {R"("children": [2])", R"("children": [-7])", "no node -7"},
      {R"("mesh": 0)", R"("mesh": 1)", "no mesh 1"},
      {R"("material": 0)", R"("material": 9)", "no material 9"},
      {R"("sampler": 1)", R"("sampler": 2)", "no sampler 2"},
      {R"("output": 3)", R"("output": 0)", "do not match"},
      {R"("COLOR_0": 0)", R"("COLOR_0": 3)", "COLOR_0"},
      {R"("byteOffset": 8)", R"("byteOffset": 12)", "order of time"},
      {R"("byteOffset": 36)", R"("byteOffset": 37)", "indices"},
      {R"("byteOffset": 40)", R"("byteOffset": 44)", "not finite"},
      {R"("byteOffset": 40)", R"("byteOffset": 18446744073709551612)", "does not fit"},
      {R"("VEC3", "count": 3)", R"("VEC3", "count": 4611686018427387905)", "does not fit"},
      {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)", "outside its buffer"},
      {R"([1, 2, 3])", R"([1, 2, 1e99])", "not finite"},
      {R"([{"byteLength")", Format(R"([{{"uri": "{}", "byteLength")", content / "secret.bin"), "secret.bin"},
      {R"("scenes")", textured + R"("uri": "/etc/hostname"}], "scenes")", "not inside the file"},
      {R"([{"byteLength")", R"([{"uri": "data:text/plain,)" + std::string(76, 'a') + R"(", "byteLength")",
       R"(buffer 0's data: address is of the media type "text/plain", not application/octet-stream or )"
       "application/gltf-buffer"},
      {R"([{"byteLength")",
       R"([{"uri": "data:application/octet-stream,)" + std::string(75, 'a') + R"(%zz", "byteLength")",
       "buffer 0's data: address has a % without two hexadecimal digits after it"},
      {R"("scenes")", textured + R"("uri": "data:image/gif,GIF89a"}], "scenes")",
       R"(image 0's data: address is of the media type "image/gif", not image/png or image/jpeg)"},
      {R"("scenes")", textured + R"("bufferView": 0}], "scenes")", "not a picture"},
      {R"("scenes")", R"("extras": )" + deep + R"(, "scenes")", "too deeply"},
      {R"("scenes")", R"("extensionsRequired": ["X_packed"], "scenes")", "X_packed"},
  };
  int number = 0;
  for (const auto& [sound, hostile, complaint] : cases) {
    const std::string name = Format("bad{}.glb", ++number);
    content.Write("models/" + name, MakeGlb(Text::Replace(PLANT, sound, hostile)));
    EXPECT_FALSE(Resources::LoadTemplate(name));
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }
  Step();
  // Asked after a frame has passed: no refused model may have left a part of itself in the world.
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

// RFC 2397: in base64, or percent-encoded, where a "+" is itself and not a space as in a form.
TEST_F(GltfLoaderTest, ABufferOrAPictureInADataAddressIsReadFromIt) {
  PlantData data;
  // Were the + taken for a space, the bytes would be 00 00 20 40, which is 2.5, and the corner
  // would land at -2.5.
  data.corners[3] = 2.671875f;  // 00 00 2B 40, with a "+"
  // Leaves letters, digits and the + bare and writes the rest as % and two hexadecimal digits.
  // Both casts matter: isalnum is undefined for a negative char, and a negative number would not
  // print as two digits.
  const auto percentEncoded = [](std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
      text += std::isalnum(static_cast<unsigned char>(byte)) || byte == '+'
                  ? std::string(1, byte)
                  : Format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return text;
  };
  const std::string picture = Format(R"("textures": [{{"source": 0}}], "images": [{{"uri": "data:image/png,{}"}}], )",
                                     percentEncoded(PngClaiming(4, 2)));
  // The same bytes go through both encodings and both media types that a buffer may have. The BIN
  // chunk still has 1 where the address has 2.671875, so a corner at -1 would mean that the chunk
  // was read instead.
  for (const std::string& address : {"data:application/octet-stream;base64," + Text::ToBase64(BytesOf(data)),
                                     "data:application/gltf-buffer," + percentEncoded(BytesOf(data))}) {
    std::string json = Text::Replace(PLANT, R"([{"byteLength")", Format(R"([{{"uri": "{}", "byteLength")", address));
    json = Text::Replace(json, R"("scenes")", picture + R"("scenes")");
    const Resources::Model model = DecodeGltfModel(MakeGlb(json));  // whose BIN chunk holds the PlantData unchanged
    EXPECT_EQ(MeshOf(*model.root, "Plant/Stem/Leaf").positions[1], Vector3(-2.671875f, 0, 0)) << address;
    // No material of PLANT uses the texture, so it is looked for among the model's assets by its
    // type. Its width comes from the header, as the picture has no pixels.
    const auto texture = std::ranges::find_if(
        model.assets, [](const auto& asset) { return std::dynamic_pointer_cast<Texture>(asset) != nullptr; });
    ASSERT_NE(texture, model.assets.end());
    EXPECT_EQ(std::dynamic_pointer_cast<Texture>(*texture)->Width(), 4);
    model.root->DestroyNow();
  }
}

TEST_F(GltfLoaderTest, EveryClipHasANameOfItsOwnAndPlays) {
  // Moves the leaf, node 2, along +X for one second. It has no name, so the loader has to find
  // one.
  const std::string moving = R"({"samplers": [{"input": 2, "output": 3}],
                                 "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]})";
  // Continues PLANT's list of clips after Bend: two clips without a name, then a second Bend.
  // substr(1) drops the opening brace, as the name is put behind a brace of its own.
  const std::string clips =
      R"("rotation"}}]}, )" + moving + ", " + moving + R"(, {"name": "Bend", )" + moving.substr(1) + "]";
  content.Write("models/plant.glb", MakeGlb(Text::Replace(PLANT, R"("rotation"}}]}])", clips)));
  SceneObject& model = *Resources::LoadTemplate("plant.glb");
  std::vector<std::string> names;
  for (const ClipPlayer::State& state : Instantiate(model).AddComponent<ClipPlayer>().States()) {
    names.push_back(state.Name());
    // The first Bend moves the stem and not the leaf, so the check of the leaf does not hold for
    // it.
    if (state.Name() == "Bend") continue;
    // A fresh copy for each clip, or a leaf left at its end by the clip before would pass for
    // moved by this one.
    SceneObject& copy = Instantiate(model);
    ClipPlayer& player = copy.AddComponent<ClipPlayer>();
    EXPECT_TRUE(player.Play(state.Name())) << state.Name();
    // One second is the whole clip, and the leaf must be at its end rather than back at the start:
    // x is 1, mirrored to -1.
    player.Advance(1);
    EXPECT_THAT(copy.Find("Plant/Stem/Leaf")->LocalPosition(), IsNear(Vector3(-1, 0, 0))) << state.Name();
    EXPECT_TRUE(Resources::Load<AnimationClip>("plant.glb#" + state.Name())) << state.Name();
  }
  // The number is the clip's place in the file, not a count of namesakes: the second Bend is clip
  // 3.
  EXPECT_THAT(names, ElementsAre("Bend", "Clip", "Clip_2", "Bend_3"));
}

TEST_F(GltfLoaderTest, ATrackLeavesOutItsTopNodeUnlessThatWouldFindANamesake) {
  SceneObject& model = *DecodeGltfModel(MakeGlb(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 4]}],
      "nodes": [{"name": "A", "children": [1, 3]}, {"name": "B", "children": [2]}, {"name": "C"}, {"name": "C"},
                {"name": "Z", "children": [5]}, {"name": "C"}],
      "animations": [{"samplers": [{"input": 0, "output": 1}],
                      "channels": [{"sampler": 0, "target": {"path": "scale", "node": 2}},
                                   {"sampler": 0, "target": {"path": "scale", "node": 3}},
                                   {"sampler": 0, "target": {"path": "scale", "node": 4}},
                                   {"sampler": 0, "target": {"path": "scale", "node": 5}}]}],
      "accessors": [{"bufferView": 0, "byteOffset": 8, "componentType": 5126, "type": "SCALAR", "count": 2},
                    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2}],
      "bufferViews": [{"buffer": 0, "byteLength": 76}], "buffers": [{"byteLength": 76}]})"))
                            .root;
  std::vector<std::string> paths;
  for (const AnimationTrack& track : model.GetComponent<ModelClips>()->list->clips.at(0)->tracks) {
    paths.push_back(track.path);
  }
  // "**/C" finds A's own C before the C under B, and the one under Z not at all.
  EXPECT_THAT(paths, ElementsAre("**/B/C", "**/C", "**/Z", "Z/C"));
  for (const std::string& path : paths) EXPECT_TRUE(model.Find(path)) << path;
  model.DestroyNow();
}

TEST_F(GltfLoaderTest, AMatrixPosesANodeAsItsPartsWould) {
  // Each matrix is built from known parts, so the same node can be given both ways. The scales
  // hold the hard cases: a 0 wipes out the direction of its axis, which must then be made up, and
  // a single negative one mirrors, which no rotation alone can do.
  const struct {
    Vector3 axis;
    float degrees;
    Vector3 scale;
  } poses[] = {
      {{0, 0, 1}, 90, {1, 1, 0}}, {{1, 0, 0}, 90, {0, 2, 1}},  {{0, 1, 0}, 30, {3, 0, 2}},  {{1, 1, 0}, 60, {2, 0, 0}},
      {{0, 0, 1}, 45, {0, 0, 0}}, {{0, 0, 1}, 90, {-1, 1, 0}}, {{1, 2, 3}, 70, {-1, 2, 3}}, {{0, 1, 0}, 180, {1, 2, 3}},
  };
  int number = 0;
  for (const auto& [axis, degrees, scale] : poses) {
    ++number;
    const glm::quat rotation = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    const glm::mat4 matrix = glm::scale(glm::translate(glm::mat4(1), {5, 6, 7}) * glm::mat4_cast(rotation), scale);
    std::vector<std::string> numbers;
    // glm keeps columns together, as glTF writes them: i / 4 is the column and i % 4 the row, so
    // number 13 is column 3, row 1, the translation's y of 6.
    for (int i = 0; i < 16; ++i) numbers.push_back(Format("{}", matrix[i / 4][i % 4]));
    const std::string parts = Format(R"("translation": [5, 6, 7], "rotation": [{}, {}, {}, {}], "scale": [{}, {}, {}])",
                                     rotation.x, rotation.y, rotation.z, rotation.w, scale.x, scale.y, scale.z);
    const std::string nodes = Format(R"("nodes": [{{"name": "Matrix", "matrix": [{}]}}, {{"name": "Parts", {}}}])",
                                     Text::Join(numbers, ", "), parts);
    SceneObject& model = *DecodeGltfModel(MakeGlb(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}], )" +
                                                  nodes + R"(, "buffers": [{"byteLength": 76}]})"))
                              .root;
    // Points are compared and not parts, since different rotations and scales can give one matrix.
    // These four do not lie in one plane, so together they settle the whole transform.
    for (const Vector3& point : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(1, 2, 3)}) {
      EXPECT_THAT(model.Find("Matrix")->TransformPoint(point),
                  IsNear(model.Find("Parts")->TransformPoint(point), 1e-4f))
          << "pose " << number << " at " << point.x << " " << point.y << " " << point.z;
    }
    model.DestroyNow();
  }
}

// The cases for lists put as many entries as the budget allows in front of those that PLANT has,
// so the total is just over. Their sizes come from GltfBudget, so they follow when a limit
// changes.
TEST_F(GltfLoaderTest, AModelOverItsBudgetIsRefusedBeforeItIsMade) {
  using namespace GltfBudget;
  const std::string primitive = R"({"attributes": {"POSITION": 0}})";
  const std::string mesh = Format(R"({{"primitives": [{}]}})", primitive);
  // Has exactly as many primitives as one mesh may have. Repeated as it is, it strains only the
  // total; with one more, an empty {}, it breaks the limit of a mesh.
  const std::string bigMesh = Format(R"({{"primitives": [{}]}})", Listed(primitive, PRIMITIVES_IN_A_MESH));
  const std::string channel = R"({"sampler": 0, "target": {"node": 1, "path": "scale"}})";
  // The header alone claims 4096 * 4096 = 16,777,216 pixels in a file of 45 bytes, so the refusal
  // must come from the claimed size.
  const std::string picture = PngClaiming(4096, 4096);  // as large as one picture may be, used twice
  // Replaces the end of PLANT from its buffer views on, as the picture needs a view and a longer
  // buffer: it starts at byte 76, and the buffer is 76 + 45 = 121 bytes long.
  const std::string pictureViews = Format(R"("textures": [{{"source": 0}}, {{"source": 0}}],
      "images": [{{"mimeType": "image/png", "bufferView": 1}}], "bufferViews": [{{"buffer": 0, "byteLength": 76}},
      {{"buffer": 0, "byteOffset": 76, "byteLength": {}}}], "buffers": [{{"byteLength": {}}}]}})",
                                          picture.size(), 76 + picture.size());
  // The large ids are 2^32 more than the sound ones: cut to 32 bits, 4294967298 would be node 2
  // again and load without a word. The fraction 0.5 would likewise be cut to material 0.
  const struct {
    std::string sound, hostile, complaint;
  } cases[] = {
      {R"("nodes": [{)", Format(R"("nodes": [{}, {{)", Listed("{}", NODES)), "too many nodes"},
      {R"("meshes": [{)", Format(R"("meshes": [{}, {{)", Listed(mesh, MESHES)), "too many meshes"},
      {R"("meshes": [{)", Format(R"("meshes": [{}, {{)", Listed(bigMesh, PRIMITIVES / PRIMITIVES_IN_A_MESH)),
       "too many primitives"},
      {R"("meshes": [{)", Format(R"("meshes": [{}, {{)", Text::Replace(bigMesh, "[{", "[{}, {")),
       "too many primitives in a mesh"},
      {R"("materials": [{)", Format(R"("materials": [{}, {{)", Listed("{}", MATERIALS)), "too many materials"},
      {R"("animations": [{)", Format(R"("animations": [{}, {{)", Listed(R"({"channels": [], "samplers": []})", CLIPS)),
       "too many clips"},
      {R"("channels": [{)", Format(R"("channels": [{}, {{)", Listed(channel, TRACKS)), "too many tracks"},
      {R"("accessors": [{)", Format(R"("accessors": [{}, {{)", Listed("{}", ITEMS_IN_A_LIST)), "too many accessors"},
      {R"("mesh": 0})", Format(R"("mesh": 0, "extras": [{}]}})", Listed("0", VALUES)), "too many values"},
      {R"("scenes")", Format(R"("extras": "{}", "scenes")", std::string(DESCRIPTION_BYTES, 'x')), "too long"},
      {R"("mesh": 0)", R"("mesh": 4294967296)", "no mesh 4294967296"},
      {R"("children": [2])", R"("children": [4294967298])", "no node 4294967298"},
      {R"("sampler": 1)", R"("sampler": 4294967297)", "no sampler 4294967297"},
      {R"("material": 0)", R"("material": 0.5)", "no material 0.5"},
      {R"({"baseColorFactor")", R"({"baseColorTexture": {"index": 0}, "baseColorFactor")", "pictures are too large"},
  };
  int number = 0;
  for (const auto& [sound, hostile, complaint] : cases) {
    const std::string name = Format("costly{}.glb", ++number);
    std::string json = Text::Replace(PLANT, sound, hostile);
    // Only the case with the pictures needs other views and bytes, and it is told by how its
    // complaint begins.
    if (complaint.starts_with("pictures")) {
      json = json.substr(0, json.find(R"("bufferViews")")) + pictureViews;
    }
    content.Write("models/" + name, MakeGlb(json, complaint.starts_with("pictures") ? picture : ""));
    EXPECT_FALSE(Resources::LoadTemplate(name)) << complaint;
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }
  Step();
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

// The parser would take a negative optional integer, or one written with a decimal point, for its default, and one
// too large for the int that it keeps it in for another, and build the model from the wrong bytes.
TEST_F(GltfLoaderTest, AnIntegerThatIsNegativeTooLargeOrWrittenWithAPointIsNamed) {
  const std::string samplers = R"("samplers": [{"magFilter": 9729, "minFilter": 9987, "wrapS": 33071}], "buffers")";
  // The last two offsets are 2^64 + 36 and 2^32 + 36, so each would be the sound 36 if cut to 64
  // or 32 bits. The cases with a baseColorTexture name texture 0 though PLANT has no textures, so
  // integers must be checked before the reference is followed.
  const struct {
    std::string sound, hostile, complaint;
  } cases[] = {
      {R"("byteOffset": 36,)", R"("byteOffset": -4,)", "accessor 1's byteOffset -4 is negative"},
      {R"("byteOffset": 36,)", R"("byteOffset": -4.0,)", "accessor 1's byteOffset -4.0 is negative"},
      {R"("type": "VEC3", "count": 3})", R"("type": "VEC3", "count": -3})", "accessor 0's count -3 is negative"},
      {R"({"buffer": 0, "byteLength": 76})", R"({"buffer": 0, "byteOffset": -1, "byteLength": 76})",
       "buffer view 0's byteOffset -1 is negative"},
      {R"({"buffer": 0, "byteLength": 76})", R"({"buffer": 0, "byteLength": -76})",
       "buffer view 0's byteLength -76 is negative"},
      {R"({"buffer": 0, "byteLength": 76})", R"({"buffer": 0, "byteLength": 76, "byteStride": -4})",
       "buffer view 0's byteStride -4 is negative"},
      {R"("buffers": [{"byteLength": 76}])", R"("buffers": [{"byteLength": -2147483649}])",
       "buffer 0's byteLength -2147483649 is negative"},
      {R"("byteOffset": 36,)", R"("byteOffset": 36.0,)", "accessor 1's byteOffset 36.0 is not an integer"},
      {R"("byteOffset": 36,)", R"("byteOffset": 3.6e1,)", "accessor 1's byteOffset 3.6e1 is not an integer"},
      {R"("type": "VEC3", "count": 3})", R"("type": "VEC3", "count": 3.0})",
       "accessor 0's count 3.0 is not an integer"},
      {R"({"buffer": 0, "byteLength": 76})", R"({"buffer": 0, "byteLength": 76, "byteStride": 12.0})",
       "buffer view 0's byteStride 12.0 is not an integer"},
      {R"({"attributes": {"POSITION": 0}})", R"({"attributes": {"POSITION": 0}, "mode": 0.0})",
       "mesh 0 primitive 1's mode 0.0 is not an integer"},
      {R"("baseColorFactor")", R"("baseColorTexture": {"index": 0, "texCoord": 0.0}, "baseColorFactor")",
       "material 0's pbrMetallicRoughness baseColorTexture texCoord 0.0 is not an integer"},
      {R"("buffers")", Text::Replace(samplers, "33071", "33071.0"), "sampler 0's wrapS 33071.0 is not an integer"},
      {R"("buffers")", Text::Replace(samplers, "9729", "-1"), "sampler 0's magFilter -1 is negative"},
      // 2^32 more than a triangle list, a clamp, a filter, a component type or a target: read as that
      {R"({"attributes": {"POSITION": 0}})", R"({"attributes": {"POSITION": 0}, "mode": 4294967300})",
       "mesh 0 primitive 1's mode 4294967300 is too large"},
      {R"("buffers")", Text::Replace(samplers, "33071", "4295000367"), "sampler 0's wrapS 4295000367 is too large"},
      {R"("buffers")", Text::Replace(samplers, "9987", "4294977283"), "sampler 0's minFilter 4294977283 is too large"},
      {R"("baseColorFactor")", R"("baseColorTexture": {"index": 0, "texCoord": 4294967296}, "baseColorFactor")",
       "material 0's pbrMetallicRoughness baseColorTexture texCoord 4294967296 is too large"},
      {R"({"buffer": 0, "byteLength": 76})", R"({"buffer": 0, "byteLength": 76, "target": 4295002258})",
       "buffer view 0's target 4295002258 is too large"},
      {R"("componentType": 5126, "type": "VEC3", "count": 3})",
       R"("componentType": 4294972422, "type": "VEC3", "count": 3})",
       "accessor 0's componentType 4294972422 is too large"},
      // Past 64 bits the parser takes an integer for a fraction; within them, a size is read whole.
      {R"("byteOffset": 36,)", R"("byteOffset": 18446744073709551652,)",
       "accessor 1's byteOffset 18446744073709551652 is too large"},
      {R"("byteOffset": 36,)", R"("byteOffset": 4294967332,)", "accessor 1 does not fit its buffer view"},
  };
  int number = 0;
  for (const auto& [sound, hostile, complaint] : cases) {
    const std::string name = Format("negative{}.glb", ++number);
    const std::string json = Text::Replace(PLANT, sound, hostile);
    // If the sound piece is no longer found in PLANT, the text comes back unchanged, and the test
    // stops here and names the case instead of loading a sound model.
    ASSERT_NE(json, PLANT) << complaint;
    content.Write("models/" + name, MakeGlb(json));
    EXPECT_FALSE(Resources::LoadTemplate(name)) << complaint;
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }
  Step();
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

// The format wants a matrix of 16 numbers that is a translation, rotation and scale, and no matrix on a node that a
// clip moves. The parser would drop a matrix of other lengths, and the loader pose a shear as some other shape.
TEST_F(GltfLoaderTest, ANodeMatrixThatIsNoPoseIsNamed) {
  // Must match PLANT letter for letter, spaces included, or nothing is replaced.
  const std::string matrix = R"("matrix": [0, 0, -2, 0,  0, 3, 0, 0,  4, 0, 0, 0,  5, 6, 7, 1])";
  const auto changed = [&](std::string_view from, std::string_view to) { return Text::Replace(matrix, from, to); };
  // Numbers 3, 7, 11 and 15 form the bottom row, which must be 0, 0, 0, 1 in a pose. Cases break
  // this row with the 0.5 and the 2, lean one column towards another, give too few or too many
  // numbers, or set a matrix beside parts or under a clip.
  const struct {
    std::string sound, hostile, complaint;
  } cases[] = {
      {matrix, R"("matrix": [1, 0, 0, 0,  1, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1])",
       "node 3's matrix is not a translation, rotation and scale"},
      {matrix, changed("0,  0, 3, 0,", "0,  0, 3, 0.0006,"), "node 3's matrix is not a translation"},
      {matrix, changed("-2, 0,", "-2, 0.5,"), "node 3's matrix is not a translation"},
      {matrix, changed("7, 1]", "7, 2]"), "node 3's matrix is not a translation"},
      {matrix, changed(", 1]", "]"), "node 3's matrix has 15 numbers, not 16"},
      {matrix, changed(", 1]", ", 1, 0]"), "node 3's matrix has 17 numbers, not 16"},
      {matrix, R"("matrix": [])", "node 3's matrix has 0 numbers, not 16"},
      {matrix, changed("-2", R"("-2")"), "node 3's matrix is not a list of 16 numbers"},
      {matrix, R"("matrix": 1)", "node 3's matrix is not a list of 16 numbers"},
      {matrix, matrix + R"(, "translation": [0, 0, 0])", "node 3 has both a matrix and a translation"},
      {matrix, R"("scale": [1, 1, 1], )" + matrix, "node 3 has both a matrix and a scale"},
      {R"("translation": [1, 2, 3])", R"("translation": [1, 2])", "node 1's translation has 2 numbers, not 3"},
      {R"("translation": [1, 2, 3])", R"("rotation": [0, 0, 0])", "node 1's rotation has 3 numbers, not 4"},
      {R"("node": 1, "path": "rotation")", R"("node": 3, "path": "rotation")",
       "node 3 has a matrix, though a clip moves it"},
  };
  int number = 0;
  for (const auto& [sound, hostile, complaint] : cases) {
    const std::string name = Format("matrix{}.glb", ++number);
    const std::string json = Text::Replace(PLANT, sound, hostile);
    ASSERT_NE(json, PLANT) << complaint;
    content.Write("models/" + name, MakeGlb(json));
    EXPECT_FALSE(Resources::LoadTemplate(name)) << complaint;
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }

  // What tools get wrong in the last digits still poses the node as it was.
  for (const std::string& rounded : {changed("0,  0, 3, 0,", "0,  0, 3, 0.00015,"), changed("7, 1]", "7, 1.00005]"),
                                     changed("-2, 0,", "-2, 0.00005,")}) {
    SceneObject& model = *DecodeGltfModel(MakeGlb(Text::Replace(PLANT, matrix, rounded))).root;
    EXPECT_THAT(model.Find("Plant_3")->TransformPoint({-1, 1, 1}), IsNear(Vector3(-9, 9, 5), 1e-3f)) << rounded;
    model.DestroyNow();
  }
  Step();
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

// Each use of an accessor allows only some of its types and component types; the loader would read any of them as
// vectors of fractions, and indices from the first place of each element.
TEST_F(GltfLoaderTest, AnAccessorOfAKindThatItsUseForbidsIsNamed) {
  // Accessor 6 is of unsigned bytes, 7 of normalized shorts and 8 of normalized unsigned bytes.
  const std::string plant = Text::Replace(PLANT, R"("type": "VEC2", "count": 3}])", R"("type": "VEC2", "count": 3},
      {"bufferView": 0, "componentType": 5121, "type": "VEC4", "count": 3},
      {"bufferView": 0, "byteOffset": 40, "componentType": 5122, "normalized": true, "type": "VEC4", "count": 2},
      {"bufferView": 0, "componentType": 5121, "normalized": true, "type": "VEC4", "count": 3}])");
  const std::string quantized = R"("extensionsRequired": ["KHR_mesh_quantization"], "scenes")";
  // The model is only a view, so the plant text must outlive the table. FAN serves where the
  // changed accessor should feed positions alone; in PLANT accessor 0 feeds the colours as well.
  const struct {
    std::string_view model;
    std::string sound, hostile, complaint;
  } cases[] = {
      {plant, R"("type": "VEC3", "count": 3})", R"("type": "VEC2", "count": 3})",
       "mesh 0 primitive 0's POSITION is VEC2, not VEC3"},
      {plant, R"("POSITION": 0})", R"("POSITION": 0, "NORMAL": 4})", "mesh 0 primitive 1's NORMAL is VEC4, not VEC3"},
      {plant, R"("TEXCOORD_0": 5)", R"("TEXCOORD_0": 0)", "mesh 0 primitive 0's TEXCOORD_0 is VEC3, not VEC2"},
      {plant, R"("COLOR_0": 0)", R"("COLOR_0": 2)", "mesh 0 primitive 0's COLOR_0 is SCALAR, not VEC3 or VEC4"},
      {plant, R"("COLOR_0": 0)", R"("COLOR_0": 6)",
       "mesh 0 primitive 0's COLOR_0 is of unsigned bytes, not floats, normalized unsigned bytes or normalized "
       "unsigned shorts"},
      {plant, R"("COLOR_0": 0)", R"("COLOR_0": 7)", "COLOR_0 is of normalized shorts, not floats"},
      {plant, R"("indices": 1)", R"("indices": 2)",
       "mesh 0 primitive 0's indices are of floats, not unsigned bytes, unsigned shorts or unsigned ints"},
      {plant, R"("componentType": 5121, "type": "SCALAR")",
       R"("componentType": 5121, "normalized": true, "type": "SCALAR")",
       "mesh 0 primitive 0's indices are of normalized unsigned bytes, not unsigned bytes"},
      {plant, R"({"input": 2, "output": 3})", R"({"input": 1, "output": 3})",
       "animation 0 sampler 0's input is of unsigned bytes, not floats"},
      {plant, R"({"input": 2, "output": 3})", R"({"input": 0, "output": 3})",
       "animation 0 sampler 0's input is VEC3, not SCALAR"},
      {plant, R"({"input": 2, "output": 3})", R"({"input": 2, "output": 4})",
       "animation 0 sampler 0's output is VEC4, not VEC3"},
      {plant, R"({"input": 2, "output": 4})", R"({"input": 2, "output": 3})",
       "animation 0 sampler 1's output is VEC3, not VEC4"},
      {plant, R"({"input": 2, "output": 4})", R"({"input": 2, "output": 6})",
       "animation 0 sampler 1's output is of unsigned bytes, not floats, normalized bytes"},
      {FAN, R"("type": "SCALAR", "count": 36})", R"("type": "VEC3", "count": 12})",
       "mesh 0 primitive 0's indices are VEC3, not SCALAR"},
      {FAN, R"({"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 14})",
       R"({"bufferView": 0, "componentType": 5123, "type": "VEC3", "count": 14})",
       "mesh 0 primitive 0's POSITION is of unsigned shorts, not floats"},
      {FAN, R"({"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 14})",
       R"({"bufferView": 0, "componentType": 5126, "normalized": true, "type": "VEC3", "count": 14})",
       "mesh 0 primitive 0's POSITION is of normalized floats, not floats"},
      {FAN, R"("scenes")", quantized, "it needs the extension KHR_mesh_quantization"},
  };
  int number = 0;
  for (const auto& [model, sound, hostile, complaint] : cases) {
    const std::string name = Format("kind{}.glb", ++number);
    const std::string json = Text::Replace(model, sound, hostile);
    ASSERT_NE(json, model) << complaint;
    // FAN counts on a buffer of 364 bytes, PlantData and FanData; without the second part the file
    // could be refused for its length and not for its kind.
    content.Write("models/" + name, MakeGlb(json, model == FAN ? BytesOf(FanData()) : ""));
    EXPECT_FALSE(Resources::LoadTemplate(name)) << complaint;
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }

  // What the format allows is read, and a mesh read on first use is refused at once.
  const std::string allowed = Text::Replace(plant, R"("COLOR_0": 0)", R"("COLOR_0": 8)");
  // Colours of normalized unsigned bytes and rotations of normalized shorts are both allowed; a
  // refusal would throw and fail the test.
  DecodeGltfModel(MakeGlb(Text::Replace(allowed, R"("output": 4})", R"("output": 7})"))).root->DestroyNow();
  Resources::ReadOnFirstUse({"Leaf"});
  // The setting is not part of the model, so it has to be undone on every way out, also when
  // something throws.
  const ScopeExit readAtOnce([] { Resources::ReadOnFirstUse({}); });
  std::string leaf = Text::Replace(plant, R"("meshes": [{)", R"("meshes": [{"name": "Leaf", )");
  // With min and max in the description the bounds are known without reading the points, so the
  // mesh could wait. The wrong kind must be found at load all the same.
  leaf = Text::Replace(leaf, R"("VEC3", "count": 3},)", R"("VEC2", "count": 3, "min": [0, 0, 0], "max": [1, 1, 0]},)");
  content.Write("models/leaf.glb", MakeGlb(leaf));
  EXPECT_FALSE(Resources::LoadTemplate("leaf.glb"));
  EXPECT_THAT(TakeErrors(), OneWith("mesh 0 primitive 0's POSITION is VEC2, not VEC3"));
  Step();
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

// What the format forbids of the layout of data, versions, the hierarchy, the samplers and channels of a clip, buffers
// and skins. The loader would read indices and keys at a stride that they may not have, elements that overlap as if
// they did not, a stride of 0 as none, components that are not aligned to their size, a later version as if it were the
// one it knows, a child for a root, an interpolation that it does not know as a straight line, a second buffer without
// an address from the BIN chunk, take a skin without joints or matrices, or with joints that its vertices do not name,
// for a whole one, and the rest as if each node and part were moved from one place only.
TEST_F(GltfLoaderTest, WhatTheFormatForbidsOfLayoutsVersionsParentsClipsBuffersAndSkinsIsNamed) {
  // View 1 covers the same bytes as view 0, so an accessor moved to it starts from the same
  // numbers, and only the stride is new.
  const std::string plant = Text::Replace(PLANT, R"("bufferViews": [{"buffer": 0, "byteLength": 76}])",
                                          R"("bufferViews": [{"buffer": 0, "byteLength": 76},
                                                             {"buffer": 0, "byteLength": 76, "byteStride": 4}])");
  // 12 bytes is the size of a VEC3 of floats, so with this stride the points read as they did.
  const std::string strided = Text::Replace(plant, R"("byteStride": 4)", R"("byteStride": 12)");
  // Node 3 is then in no scene, yet what it claims as a child still counts.
  const std::string unreached = Text::Replace(plant, R"("nodes": [0, 3]}])", R"("nodes": [0]}])");
  // Accessor 0 exactly as PLANT spells it; the count of 3 tells it from accessor 3, which has a
  // count of 2.
  const std::string positions = R"({"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3})";
  const std::string onView1 = Text::Replace(positions, R"("bufferView": 0)", R"("bufferView": 1)");
  const std::string version = R"("version": "2.0")";
  // Buffer view 2 starts at byte 6 of the buffer, in the middle of a float.
  const std::string shifted = Text::Replace(plant, R"("byteStride": 4})",
                                            R"("byteStride": 4}, {"buffer": 0, "byteOffset": 6, "byteLength": 64})");
  // The end of the accessor list, so that an accessor added here gets the next free number, 6.
  const std::string lastAccessor = R"("type": "VEC2", "count": 3}])";
  const std::string oneKey =  // accessor 6 is a single time
      Text::Replace(plant, lastAccessor, R"("type": "VEC2", "count": 3},
          {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "type": "SCALAR", "count": 1}])");
  // The leaf is skinned to the stem and itself, and its joints, accessor 6, are zeros; accessor 7 is one matrix.
  std::string skinned =
      Text::Replace(plant, R"({"name": "Leaf", "mesh": 0})", R"({"name": "Leaf", "mesh": 0, "skin": 0})");
  // Accessor 6 reads bytes 40 to 51, the zeros of the first rotation, so each vertex names joint
  // 0. Shifted to byte 36 it reads 0, 1, 2, 200 first, and 200 is past the two joints.
  skinned = Text::Replace(skinned, R"("TEXCOORD_0": 5})", R"("TEXCOORD_0": 5, "JOINTS_0": 6})");
  skinned = Text::Replace(skinned, R"("scenes")", R"("skins": [{"joints": [1, 2]}], "scenes")");
  skinned = Text::Replace(skinned, lastAccessor, R"("type": "VEC2", "count": 3},
      {"bufferView": 0, "byteOffset": 40, "componentType": 5121, "type": "VEC4", "count": 3},
      {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1}])");
  // The CUBICSPLINE case takes accessor 0 as its output, since a key has a tangent on each side of
  // its value: three elements for the one time, so only the number of keys is wrong. A stride of
  // 256.0 is both too large and not written as an integer, and is reported as too large.
  const struct {
    std::string_view model;
    std::string sound, hostile, complaint;
  } cases[] = {
      {plant, R"("bufferView": 0, "byteOffset": 36)", R"("bufferView": 1, "byteOffset": 36)",
       "mesh 0 primitive 0's indices are in buffer view 1, which has a byteStride of 4: only vertex attributes may "
       "have one"},
      {strided, R"("bufferView": 0, "byteOffset": 8)", R"("bufferView": 1, "byteOffset": 8)",
       "animation 0 sampler 0's input is in buffer view 1, which has a byteStride of 12"},
      {strided, R"({"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2})",
       R"({"bufferView": 1, "componentType": 5126, "type": "VEC3", "count": 2})",
       "animation 0 sampler 0's output is in buffer view 1, which has a byteStride of 12"},
      {plant, positions, onView1, "accessor 0's elements of 12 bytes are longer than buffer view 1's byteStride 4"},
      {plant, R"("byteStride": 4)", R"("byteStride": 256)",
       "buffer view 1's byteStride 256 is too large: it may be at most 252"},
      {plant, R"("byteStride": 4)", R"("byteStride": 6)", "buffer view 1's byteStride 6 is not a multiple of 4"},
      {plant, R"("byteStride": 4)", R"("byteStride": 256.0)", "buffer view 1's byteStride 256.0 is too large"},
      {plant, R"("byteStride": 4)", R"("byteStride": 0)",
       "buffer view 1's byteStride 0 is too small: it must be at least 4"},
      {plant, version, R"("version": "2.0", "minVersion": "2.1")", "it needs glTF 2.1"},
      {plant, version, R"("minVersion": "3.0", "version": "3.0")", "it needs glTF 3.0"},
      {plant, version, R"("version": "2.0", "minVersion": "2")", "it needs glTF 2"},
      {plant, version, R"("version": "3.0")", "it is glTF 3.0, not 2.0"},
      {plant, version, R"("version": "1.0", "minVersion": "2.0")", "its minVersion 2.0 is later than its version 1.0"},
      {plant, positions, Text::Replace(positions, R"("componentType")", R"("byteOffset": 2, "componentType")"),
       "mesh 0 primitive 0's POSITION is accessor 0, at byteOffset 2 of its buffer view: a vertex attribute's must be "
       "a multiple of 4"},
      {shifted, positions, Text::Replace(positions, R"("bufferView": 0)", R"("bufferView": 2)"),
       "accessor 0's byteOffset 0 in buffer view 2 is byte 6 of its buffer, not a multiple of 4, the size of a "
       "component"},
      {plant, R"("byteOffset": 36, "componentType": 5121)", R"("byteOffset": 41, "componentType": 5123)",
       "accessor 1's byteOffset 41 is not a multiple of 2, the size of a component"},
      {plant, R"("byteOffset": 8, "componentType": 5126)", R"("byteOffset": 10, "componentType": 5126)",
       "accessor 2's byteOffset 10 is not a multiple of 4, the size of a component"},
      {plant, R"({"input": 2, "output": 3})", R"({"input": 2, "output": 3, "interpolation": "linear"})",
       "animation 0 sampler 0's interpolation \"linear\" is not LINEAR, STEP or CUBICSPLINE"},
      {plant, R"({"input": 2, "output": 4})", R"({"input": 2, "output": 4, "interpolation": "FOO"})",
       "animation 0 sampler 1's interpolation \"FOO\" is not LINEAR, STEP or CUBICSPLINE"},
      {oneKey, R"({"input": 2, "output": 3})", R"({"input": 6, "output": 0, "interpolation": "CUBICSPLINE"})",
       "animation 0 sampler 0's CUBICSPLINE has fewer than 2 keyframes"},
      {plant, R"("buffers": [{"byteLength": 76}])", R"("buffers": [{"byteLength": 76}, {"byteLength": 76}])",
       "buffer 1 has no uri: only the first buffer of a glTF binary may stand for its BIN chunk"},
      {skinned, R"("joints": [1, 2])", R"("joints": [])", "skin 0 has no joints"},
      {skinned, R"("joints": [1, 2])", R"("joints": [1, 2], "inverseBindMatrices": 4)",
       "skin 0's inverseBindMatrices are VEC4, not MAT4"},
      {skinned, R"("joints": [1, 2])", R"("joints": [1, 2], "inverseBindMatrices": 7)",
       "skin 0 has 2 joints, but 1 inverseBindMatrices"},
      {skinned, R"("byteOffset": 40, "componentType": 5121)", R"("byteOffset": 36, "componentType": 5121)",
       "mesh 0 primitive 0's JOINTS_0 names joint 200, but node 2's skin 0 has 2 joints"},
      {plant, R"("Plant", "matrix")", R"("Plant", "children": [2], "matrix")",
       "node 2 has two parents, node 1 and node 3"},
      {unreached, R"("Plant", "matrix")", R"("Plant", "children": [2], "matrix")",
       "node 2 has two parents, node 1 and node 3"},
      {unreached, R"("Plant", "matrix")", R"("Plant", "children": [0], "matrix")",
       "node 0 is a root of scene 0 and a child of node 3"},
      {plant, R"({"nodes": [0, 3]}])", R"({"nodes": [0, 3]}, {"nodes": [2]}])",
       "node 2 is a root of scene 1 and a child of node 1"},
      {plant, R"({"sampler": 1, "target": {"node": 1, "path": "rotation"}})",
       R"({"sampler": 0, "target": {"node": 1, "path": "translation"}})",
       "animation 0 has two channels for node 1's translation"},
  };
  int number = 0;
  for (const auto& [model, sound, hostile, complaint] : cases) {
    const std::string name = Format("forbidden{}.glb", ++number);
    const std::string json = Text::Replace(model, sound, hostile);
    ASSERT_NE(json, model) << complaint;
    content.Write("models/" + name, MakeGlb(json));
    EXPECT_FALSE(Resources::LoadTemplate(name)) << complaint;
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }

  // A stride as long as the element, an older or equal least version, a later minor version, one later as a number
  // though not as a text, a STEP and a whole skin are read.
  for (const std::string& allowed :
       {Text::Replace(strided, positions, onView1),
        Text::Replace(plant, version, R"("version": "2.0", "minVersion": "2.0")"),
        Text::Replace(plant, version, R"("version": "2.1", "minVersion": "1.0")"),
        Text::Replace(plant, version, R"("version": "1.10", "minVersion": "1.9")"),
        Text::Replace(plant, R"("output": 3})", R"("output": 3, "interpolation": "STEP"})"), skinned}) {
    SceneObject& model = *DecodeGltfModel(MakeGlb(allowed)).root;
    // The corner would move if the stride of 12 were read wrongly, and a skin leaves the points of
    // the mesh as they are.
    EXPECT_EQ(MeshOf(model, "Plant/Stem/Leaf").positions[1], Vector3(-1, 0, 0)) << allowed;
    model.DestroyNow();
  }
  Step();
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

TEST_F(GltfLoaderTest, SparseValuesReplaceTheElementsAtTheirIndices) {
  SceneObject& model = *DecodeGltfModel(MakeGlb(std::string(FAN), BytesOf(FanData()))).root;
  const MeshData &plain = MeshOf(model, "Plain"), &moved = MeshOf(model, "Moved"), &zeros = MeshOf(model, "Zeros");
  ASSERT_EQ(plain.positions.size(), 14u);
  ASSERT_EQ(moved.positions.size(), 14u);
  ASSERT_EQ(zeros.positions.size(), 14u);
  // These are the places of FanData with X mirrored, so (10, 0, 0) is expected at -10.
  const std::map<size_t, Vector3> places = {{3, {-10, 0, 0}}, {7, {0, 10, 0}}, {12, {0, 0, 10}}};
  for (size_t i = 0; i < 14; ++i) {
    const auto place = places.find(i);
    EXPECT_EQ(plain.positions[i], Vector3(-float(i), 1, 2)) << i;
    // Points that no sparse index names keep the value beneath: that of the buffer view for Moved,
    // and zero for Zeros, which has no view.
    EXPECT_EQ(moved.positions[i], place == places.end() ? plain.positions[i] : place->second) << i;
    EXPECT_EQ(zeros.positions[i], place == places.end() ? Vector3() : place->second) << i;
  }

  // Triangle 1 is 0, 2, 3 in the file and 0, 3, 2 once its winding is turned. The swap leaves
  // first corners in place, so element 3 is the same in both lists, and putting 13 there must give
  // the list of the sparse accessor.
  std::vector<uint32_t> turned = plain.submeshes.at(0);
  ASSERT_EQ(turned.size(), 36u);
  EXPECT_THAT(std::span(turned).subspan(3, 3), ElementsAre(0, 3, 2));
  turned[3] = 13;
  EXPECT_EQ(moved.submeshes.at(0), turned);
  model.DestroyNow();
}

// The format packs both lists of a sparse accessor, in buffer views for no use by the drawing, each component aligned
// to its size.
TEST_F(GltfLoaderTest, ABrokenSparseAccessorIsNamed) {
  // Buffer view 1 is a copy of buffer view 0 with a stride, or a target.
  const auto withView1 = [](std::string_view more) {
    // Covers the same range as view 0, so the offsets in the cases stay true and only the added
    // stride or target can be at fault.
    const std::string view1 = Format(R"({{"buffer": 0, "byteOffset": 76, "byteLength": 288, {}}})", more);
    return Text::Replace(FAN, R"("byteLength": 288}])", R"("byteLength": 288}, )" + view1 + "]");
  };
  const std::string strided = withView1(R"("byteStride": 4)"), targeted = withView1(R"("target": 34963)");
  const std::string strided12 = withView1(R"("byteStride": 12)");
  const std::string indices = R"("indices": {"bufferView": 0, "byteOffset": 240)";
  const std::string values = R"("values": {"bufferView": 0, "byteOffset": 248})";
  // Several offsets work through the bytes of FanData. From 240, read as single bytes, the indices
  // are 3, 0, 7, which fall; from 242 they are 7, 12, 12, which repeat; from 284 three indices
  // need 6 bytes where 4 are left. The count 4294967299 is 2^32 + 3 and the offset -4294967056 is
  // 240 - 2^32, so either would pass if cut to 32 bits. Accessor 4 has no view whose length would
  // bound its count, so the count itself needs a limit.
  const struct {
    std::string_view model;
    std::string sound, hostile, complaint;
  } cases[] = {
      {FAN, R"("count": 14,)", R"("count": 12,)", "accessor 2 has sparse index 12, out of range of its 12 elements"},
      {FAN, R"("byteOffset": 240, "componentType": 5123)", R"("byteOffset": 240, "componentType": 5121)",
       "accessor 2's sparse indices do not increase"},
      {FAN, R"("byteOffset": 240, "componentType": 5123)", R"("byteOffset": 242, "componentType": 5123)",
       "accessor 2's sparse indices do not increase"},
      {FAN, R"({"count": 3,)", R"({"count": 15,)", "accessor 2 has 15 sparse values for its 14 elements"},
      {FAN, R"({"count": 3,)", R"({"count": 0,)", "accessor 2 has 0 sparse values"},
      {FAN, R"({"count": 3,)", R"({"count": 4294967299,)", "accessor 2's sparse count 4294967299 is too large"},
      {FAN, R"("byteOffset": 240,)", R"("byteOffset": -4294967056,)",
       "accessor 2's sparse indices byteOffset -4294967056 is negative"},
      {FAN, R"("byteOffset": 240,)", R"("byteOffset": 284,)",
       "accessor 2's sparse indices do not fit their buffer view"},
      {FAN, R"("byteOffset": 248})", R"("byteOffset": -4})", "accessor 2's sparse values byteOffset -4 is negative"},
      {FAN, R"({"count": 3,)", R"({"count": -3,)", "accessor 2's sparse count -3 is negative"},
      {FAN, R"("byteOffset": 240, "componentType": 5123)", R"("byteOffset": 240, "componentType": 5126)",
       "accessor 2's sparse indices are numbers of type 5126"},
      {FAN, R"("bufferView": 0, "byteOffset": 248})", R"("bufferView": 1, "byteOffset": 248})", "no buffer view 1"},
      {FAN, R"({"componentType": 5126, "type": "VEC3", "count": 14)",
       R"({"componentType": 5126, "type": "VEC3", "count": 4294967295)", "too large"},
      {strided, indices, Text::Replace(indices, R"("bufferView": 0)", R"("bufferView": 1)"),
       "accessor 2's sparse indices are in buffer view 1, which has a byteStride of 4: only vertex attributes may have "
       "one"},
      {targeted, indices, Text::Replace(indices, R"("bufferView": 0)", R"("bufferView": 1)"),
       "accessor 2's sparse indices are in buffer view 1, which has a target of 34963: sparse indices and values may "
       "have none"},
      {strided12, values, Text::Replace(values, R"("bufferView": 0)", R"("bufferView": 1)"),
       "accessor 2's sparse values are in buffer view 1, which has a byteStride of 12"},
      {FAN, R"("byteOffset": 240, "componentType": 5123)", R"("byteOffset": 241, "componentType": 5123)",
       "accessor 2's sparse indices byteOffset 241 is not a multiple of 2, the size of a component"},
      {FAN, R"("byteOffset": 248})", R"("byteOffset": 250})",
       "accessor 2's sparse values byteOffset 250 is not a multiple of 4, the size of a component"},
  };
  int number = 0;
  for (const auto& [model, sound, hostile, complaint] : cases) {
    const std::string name = Format("sparse{}.glb", ++number);
    const std::string json = Text::Replace(model, sound, hostile);
    ASSERT_NE(json, model) << complaint;
    content.Write("models/" + name, MakeGlb(json, BytesOf(FanData())));
    EXPECT_FALSE(Resources::LoadTemplate(name)) << complaint;
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith(name), OneWith(complaint)));
  }
  Step();
  EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

TEST_F(GltfLoaderTest, RandomDamageIsRefusedOrHarmless) {
  const std::string sound = MakeGlb(std::string(PLANT));
  // Every shorter beginning of the file must throw, even one that lacks only the last byte; the
  // header gives the full length.
  for (size_t length = 0; length < sound.size(); ++length) {
    EXPECT_THROW(DecodeGltfModel(sound.substr(0, length)), std::exception) << length;
  }

  // Has the default seed, so each run makes the same damage and a failing round can be repeated.
  std::mt19937 chance;
  for (int round = 0; round < 1000; ++round) {
    std::string bytes = sound;
    // Mostly one digit for another, which gets past the parser.
    for (int changes = 0; changes < 2;) {
      char& byte = bytes[chance() % bytes.size()];
      // In three rounds out of four only digits are changed; a draw that hits another byte is
      // repeated and does not count. The remaining round takes any byte and any value.
      if (round % 4 != 0 && (byte < '0' || byte > '9')) continue;
      byte = static_cast<char>(round % 4 == 0 ? chance() : '0' + chance() % 10);
      ++changes;
    }
    // Guarded turns what is thrown into a report, so the loop goes on. A model that survives must
    // also play: advancing it by half a second runs clips made from the damaged numbers.
    Guarded(nullptr, [&] { DecodeGltfModel(bytes).root->AddComponent<Animator>().Advance(0.5f); });
  }
  // More than 100 reports show that the damage reaches the checks. Fewer than 1000 from 1000
  // rounds show that some damaged files still load and play, so the harmless side is tried too.
  EXPECT_THAT(TakeErrors().size(), testing::AllOf(testing::Gt(100u), testing::Lt(1000u)));
}

// Such a mesh has its bounds at once, and its data from the file as it is when the data is first asked for.
TEST_F(GltfLoaderTest, AMeshReadOnFirstUseWaitsForItAndIsReadWhole) {
  Resources::ReadOnFirstUse({"Leaf"});
  const ScopeExit readAtOnce([] { Resources::ReadOnFirstUse({}); });
  std::string json = Text::Replace(std::string(PLANT), R"("meshes": [{)", R"("meshes": [{"name": "Leaf", )");
  // In glTF's space the points reach from (0, 0, 0) to (1, 1, 0). Mirroring X swaps its ends, so
  // in the game the bounds reach from -1 to 0 there.
  json = Text::Replace(json, R"("count": 3},)", R"("count": 3, "min": [0, 0, 0], "max": [1, 1, 0]},)");
  const std::string plant = MakeGlb(json);
  content.Write("models/plant.glb", plant);
  content.Write("models/gone.glb", plant);
  const auto leafOf = [](const char* model) {
    return Resources::LoadTemplate(model)->Find("**/Leaf")->GetComponent<MeshRenderer>()->SharedMesh();
  };
  const std::shared_ptr<Mesh> leaf = leafOf("plant.glb"), gone = leafOf("gone.glb");
  const Bounds bounds = leaf->LocalBounds();
  EXPECT_EQ(bounds.Min(), Vector3(-1, 0, 0));
  EXPECT_EQ(bounds.Max(), Vector3(0, 1, 0));
  // The mesh is already handed out but its data was not yet asked for, so the later read has to
  // fail.
  std::filesystem::remove(content.Path() + "/models/gone.glb");

  // The first call of Data reads the file; what it gives must equal a mesh read at once, with
  // corners mirrored and triangles turned.
  const MeshData& mesh = leaf->Data();
  EXPECT_EQ(mesh.positions[1], Vector3(-1, 0, 0));
  EXPECT_THAT(mesh.submeshes, ElementsAre(ElementsAre(0, 2, 1), ElementsAre(3, 5, 4)));
  EXPECT_EQ(leaf->LocalBounds().Min(), bounds.Min());
  // There is no submesh 2: the number one past the last gives the end of the indices, after two
  // submeshes of 3 each.
  EXPECT_EQ(leaf->FirstIndexOf(2), 6u);
  // A read that fails so late gives an empty mesh and a report, and throws nothing at its user.
  EXPECT_TRUE(gone->Data().positions.empty());
  EXPECT_THAT(TakeErrors(), OneWith("Cannot read the mesh"));
}

TEST_F(GltfLoaderTest, EveryShippedModelLoadsAndPlaysItsClips) {
  // Clearing the folder takes effect with the restart, after which the models come from the
  // packaged content.
  options.contentFolder.clear();
  Restart();
  int clipCount = 0;
  for (const auto& file : std::filesystem::directory_iterator(Folders::Packaged() + "/models")) {
    SceneObject& model = Instantiate(*Resources::LoadTemplate(file.path().filename().string()));
    ClipPlayer& player = model.AddComponent<ClipPlayer>();
    for (const ClipPlayer::State& state : player.States()) {
      const auto clip = Resources::Load<AnimationClip>(Format("{}.glb#{}", file.path().stem().string(), state.Name()));
      // A track whose path finds no node has nothing to move, so each path is looked up in the
      // model itself.
      for (const AnimationTrack& track : clip->tracks) EXPECT_TRUE(model.Find(track.path)) << track.path;
      // Adds 1 for each clip that starts, so the total shows that the folder was not empty and
      // that clips did play.
      clipCount += player.Play(state.Name());
      player.Advance(state.Length() / 2);
    }
  }
  EXPECT_GT(clipCount, 0);
}

}  // namespace
