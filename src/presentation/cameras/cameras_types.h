/*
 * Declares the call that registers the camera components' types.
 */
#pragma once

void RegisterCamerasTypes();
