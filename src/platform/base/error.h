#pragma once

#include <stdexcept>

// Raised for a mistake in code or content, such as using an empty handle. Ordinary failures are logged and answered
// with a neutral value instead. The frame loop logs whatever escapes a callback, and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
