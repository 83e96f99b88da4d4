#pragma once

#include <string>
#include <string_view>

// A new empty folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }
  std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }
  // Makes the folders on the way.
  void Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string _path;
};
