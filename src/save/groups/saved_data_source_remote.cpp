/*
 * Answers a full load or a save with a failure once a wait in game time is over, timed by a
 * routine on an object made for that call.
 */
#include "save/groups/saved_data_source_remote.h"

#include "core/util/update_forwarder.h"

namespace {

// Seconds of game time.
constexpr float LOAD_TIME = 0.25f;
constexpr float SAVE_TIME = 2;

// Taken by value, the action lives in the routine's own frame across the wait.
Routine Wait(Handle<SceneObject> runner, float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  runner->Destroy();
  action();
}

// Each wait has an object of its own, which outlasts scene loads.
void CallAfter(std::string runnerName, float seconds, std::function<void()> action) {
  SceneObject& runner = SceneObject::Create(std::move(runnerName));
  runner.AddComponent<UpdateForwarder>().StartRoutine(Wait(runner, seconds, std::move(action)));
}

}  // namespace

void SavedDataSource_VeltoRemote::LoadAllData(LoadCallback onLoaded) {
  CallAfter("CoroutineRunner_Load", LOAD_TIME, Weakly(this, [this, onLoaded] {
              // Set before the callback, as the facade reads it inside that callback to decide
              // whether start-up can finish.
              _pHasInitialised(true);
              onLoaded(*this, {}, false);
            }));
}

void SavedDataSource_VeltoRemote::SaveData(const SaveDataGroups&, SaveCallback onSaved) {
  CallAfter("CoroutineRunner_Save", SAVE_TIME, Weakly(this, [this, onSaved] { onSaved(*this, false); }));
}
