// A model, which comes with the game's content and may come in a downloaded bundle: decoded as the game decodes
// models/NAME.glb, copied into the scene, each of its clips played and its pictures unpacked as drawing does, then
// thrown away. A fault raises an Error and leaves nothing behind; what is taken stays within the loader's budget.

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "platform/animation/clip_player.h"
#include "platform/base/error.h"
#include "platform/model/gltf_budget.h"
#include "platform/model/gltf_loader.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"

namespace {

void CheckAssets(SceneObject& root, const std::vector<std::shared_ptr<Asset>>& assets) {
  size_t clips = 0, pixels = 0;
  for (const std::shared_ptr<Asset>& asset : assets) {
    if (const auto clip = std::dynamic_pointer_cast<AnimationClip>(asset)) {
      ++clips;
      for (const AnimationTrack& track : clip->tracks) {
        FuzzCheck(root.Find(track.path).Get() != nullptr, "every track finds its object from the root", track.path);
      }
    } else if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
      pixels += size_t(texture->Width()) * texture->Height();
      texture->Pixels();
    }
  }
  FuzzCheck(clips <= GltfBudget::CLIPS && pixels <= GltfBudget::PIXELS, "a model stays within the budget");
}

}  // namespace

std::string FuzzModel(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  const size_t objectsBefore = World::Current().ObjectCount();
  std::string problem;
  try {
    const Resources::Model model = DecodeGltfModel(input);
    FuzzCheck(World::Current().ObjectCount() - objectsBefore <= GltfBudget::NODES + 1,
              "a model stays within the budget");
    CheckAssets(*model.root, model.assets);
    SceneObject& copy = Instantiate(*model.root);
    ClipPlayer& player = copy.AddComponent<ClipPlayer>();
    for (const ClipPlayer::State& state : player.States()) {
      player.Play(state.Name());
      player.Advance(state.Length() / 2 + 0.1f);
    }
    run.Step();
    copy.DestroyNow();
    model.root->DestroyNow();
  } catch (const Error& error) {
    problem = error.what();
  }
  run.Step();
  FuzzCheck(World::Current().ObjectCount() == objectsBefore, "a model leaves nothing behind");
  std::vector<std::string> said = run.TakeErrors();
  said.insert(said.begin(), problem);
  return Text::Join(said, "\n");
}
