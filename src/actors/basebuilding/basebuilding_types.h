/*
 * Declares the one call that registers the base building types.
 */
#pragma once

void RegisterBaseBuildingTypes();
