#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"

// How slow a remote transfer may be, and how long a request above it may take with its retries: the limits of every
// fetch, in one place. A slow phone line, which moves a few thousand bytes a second, passes them with room to spare;
// a trickle does not.
struct TransferLimits {
  // A remote transfer fails once fewer than `leastRate` bytes a second, of a head, a body or a form sent, have moved
  // for `rateWindow` seconds on end, connecting and waiting for the head included: a server that falls silent, or
  // trickles. The bytes of a head count as they arrive, not only once its line is whole. A window is judged where bytes
  // end it, so a transfer at exactly the least rate is taken although its pieces come a little late (RateWatch).
  long leastRate = 100;  // bytes a second
  long rateWindow = 10;  // seconds
  // A DownloadRequest gives up this long after it starts to fetch, its retries included, and a second later for each
  // `leastRate` bytes that its owner expects.
  float requestDeadline = 30;  // seconds of real time
};

struct TransferRequest {
  // HTTP or HTTPS, or a local file: "file://" + path, "jar:file://" + path, or a bare absolute path.
  std::string url;
  // With any field the request is a POST of a form, else a GET.
  std::vector<std::pair<std::string, std::string>> form{};
  OrderedMap<std::string, std::string> headers{};
  // For a local file that is replaced together with another (Files::WritePair): that other, read with it as one pair.
  std::string pairedPath{};
};

// One fetch. It advances at the start of each frame and never blocks one; dropping the last pointer to it aborts it.
// A remote one fails when it falls below the least rate of the limits; beyond that, watch ReceivedBytes.
class Transfer {
 public:
  // The largest body, remote or local. A body never takes more memory than this on its way in.
  static constexpr size_t MOST_BYTES = 512 << 20;
  // The largest head of a response, status line and blank line included: ample for a real server, and below the back
  // end's own limits, so that a larger head is refused here, in words that say why.
  static constexpr size_t MOST_HEAD_BYTES = 64 << 10;

  // Never done before the next frame, even for a local file or a wrong address.
  static std::shared_ptr<Transfer> Start(TransferRequest request);
  // Whether the address names a file on this machine.
  static bool IsLocal(std::string_view url);
  // The engine's step.
  static void AdvanceAll();
  // For the transfers that start from now on, until the run ends. Tests shorten them.
  static const TransferLimits& Limits();
  static void SetLimits(TransferLimits limits);

  explicit Transfer(TransferRequest request);
  ~Transfer();

  const std::string& Url() const { return _request.url; }
  bool IsDone() const { return _isDone; }
  // Grows whenever bytes arrive, with or without a known length, and is 1 only when done.
  float Progress() const;
  // None unless it failed: only a whole reply, its head ended by the blank line and its body as long as it says,
  // ended by its last chunk, or, giving neither, ended by its connection closing in order, is taken. A connection that
  // is reset or breaks before then fails, and so does an encrypted one that closes without its closing alert. A status
  // of 400 or more is a failure too, and so are a body larger than MOST_BYTES, a reply that gives two lengths or a
  // length that is no plain decimal number, a length or transfer coding folded over lines, a line that starts with
  // white space right after the status line, a field with white space before its colon, a body chunked twice or chunked
  // before another transfer coding, a head larger than MOST_HEAD_BYTES (its trailer counted with it) or of too many
  // headers, a line of a trailer longer than the back end can hold, and a transfer that fell below the least rate.
  const std::optional<std::string>& Problem() const { return _problem; }
  // None when the reply may replace a copy that is kept of what was asked for: a local file, or a whole 200 whose body
  // is in no content coding. Otherwise what came instead, in words that say so, or the problem. A reply without a
  // body, such as a 204, is whole, but it is not the resource.
  std::optional<std::string> WhyNotToKeep() const;
  // Whether a local file and its paired one cannot be read yet, since another process holds their folder's lock: they
  // are tried again at each step, with no progress meanwhile, until the owner gives up.
  bool IsBusy() const { return _isBusy; }
  // Whether the problem is that the reply came too slowly, or not at all.
  bool HasTimedOut() const { return _hasTimedOut; }
  // Every byte of head and body that has arrived so far, each as it arrives, before its line of a head is whole:
  // whether any came since the last look, exactly. It may count the bytes that carry them too.
  size_t ReceivedBytes() const { return _receivedBytes; }
  const std::string& Bytes() const { return _body; }
  // Those of the request's paired file, once done; none when it cannot be read.
  const std::optional<std::string>& PairedBytes() const { return _pairedBytes; }
  // Without a byte order mark.
  std::string BodyText() const;
  // The status code of the last response: 0 for a local file, and until the status line has arrived.
  int Status() const { return _status; }
  // The headers of the last response's head, with upper-case names: never those of a trailer after its body. A field
  // folded over lines is read as one line, and the values of a field's lines are one list, joined by commas.
  const OrderedMap<std::string, std::string>& ResponseHeaders() const { return _responseHeaders; }

 private:
  class Connection;

  void Begin();
  void ReadLocal(const std::string& path);
  // A field line of the head, with the lines folded onto it.
  struct Field {
    std::string text;
    bool isFolded = false;
  };

  bool TakeHeaderLine(std::string_view line);
  bool TakeField(const Field& field);
  bool TakeCodings();
  bool TakeTrailerLine(std::string_view line);
  bool CountHeadBytes(std::string_view line, std::string_view what);
  bool TakeLength(std::string_view value);
  bool TakeBody(std::string_view bytes);
  bool Refuse(std::string reason);
  void Finish(std::optional<std::string> problem, bool hasTimedOut = false);
  std::string_view Header(const std::string& name) const;
  bool EndsWithConnection() const;

  TransferRequest _request;
  TransferLimits _limits;  // as they were when it started
  std::unique_ptr<Connection> _connection;
  std::string _body;
  std::optional<std::string> _pairedBytes;
  OrderedMap<std::string, std::string> _responseHeaders;
  std::optional<size_t> _announcedBytes;  // by the last response
  std::optional<Field> _field;            // of the last response, read up to the next line that is not folded onto it
  size_t _headBytes = 0;                  // of the last response
  size_t _receivedBytes = 0;
  bool _isHeadWhole = false;  // the last response's blank line has come
  int _status = 0;
  std::optional<std::string> _refusal;  // why this side aborted, which says more than the back end would
  std::optional<std::string> _problem;
  bool _hasTimedOut = false;
  bool _isBusy = false;
  bool _isDone = false;
};
