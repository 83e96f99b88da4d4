/*
 * Keeps the drawing settings in one shared record, where a level picks the sample count and the
 * other values are set by themselves.
 */
#include "platform/render/quality_settings.h"

#include "platform/base/run_local.h"
#include "platform/geometry/scalar.h"

namespace QualitySettings {
namespace {

constexpr int SAMPLE_COUNTS[LEVEL_COUNT] = {1, 2, 4};

struct Settings {
  int level = LEVEL_COUNT - 1;
  // Relies on `level` being declared first, as members are initialized in that order.
  int sampleCount = SAMPLE_COUNTS[level];
  AnisotropicFiltering anisotropy = AnisotropicFiltering::Disable;
  int vSyncCount = 1;
  int maxQueuedFrames = 0;
};
RunLocal<Settings> settings;

}  // namespace

int Level() { return settings->level; }

// Without the expensive changes the sample count stays behind: going from level 2 to 0 turns
// shadows off but keeps four samples.
void SetLevel(int level, bool appliesExpensiveChanges) {
  settings->level = Math::Clamp(level, 0, LEVEL_COUNT - 1);
  if (appliesExpensiveChanges) settings->sampleCount = SAMPLE_COUNTS[settings->level];
}

bool HasShadows() { return settings->level > 0; }
int SampleCount() { return settings->sampleCount; }
void SetSampleCount(int samples) { settings->sampleCount = std::max(1, samples); }
AnisotropicFiltering Anisotropy() { return settings->anisotropy; }
void SetAnisotropy(AnisotropicFiltering mode) { settings->anisotropy = mode; }
int VSyncCount() { return settings->vSyncCount; }
void SetVSyncCount(int refreshes) { settings->vSyncCount = std::max(0, refreshes); }
int MaxQueuedFrames() { return settings->maxQueuedFrames; }
// Stored as given, unlike the two counts above, which have a lower limit.
void SetMaxQueuedFrames(int frames) { settings->maxQueuedFrames = frames; }

}  // namespace QualitySettings
