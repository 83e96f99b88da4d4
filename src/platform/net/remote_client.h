#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The side of the transfers that speaks HTTP. It is a module that is loaded on the first remote transfer, because its
// libraries would slow every start of a game that never makes one. Everything in it runs on the main thread.

struct RemoteRequest {
  std::string url;
  std::optional<std::string> form{};  // encoded, for a POST
  std::vector<std::string> headerLines{};
  // The transfer fails once fewer than `leastRate` bytes a second have come for `rateWindow` seconds on end, from the
  // start, connecting included, each byte of a head counted as it arrives.
  long leastRate = 0;
  long rateWindow = 0;
};

// How a transfer ended, as the back end saw it. It may take a reply that ends inside its head for a whole one.
// CLOSED_UNANNOUNCED is whole as far as the back end can tell, over an encrypted connection of HTTP/1 whose peer has
// not sent the alert by which it closes the connection on purpose: a body that ends only where the connection closes
// may then have been cut short, since a connection that is cut closes the same way.
enum class RemoteEnd { WHOLE, CLOSED_UNANNOUNCED, CUT_SHORT, TOO_SLOW, FAILED };

// Why a head is refused whose first line after its status line starts with white space: it would continue a field,
// and there is none above it. The back end may refuse such a line itself, before the receiver is told of it.
inline constexpr std::string_view WHITE_SPACE_BEFORE_FIRST_FIELD =
    "The reply's head has a line that starts with white space before its first field";

// Told what arrives, from inside RemoteClient::Advance. Answering false aborts the transfer, which then finishes.
class RemoteReceiver {
 public:
  // Each line of each response's head, its status line first, with its line break.
  virtual bool TakeHeaderLine(std::string_view line) = 0;
  // Each line of the trailer that may follow a chunked body, which is no part of the head, whatever it says.
  virtual bool TakeTrailerLine(std::string_view line) = 0;
  virtual bool TakeBody(std::string_view bytes) = 0;
  // How many bytes have come so far, told whenever more have: those of each line and of the body as they arrive, the
  // bytes that carry them too where the back end can tell, before a line is whole and handed on.
  virtual void CountArrived(uint64_t bytes) = 0;
  // Once, unless the connection is dropped first. WHOLE or CLOSED_UNANNOUNCED whatever the status; TOO_SLOW below the
  // least rate, connecting included; `problem` says what went wrong when FAILED.
  virtual void Finish(RemoteEnd end, std::string problem, int status) = 0;

 protected:
  ~RemoteReceiver() = default;
};

// Dropping it aborts the transfer.
class RemoteConnection {
 public:
  virtual ~RemoteConnection() = default;
};

// Connections must be dropped before their client.
class RemoteClient {
 public:
  virtual ~RemoteClient() = default;

  // Only HTTP and HTTPS, for the address and its redirects. The receiver must outlive the connection.
  virtual std::unique_ptr<RemoteConnection> Open(const RemoteRequest& request, RemoteReceiver& receiver) = 0;
  // Moves every connection on, without waiting.
  virtual void Advance() = 0;
};

// What the module exports. The caller owns the result.
extern "C" RemoteClient* MakeRemoteClient();
