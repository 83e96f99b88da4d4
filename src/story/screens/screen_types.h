#pragma once

// The story's screens, with the tutorials that the overlay holds.
void RegisterStoryScreenTypes();
