#include "platform/render/quality_settings.h"

#include "platform/base/run_local.h"
#include "platform/geometry/scalar.h"

namespace QualitySettings {
namespace {

constexpr int SAMPLE_COUNTS[LEVEL_COUNT] = {1, 2, 4};

struct Settings {
  int level = LEVEL_COUNT - 1;
  int sampleCount = SAMPLE_COUNTS[level];
  int maxQueuedFrames = 0;
};
RunLocal<Settings> settings;

}  // namespace

int Level() { return settings->level; }

void SetLevel(int level, bool appliesExpensiveChanges) {
  settings->level = Math::Clamp(level, 0, LEVEL_COUNT - 1);
  if (appliesExpensiveChanges) settings->sampleCount = SAMPLE_COUNTS[settings->level];
}

bool HasShadows() { return settings->level > 0; }
int SampleCount() { return settings->sampleCount; }
int MaxQueuedFrames() { return settings->maxQueuedFrames; }
void SetMaxQueuedFrames(int frames) { settings->maxQueuedFrames = frames; }

}  // namespace QualitySettings
