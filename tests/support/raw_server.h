#pragma once

#include <memory>
#include <string>

// A server on this machine that answers every connection with the same bytes, whatever was asked, and then closes it:
// for replies that a proper server would never send.
class RawServer {
 public:
  explicit RawServer(std::string reply);
  ~RawServer();

  std::string Url(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
