#include "platform/net/transfer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/error.h"
#include "platform/base/run_local.h"
#include "platform/net/remote_client.h"
#include "platform/storage/files.h"
#include "platform/storage/modules.h"
#include "platform/text/append_within.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace {

constexpr size_t MOST_HEADERS = 1000;

struct Transfers {
  std::vector<std::weak_ptr<Transfer>> waiting;
  TransferLimits limits;
  // Loaded for the first remote transfer. Connections share it, since they may outlive the run.
  std::shared_ptr<RemoteClient> client;
};
RunLocal<Transfers> transfers;

std::optional<std::string> LocalPath(std::string_view url) {
  for (const std::string_view prefix : {"jar:file://", "file://"}) {
    if (url.starts_with(prefix)) return std::string(url.substr(prefix.size()));
  }
  return url.starts_with('/') ? std::optional<std::string>(url) : std::nullopt;
}

bool HasControlCharacter(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// In the order applied, as in "gzip, chunked", without "identity", which changes nothing.
std::vector<std::string> CodingsIn(std::string_view list) {
  std::vector<std::string> codings;
  for (const std::string& piece : Text::Split(list, ',')) {
    std::string coding = Text::ToLower(Text::Trim(piece));
    if (!coding.empty() && coding != "identity") codings.push_back(std::move(coding));
  }
  return codings;
}

std::shared_ptr<RemoteClient> Client() {
  if (!transfers->client) {
    const auto make = Modules::Entry<decltype(MakeRemoteClient)>("http_client.so", "MakeRemoteClient");
    transfers->client.reset(make());
  }
  return transfers->client;
}

RemoteRequest ToRemote(const TransferRequest& request, const TransferLimits& limits) {
  RemoteRequest remote{.url = request.url, .leastRate = limits.leastRate, .rateWindow = limits.rateWindow};
  if (!request.form.empty()) {
    std::vector<std::string> fields;
    for (const auto& [key, value] : request.form) fields.push_back(Text::EscapeUrl(key) + "=" + Text::EscapeUrl(value));
    remote.form = Text::Join(fields, "&");
  }
  for (const auto& [name, value] : request.headers) remote.headerLines.push_back(Format("{}: {}", name, value));
  return remote;
}

}  // namespace

// A remote transfer's link to the back end.
class Transfer::Connection final : public RemoteReceiver {
 public:
  explicit Connection(Transfer& transfer)
      : _transfer(transfer),
        _client(Client()),
        _remote(_client->Open(ToRemote(transfer._request, transfer._limits), *this)) {}

  bool TakeHeaderLine(std::string_view line) override { return _transfer.TakeHeaderLine(line); }
  bool TakeTrailerLine(std::string_view line) override { return _transfer.TakeTrailerLine(line); }
  bool TakeBody(std::string_view bytes) override { return _transfer.TakeBody(bytes); }
  void CountArrived(uint64_t bytes) override {
    _transfer._receivedBytes = std::max(_transfer._receivedBytes, static_cast<size_t>(bytes));
  }

  void Finish(RemoteEnd end, std::string problem, int status) override {
    const bool isTooSlow = end == RemoteEnd::TOO_SLOW && !_transfer._refusal;
    if (status) _transfer._status = status;  // as the back end read it, which is what it acted on
    _transfer.Finish(ProblemOf(end, std::move(problem), status), isTooSlow);  // drops this
  }

 private:
  // In words of our own, except for what only the back end can tell.
  std::optional<std::string> ProblemOf(RemoteEnd end, std::string problem, int status) const {
    const TransferLimits& limits = _transfer._limits;
    if (_transfer._refusal) return _transfer._refusal;
    if (end == RemoteEnd::TOO_SLOW) {
      return Format("Less than {} bytes a second came for {} seconds", limits.leastRate, limits.rateWindow);
    }
    if (end == RemoteEnd::FAILED) return problem;
    if (!_transfer._isHeadWhole) return "The reply ended before its head did";
    if (end == RemoteEnd::CUT_SHORT) return "The reply ended before its body did";
    if (end == RemoteEnd::CLOSED_UNANNOUNCED && _transfer.EndsWithConnection()) {
      return "The encrypted connection closed without its closing alert, so the body, which only the close ends, may "
             "be "
             "cut short";
    }
    if (status >= 400) return Format("HTTP status {}", status);
    return std::nullopt;
  }

  Transfer& _transfer;
  std::shared_ptr<RemoteClient> _client;
  std::unique_ptr<RemoteConnection> _remote;  // dropped before its client
};

Transfer::Transfer(TransferRequest request) : _request(std::move(request)), _limits(transfers->limits) {}
Transfer::~Transfer() = default;

std::shared_ptr<Transfer> Transfer::Start(TransferRequest request) {
  auto transfer = std::make_shared<Transfer>(std::move(request));
  transfers->waiting.push_back(transfer);
  return transfer;
}

bool Transfer::IsLocal(std::string_view url) { return LocalPath(url).has_value(); }

const TransferLimits& Transfer::Limits() { return transfers->limits; }
void Transfer::SetLimits(TransferLimits limits) { transfers->limits = limits; }

void Transfer::AdvanceAll() {
  for (const auto& waiting : std::exchange(transfers->waiting, {})) {
    if (const auto transfer = waiting.lock()) {
      transfer->Begin();
      if (transfer->_isBusy) transfers->waiting.push_back(transfer);
    }
  }
  if (const std::shared_ptr<RemoteClient> client = transfers->client) client->Advance();
}

void Transfer::Begin() {
  if (const std::optional<std::string> path = LocalPath(_request.url)) return ReadLocal(*path);
  const auto isBroken = [](const auto& header) { return HasControlCharacter(header.first + header.second); };
  if (HasControlCharacter(_request.url) || std::ranges::any_of(_request.headers, isBroken)) {
    return Finish("The address or a header holds a control character");
  }
  try {
    _connection = std::make_unique<Connection>(*this);
  } catch (const Error& error) {
    Finish(Format("Cannot load the transfers' back end: {}", error.what()));
  }
}

void Transfer::ReadLocal(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::file_size(path, ignored) > MOST_BYTES && !ignored) {
    return Finish(Format("The file {} is larger than {} bytes", path, MOST_BYTES));
  }
  Files::Pair pair = _request.pairedPath.empty() ? Files::Pair{Files::Read(path), std::nullopt}
                                                 : Files::ReadPair(path, _request.pairedPath);
  _isBusy = pair.isBusy;
  if (_isBusy) return;
  if (!pair.bytes) return Finish("Cannot read the file " + path);
  _body = std::move(*pair.bytes);
  _pairedBytes = std::move(pair.otherBytes);
  _receivedBytes = _body.size();
  Finish(std::nullopt);
}

bool Transfer::TakeHeaderLine(std::string_view line) {
  // Each response starts afresh, so a redirect's headers, or an interim reply's, are not the body's. Its first line is
  // its status line, and no other is, whatever it looks like.
  const bool isStatusLine = _headBytes == 0 || _isHeadWhole;
  if (isStatusLine) {
    const std::vector<std::string> words = Text::Split(Text::Trim(line), ' ');
    _status = words.size() > 1 ? Text::ParseInt(words[1]).value_or(0) : 0;
    _responseHeaders.Clear();
    _announcedBytes.reset();
    _field.reset();
    _headBytes = 0;
    _isHeadWhole = false;
  }
  if (!CountHeadBytes(line, "head is")) return false;
  if (isStatusLine) return true;
  const std::string_view content = line.substr(0, line.find_last_not_of("\r\n") + 1);
  // A line that starts with white space continues the field above it, which it was folded off. A client must read the
  // two as one, joined by a space, before it reads the value; dropped, a folded coding would leave a coded body taken
  // for the asset. Before the first field there is nothing to continue, and what the line meant cannot be known.
  if (content.starts_with(' ') || content.starts_with('\t')) {
    if (!_field) return Refuse(std::string(WHITE_SPACE_BEFORE_FIRST_FIELD));
    const size_t start = content.find_first_not_of(" \t");
    _field->text += ' ';
    if (start != std::string_view::npos) _field->text += content.substr(start);
    _field->isFolded = true;
    return true;
  }
  if (_field && !TakeField(*std::exchange(_field, std::nullopt))) return false;
  if (content.empty()) {
    _isHeadWhole = true;
    return TakeCodings();
  }
  _field = Field{std::string(content)};
  return true;
}

// The lines of a field that is a list, such as CACHE-CONTROL or CONTENT-ENCODING, are one list, in their order. A field
// that is no list is never sent twice by a sound server, and two values so joined read as none.
bool Transfer::TakeField(const Field& field) {
  const size_t colon = field.text.find(':');
  if (colon == std::string::npos) return true;
  // No white space may stand before the colon. The back end would not know such a field, and framing the body by a
  // field that one reader sees and the other does not would take the chunks' framing for the asset.
  const std::string_view written = std::string_view(field.text).substr(0, colon);
  if (written.ends_with(' ') || written.ends_with('\t')) {
    return Refuse(Format("The reply's field [{}] has white space before its colon", Text::Trim(written)));
  }
  std::string name = Text::ToUpper(written);
  std::string value = Text::Trim(field.text.substr(colon + 1));
  // The back end frames the body by the field as it came, and might have read it otherwise.
  if (field.isFolded && (name == "CONTENT-LENGTH" || name == "TRANSFER-ENCODING")) {
    return Refuse(Format("The reply's {} is folded over lines", name));
  }
  if (name == "CONTENT-LENGTH" && !TakeLength(value)) return false;
  std::string* earlier = _responseHeaders.Find(name);
  // Cookies are the one field whose lines cannot be joined, and the last one stands.
  if (!earlier || earlier->empty() || name == "SET-COOKIE") {
    _responseHeaders[std::move(name)] = std::move(value);
  } else if (!value.empty()) {
    *earlier += ", " + value;
  }
  return _responseHeaders.size() <= MOST_HEADERS || Refuse("The reply has too many headers");
}

// The back end takes off each transfer coding that it knows, and refuses others, but it takes chunks off once, wherever
// the list names them. A body chunked twice would keep the inner framing as the asset, and no sender may send one; a
// body chunked before another coding ends only where its connection closes, which the back end would not wait for.
bool Transfer::TakeCodings() {
  const std::vector<std::string> codings = CodingsIn(Header("TRANSFER-ENCODING"));
  const auto chunks = std::ranges::count(codings, "chunked");
  if (chunks > 1) return Refuse("The reply's body is chunked twice");
  if (chunks == 1 && codings.back() != "chunked") return Refuse("The reply's body is chunked before another coding");
  return true;
}

// Its fields were sent after the body, and may say anything of it: they are counted, and go no further.
bool Transfer::TakeTrailerLine(std::string_view line) { return CountHeadBytes(line, "head and its trailer are"); }

bool Transfer::CountHeadBytes(std::string_view line, std::string_view what) {
  _headBytes += line.size();
  _receivedBytes += line.size();
  return _headBytes <= MOST_HEAD_BYTES || Refuse(Format("The reply's {} larger than {} bytes", what, MOST_HEAD_BYTES));
}

// A reply that gives two lengths, or one that is no number, cannot be trusted to end where it says, and one that is
// too large is refused before its body comes.
bool Transfer::TakeLength(std::string_view value) {
  for (const std::string& piece : Text::Split(value, ',')) {
    const std::optional<uint64_t> length = Text::ParseDigits(Text::Trim(piece));
    if (!length) return Refuse(Format("The reply's length [{}] is no number of bytes", value));
    if (_announcedBytes && *_announcedBytes != *length) return Refuse("The reply gives two different lengths");
    if (*length > MOST_BYTES) return Refuse(Format("The reply announces {} bytes, more than {}", *length, MOST_BYTES));
    _announcedBytes = static_cast<size_t>(*length);
  }
  return true;
}

// Called from the back end's C code, which an exception must not cross.
bool Transfer::TakeBody(std::string_view bytes) try {
  const size_t needed = _body.size() + bytes.size();
  if (needed > MOST_BYTES) return Refuse(Format("The body is larger than {} bytes", MOST_BYTES));
  // A chunked body may come with a length too, which the back end then ignores. Its room is made for that length, and
  // a body that grows past it would be copied whole, holding twice as much.
  if (needed > _announcedBytes.value_or(MOST_BYTES)) {
    return Refuse(Format("The body is longer than the {} bytes that the reply announces", *_announcedBytes));
  }
  if (_body.empty() && _announcedBytes) _body.reserve(*_announcedBytes);  // memory that is not touched costs nothing
  Text::AppendWithin(_body, bytes, MOST_BYTES);
  _receivedBytes += bytes.size();
  return true;
} catch (const std::bad_alloc&) {
  return Refuse("There is no memory for the body");
}

bool Transfer::Refuse(std::string reason) {
  _refusal = std::move(reason);
  return false;
}

void Transfer::Finish(std::optional<std::string> problem, bool hasTimedOut) {
  _problem = std::move(problem);
  _hasTimedOut = hasTimedOut;
  _isDone = true;
  _connection.reset();
}

// A body that gives neither a length nor chunks ends where its connection closes in order, and is then whole; a
// connection that is reset or breaks first fails the transfer.
std::optional<std::string> Transfer::WhyNotToKeep() const {
  if (!_isDone) return "The reply has not come yet";
  if (_problem || IsLocal(_request.url)) return _problem;
  if (_status != 200) return Format("The reply is a {}, not the asset", _status);
  const std::vector<std::string> codings = CodingsIn(Header("CONTENT-ENCODING"));
  if (!codings.empty()) {
    return Format("The body is in the content coding [{}], which was not asked for", codings.front());
  }
  return std::nullopt;
}

std::string_view Transfer::Header(const std::string& name) const {
  const std::string* value = _responseHeaders.Find(name);
  return value ? std::string_view(*value) : std::string_view();
}

// Only a 1xx, a 204 or a 304 has no body whatever its head says.
bool Transfer::EndsWithConnection() const {
  const std::vector<std::string> codings = CodingsIn(Header("TRANSFER-ENCODING"));
  const bool isChunked = !codings.empty() && codings.back() == "chunked";
  const bool hasBody = _status >= 200 && _status != 204 && _status != 304;
  return hasBody && !_announcedBytes && !isChunked;
}

float Transfer::Progress() const {
  if (!_connection) return _isDone ? 1 : 0;
  const auto received = static_cast<double>(_body.size());
  // Without a length, a slow curve that a float can follow all the way to the largest body.
  const double share = _announcedBytes.value_or(0) > 0 ? received / *_announcedBytes : std::sqrt(received / MOST_BYTES);
  return std::min(static_cast<float>(share), std::nextafter(1.0f, 0.0f));
}

std::string Transfer::BodyText() const { return std::string(Text::WithoutByteOrderMark(_body)); }
