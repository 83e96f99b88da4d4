/*
 * Registers the movie components with the type registry, so that one call makes them known to
 * reflection.
 */
#include "presentation/movies/movies_types.h"

#include "platform/reflect/type_of.h"
#include "presentation/movies/full_screen_movie_facade.h"
#include "presentation/movies/movie_texture_quad.h"
#include "presentation/movies/streaming_video.h"

void RegisterMoviesTypes() { Types::Register<FullScreenMovieFacade, MovieTextureQuad, StreamingVideo>(); }
