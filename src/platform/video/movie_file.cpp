/*
 * Fetches the opening function from the decoder module and takes ownership of the movie it
 * returns.
 */
#include "platform/video/movie_file.h"

#include "platform/storage/modules.h"

std::unique_ptr<MovieFile> MovieFile::Open(const std::string& path) {
  const auto open = Modules::Entry<decltype(OpenMovieFile)>("movie_decoder.so", "OpenMovieFile");
  return std::unique_ptr<MovieFile>(open(path.c_str()));
}
