/*
 * Declares the single call that registers the data types.
 */
#pragma once

void RegisterDataTypes();
