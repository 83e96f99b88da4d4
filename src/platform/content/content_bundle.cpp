/*
 * Unpacks a whole zip into memory, or gives up on all of it. The zip reader is fetched from a
 * module by name. Entry names are checked, files are unpacked under one shared size budget, and an
 * Error from any of these steps becomes a null result with its message.
 */
#include "platform/content/content_bundle.h"

#include "platform/base/error.h"
#include "platform/content/zip_archive.h"
#include "platform/storage/files.h"
#include "platform/storage/modules.h"

namespace {

std::unique_ptr<ZipArchive> Open(std::string_view bytes) {
  const auto open = Modules::Entry<decltype(OpenZipArchive)>("zip_reader.so", "OpenZipArchive");
  std::unique_ptr<ZipArchive> archive(open(bytes));
  if (!archive) throw Error("it is not a zip file");
  return archive;
}

std::string Unpack(ZipArchive& archive, size_t index, size_t room) {
  std::string bytes;
  switch (archive.Unpack(index, room, bytes)) {
    case ZipArchive::Unpacked::DAMAGED: throw Error("one of its files is damaged");
    case ZipArchive::Unpacked::TOO_LARGE: throw Error("it is too large when unpacked");
    case ZipArchive::Unpacked::WHOLE: break;
  }
  if (bytes.capacity() > bytes.size()) bytes.shrink_to_fit();  // the bundle keeps it, and its directory lied
  return bytes;
}

}  // namespace

std::shared_ptr<ContentBundle> ContentBundle::FromBytes(std::string_view zip, std::string* problem) try {
  const std::unique_ptr<ZipArchive> archive = Open(zip);
  const size_t count = archive->Count();
  if (count > MOST_FILES) throw Error("it holds too many files");

  auto bundle = std::make_shared<ContentBundle>();
  size_t room = MOST_BYTES;
  for (size_t index = 0; index < count; ++index) {
    const char* name = archive->Name(index);
    // Folder entries are checked too, before they are passed over.
    if (!name || !Files::StaysInside(name)) throw Error("it names a file outside itself");
    if (std::string_view(name).ends_with('/')) continue;
    // The budget shrinks as files come in: of 256 MiB, a first file of 56 leaves 200 for the rest.
    // This limits the total, not just each file.
    room -= (bundle->_files[name] = Unpack(*archive, index, room)).size();
  }
  return bundle;
} catch (const Error& error) {
  if (problem) *problem = error.what();
  return nullptr;
}
