/*
 * Declares the one call that registers the interactive component types.
 */
#pragma once

void RegisterInteractiveTypes();
