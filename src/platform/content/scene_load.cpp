/*
 * Loads a scene in two steps: Read builds its objects under a holder outside the scene, and Wake
 * moves them in. Start queues a load, and AdvanceQueue gives the front one a single step per call,
 * so loads never overlap there; Now runs both steps at once, past the queue. The queue and the
 * current name are run-local.
 */
#include "platform/content/scene_load.h"

#include <deque>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/content/resources.h"
#include "platform/content/scene_reader.h"
#include "platform/scene/world.h"

namespace {

constexpr float PROGRESS_WHEN_READ = 0.9f;

RunLocal<std::deque<std::shared_ptr<SceneLoad>>> queue;
RunLocal<std::string> currentSceneName;

std::string PathOf(std::string_view name) { return Format("scenes/{}.json", name); }

}  // namespace

std::shared_ptr<const SceneLoad> SceneLoad::Start(std::string name, LoadMode mode) {
  return queue->emplace_back(std::make_shared<SceneLoad>(std::move(name), mode));
}

bool SceneLoad::Now(std::string name, LoadMode mode) {
  SceneLoad load(std::move(name), mode);
  while (!load.IsDone()) load.Advance();
  return !load.HasFailed();
}

bool SceneLoad::Exists(std::string_view name) { return Resources::ReadFile(PathOf(name)).has_value(); }

const std::string& SceneLoad::CurrentSceneName() { return *currentSceneName; }

void SceneLoad::AdvanceQueue() {
  if (queue->empty()) return;
  queue->front()->Advance();
  if (queue->front()->IsDone()) queue->pop_front();
}

// The holder is null until Read makes it, so the first call reads and the second wakes. A failed
// read is done at once, so neither caller goes on to Wake.
void SceneLoad::Advance() { _holder ? Wake() : Read(); }

void SceneLoad::Read() {
  const std::string path = PathOf(_name);
  _holder = World::Current().CreateOutside(_name);
  try {
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) throw Error("there is no such file");
    SceneReader::ReadScene(path, *text, *_holder);
    _progress = PROGRESS_WHEN_READ;
  } catch (const std::exception& error) {
    Log::Error(Format("Cannot load {}: {}", path, error.what()));
    _holder->DestroyNow();
    _hasFailed = true;
    _progress = 1;
  }
}

void SceneLoad::Wake() {
  // The old scene goes only now, after the new one has been read whole, so a failed load leaves it
  // standing.
  if (_mode == LoadMode::SINGLE) {
    World::Current().DestroyUnkeptRoots();
    Resources::ReleaseUnnamed();  // what only the old scene named
    *currentSceneName = _name;
  }
  const std::vector roots(_holder->Children().begin(), _holder->Children().end());
  World::Current().PlaceTogether(roots);
  _holder->DestroyNow();
  _progress = 1;
}
