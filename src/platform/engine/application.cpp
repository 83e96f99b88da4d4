/*
 * Stores what game code wishes of the run, and answers its other questions from the running
 * Engine. Setting a wish does nothing at once: Engine::Run looks at the quit wish before each
 * frame and at the frame rate after it. What is asked of the Engine raises an Error when none is
 * running.
 */
#include "platform/engine/application.h"

#include "platform/base/run_local.h"
#include "platform/engine/engine.h"

namespace Application {
namespace {

struct Wishes {
  bool isQuitRequested = false;
  bool keepsScreenAwake = false;
  int targetFrameRate = -1;
};
RunLocal<Wishes> wishes;

}  // namespace

void Quit() { wishes->isQuitRequested = true; }
bool IsQuitRequested() { return wishes->isQuitRequested; }
bool IsPlaying() { return !Engine::Current().IsEnding(); }
bool IsEditor() { return Engine::Current().Options().isEditor; }
bool IsDevelopmentBuild() { return IsEditor(); }
int TargetFrameRate() { return wishes->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { wishes->targetFrameRate = framesPerSecond; }
bool KeepsScreenAwake() { return wishes->keepsScreenAwake; }
void SetKeepsScreenAwake(bool keepsAwake) { wishes->keepsScreenAwake = keepsAwake; }

}  // namespace Application

namespace Display {

int Width() { return Engine::Current().Options().width; }
int Height() { return Engine::Current().Options().height; }

}  // namespace Display
