#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/content/asset.h"

// A built-in text as an asset, for a field that names a document: "flow" is texts/flow.txt, .json or .xml.
class TextResource : public Asset {
 public:
  static constexpr std::array EXTENSIONS{".txt", ".json", ".xml"};

  // Teaches Resources to load these.
  static void Register();

  TextResource() = default;
  explicit TextResource(std::string contents) : _contents(std::move(contents)) {}

  const std::string& Contents() const { return _contents; }

 private:
  std::string _contents;

  VELTO_REFLECT(TextResource, Asset, _contents)
};
