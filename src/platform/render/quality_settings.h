#pragma once

#include "platform/reflect/enums.h"

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
VELTO_ENUM(AnisotropicFiltering, Disable, Enable, ForceEnable)

// How much drawing may cost. Level 0 has neither shadows nor multisampling, 1 has shadows and two samples, and 2, the
// default, has shadows and four.
namespace QualitySettings {

inline constexpr int LEVEL_COUNT = 3;

int Level();
// Takes the nearest level there is. The one expensive change is that of the number of samples.
void SetLevel(int level, bool appliesExpensiveChanges = true);

bool HasShadows();
int SampleCount();
// Holds until a level is set. 1 or less is no multisampling.
void SetSampleCount(int samples);

AnisotropicFiltering Anisotropy();
void SetAnisotropy(AnisotropicFiltering mode);

// How many refreshes of the display a frame waits for; 1 at first.
int VSyncCount();
void SetVSyncCount(int refreshes);

// How many frames the graphics device may fall behind; 0 or less means the usual two.
int MaxQueuedFrames();
void SetMaxQueuedFrames(int frames);

}  // namespace QualitySettings
