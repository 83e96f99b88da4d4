/*
 * Declares the one call that registers the prop components.
 */
#pragma once

void RegisterPropTypes();
