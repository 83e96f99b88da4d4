// A scene, a template or an asset, which a downloaded bundle may bring as well as the packaged content. Each is read
// outside the scene, where no component wakes, and thrown away; a fault raises an Error.

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "platform/base/error.h"
#include "platform/content/scene_reader.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"

namespace {

std::string Read(void (*read)(const std::string&, std::string_view, SceneObject&), const std::string& path,
                 std::string_view input) {
  const Handle<SceneObject> holder = &World::Current().CreateOutside("FuzzHolder");
  std::string problem;
  try {
    read(path, input, *holder);
  } catch (const Error& error) {
    problem = error.what();
  }
  if (holder) holder->DestroyNow();  // a template that fails destroys itself
  return problem;
}

std::string ReadAsset(std::string_view input) {
  try {
    SceneReader::ReadAsset("assets/fuzz.json", input, typeid(Asset));
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

}  // namespace

std::string FuzzScene(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  const std::string asScene = Read(SceneReader::ReadScene, "scenes/fuzz.json", input);
  const std::string asTemplate = Read(SceneReader::ReadTemplate, "templates/fuzz.json", input);
  const std::string asAsset = ReadAsset(input);
  run.Step();
  std::vector<std::string> said = run.TakeErrors();
  said.insert(said.begin(), {asScene, asTemplate, asAsset});
  return Text::Join(said, "\n");
}
