/*
 * Declares the call that registers the preview tool's component types.
 */
#pragma once

void RegisterPreviewTypes();
