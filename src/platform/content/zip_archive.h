#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A zip held in memory, as a bundle reads it. It is a module that is loaded on the first bundle, because the zip
// library brings a library of cryptography with it that would be mapped at every start of a game that never reads one.
class ZipArchive {
 public:
  enum class Unpacked { WHOLE, DAMAGED, TOO_LARGE };

  virtual ~ZipArchive() = default;

  virtual size_t Count() const = 0;
  // Null for an entry without a name.
  virtual const char* Name(size_t index) const = 0;
  // Fills `bytes` with what the entry unpacks to, counting the bytes that really come out, since the sizes in a zip's
  // directory may lie; no more than `room` of them.
  virtual Unpacked Unpack(size_t index, size_t room, std::string& bytes) = 0;
};

// What the module exports: null when the bytes are no zip. The caller owns the result, and keeps the bytes for as
// long as it lives.
extern "C" ZipArchive* OpenZipArchive(std::string_view bytes);
