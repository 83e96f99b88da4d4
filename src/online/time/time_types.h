/*
 * Declares the call that registers this folder's reflected type.
 */
#pragma once

void RegisterTimeTypes();
