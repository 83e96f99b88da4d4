#include "story/story_types.h"

#include "presentation/presentation_types.h"

void RegisterStoryTypes() { RegisterPresentationTypes(); }
