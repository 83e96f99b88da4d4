/*
 * Declares the call that registers the pools' component types.
 */
#pragma once

void RegisterPoolsTypes();
