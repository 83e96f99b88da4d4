/*
 * Declares the one call that registers the animation classes for reflection.
 */
#pragma once

void RegisterAnimationTypes();
