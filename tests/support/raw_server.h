#pragma once

#include <memory>
#include <string>

// A server on this machine that answers every connection with the same bytes, whatever was asked, and then closes it:
// for replies that a proper server would never send. One connection is served at a time.
class RawServer {
 public:
  // After `reply`, `repeated` follows over and over until the other side hangs up, as an endless body would.
  explicit RawServer(std::string reply, std::string repeated = {});
  ~RawServer();

  std::string Url(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
