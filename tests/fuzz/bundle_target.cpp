// A downloaded zip of content, as the scene loader takes one: unpacked, mounted, and its scenes read from it, along
// with whatever pictures, sounds and templates they name in it.

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "platform/base/error.h"
#include "platform/content/content_bundle.h"
#include "platform/content/resources.h"
#include "platform/content/scene_reader.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"

std::string FuzzBundle(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  std::string problem;
  const std::shared_ptr<const ContentBundle> bundle = ContentBundle::FromBytes(input, &problem);
  if (!bundle) {
    FuzzCheck(!problem.empty(), "a refused bundle says why");
    return problem;
  }
  size_t bytes = 0;
  for (const auto& [path, file] : bundle->Files()) {
    FuzzCheck(Files::StaysInside(path), "every file stays inside the bundle");
    bytes += file.size();
  }
  FuzzCheck(bytes <= ContentBundle::MOST_BYTES && bundle->Files().size() <= ContentBundle::MOST_FILES,
            "a bundle stays within its bounds");

  Resources::Mount(bundle);
  std::vector<std::string> said;
  for (const auto& [path, file] : bundle->Files()) {
    if (!path.starts_with("scenes/") || !path.ends_with(".json")) continue;
    SceneObject& holder = World::Current().CreateOutside("FuzzHolder");
    try {
      SceneReader::ReadScene(path, *Resources::ReadFile(path), holder);
    } catch (const Error& error) {
      said.push_back(error.what());
    }
    holder.DestroyNow();
  }
  Resources::Forget(*bundle);  // else what it held would stay loaded, input after input
  Resources::Unmount(bundle);
  run.Step();
  for (std::string& error : run.TakeErrors()) said.push_back(std::move(error));
  return Text::Join(said, "\n");
}
