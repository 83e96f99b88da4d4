/*
 * Builds the archive as a file in a temporary folder through libzip, then returns that file's
 * bytes.
 */
#include "support/make_zip.h"

#include <zip.h>

#include "platform/storage/files.h"
#include "support/temporary_folder.h"

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& files) {
  const TemporaryFolder folder;
  const std::string path = folder / "made.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
  }
  // libzip reads the contents here, not when they are added, so `files` must stay unchanged until
  // this returns.
  zip_close(archive);
  return Files::Read(path).value();
}
