/*
 * Declares the single call that registers the AI's reflected types.
 */
#pragma once

void RegisterAiTypes();
