#include "platform/content/content_bundle.h"

#include <zip.h>

#include "platform/base/error.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(std::string_view bytes) {
  zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  if (archive) return archive;
  zip_source_free(source);
  throw Error("it is not a zip file");
}

// Counts the bytes that really come out, since the sizes in a zip's directory may lie.
std::string Unpack(zip_t* archive, zip_uint64_t index, size_t room) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  std::string bytes;
  zip_stat_t facts;
  if (zip_stat_index(archive, index, 0, &facts) == 0 && (facts.valid & ZIP_STAT_SIZE)) {
    bytes.reserve(std::min<zip_uint64_t>(facts.size, room));
  }
  char block[1 << 14];
  while (true) {
    const zip_int64_t count = file ? zip_fread(file.get(), block, sizeof block) : -1;
    if (count < 0) throw Error("one of its files is damaged");
    if (count == 0) break;
    if (bytes.size() + count > room) throw Error("it is too large when unpacked");
    Text::AppendWithin(bytes, {block, static_cast<size_t>(count)}, room);
  }
  if (bytes.capacity() > bytes.size()) bytes.shrink_to_fit();  // the bundle keeps it, and its directory lied
  return bytes;
}

}  // namespace

std::shared_ptr<ContentBundle> ContentBundle::FromBytes(std::string_view zip, std::string* problem) try {
  const Archive archive = Open(zip);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  if (count > MOST_FILES) throw Error("it holds too many files");

  auto bundle = std::make_shared<ContentBundle>();
  size_t room = MOST_BYTES;
  for (zip_uint64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name || !Files::StaysInside(name)) throw Error("it names a file outside itself");
    if (std::string_view(name).ends_with('/')) continue;
    room -= (bundle->_files[name] = Unpack(archive.get(), index, room)).size();
  }
  return bundle;
} catch (const Error& error) {
  if (problem) *problem = error.what();
  return nullptr;
}
