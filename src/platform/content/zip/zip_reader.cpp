// The libzip back end of the content bundles, built as a module of its own.

#include <zip.h>

#include <algorithm>
#include <memory>

#include "platform/content/zip_archive.h"
#include "platform/text/append_within.h"

namespace {

class LibzipArchive : public ZipArchive {
 public:
  // Discarding closes the archive without writing, which suits one opened read-only.
  explicit LibzipArchive(zip_t* archive) : _archive(archive, zip_discard) {}

  size_t Count() const override { return static_cast<size_t>(zip_get_num_entries(_archive.get(), 0)); }

  const char* Name(size_t index) const override { return zip_get_name(_archive.get(), index, 0); }

  Unpacked Unpack(size_t index, size_t room, std::string& bytes) override {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    bytes.clear();
    zip_stat_t facts;
    // The stated size only saves reallocations, and is capped by the room: an entry that claims 4
    // GB with 1 MB of room reserves 1 MB.
    if (zip_stat_index(_archive.get(), index, 0, &facts) == 0 && (facts.valid & ZIP_STAT_SIZE)) {
      bytes.reserve(std::min<zip_uint64_t>(facts.size, room));
    }
    char block[1 << 14];
    while (true) {
      // An entry that could not be opened counts as a failed read, and so as damaged.
      const zip_int64_t count = file ? zip_fread(file.get(), block, sizeof block) : -1;
      if (count < 0) return Unpacked::DAMAGED;
      if (count == 0) return Unpacked::WHOLE;
      // Checked before appending. With room for 20000 bytes, a block of 16384 fits, and 5000 more
      // would make 21384: the result is TOO_LARGE, and the first block stays in `bytes`.
      if (bytes.size() + count > room) return Unpacked::TOO_LARGE;
      Text::AppendWithin(bytes, {block, static_cast<size_t>(count)}, room);
    }
  }

 private:
  std::unique_ptr<zip_t, decltype(&zip_discard)> _archive;
};

}  // namespace

extern "C" ZipArchive* OpenZipArchive(std::string_view bytes) {
  zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  // An opened archive owns the source. After a failure it is still ours to free, and freeing null
  // does nothing.
  if (archive) return new LibzipArchive(archive);
  zip_source_free(source);
  return nullptr;
}
