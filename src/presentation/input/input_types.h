/*
 * Declares the one call that registers the input components' types.
 */
#pragma once

void RegisterInputTypes();
