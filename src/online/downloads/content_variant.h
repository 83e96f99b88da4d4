#pragma once

#include <string>

// Says which quality and language of content this device wants. The catalogue enters itself in
// Facades<IContentVariant>, and requests fill the placeholders of their addresses from it.
class IContentVariant {
 public:
  virtual ~IContentVariant() = default;

  virtual std::string getFidelityInteger() const = 0;
  virtual std::string getLanguageCode() const = 0;
};
