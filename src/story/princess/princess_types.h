/*
 * Declares the one call that registers the princess components, which spares its callers their
 * headers.
 */
#pragma once

void RegisterPrincessTypes();
