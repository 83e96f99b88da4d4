#pragma once

class Engine;

void RegisterAudioTypes();

// The output that the engine's options ask for. Without a sound device the run is silent, after a warning.
void AddAudioOutput(Engine& engine);
