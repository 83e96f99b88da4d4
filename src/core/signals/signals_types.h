/*
 * Declares the call that registers the reflected types of the signals.
 */
#pragma once

void RegisterSignalsTypes();
