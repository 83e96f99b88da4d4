/*
 * Declares the one call that registers the effect component types.
 */
#pragma once

void RegisterEffectsTypes();
