/*
 * Declares the call that registers the collider classes with Types.
 */
#pragma once

void RegisterCollisionTypes();
