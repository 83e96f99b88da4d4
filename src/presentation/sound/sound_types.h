/*
 * Declares the call that registers the sound component types.
 */
#pragma once

void RegisterSoundTypes();
