/*
 * Declares the call that registers the scene's component types.
 */
#pragma once

void RegisterSceneTypes();
