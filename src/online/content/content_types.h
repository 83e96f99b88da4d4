/*
 * Declares the single call that registers the content types for reflection.
 */
#pragma once

void RegisterContentTypes();
