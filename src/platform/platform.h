#pragma once

class Engine;

// Registers the platform's components, assets and file formats. Harmless twice, like that of every layer.
void RegisterPlatformTypes();

// Gives a new engine the devices that its options ask for.
void AddPlatformDevices(Engine& engine);
