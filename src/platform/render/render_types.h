#pragma once

class Engine;

void RegisterRenderTypes();

// The render device, and the window if the engine's options ask for one.
void AddRenderDevices(Engine& engine);
