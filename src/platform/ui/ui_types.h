#pragma once

class Engine;

// Fonts, widgets and the immediate-mode GUI.
void RegisterUiTypes();
void AddUiDevice(Engine& engine);
