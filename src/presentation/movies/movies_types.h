/*
 * Declares the one call that registers the movie components' types.
 */
#pragma once

void RegisterMoviesTypes();
