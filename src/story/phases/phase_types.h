/*
 * Declares the call that registers the phase classes and their triggers.
 */
#pragma once

void RegisterPhaseTypes();
