#include "platform/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "platform/base/run_local.h"
#include "platform/storage/files.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace {

constexpr const char* REMOTE_PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

struct Transfers {
  std::vector<std::weak_ptr<Transfer>> waiting;
  // Made for the first remote transfer. Connections share it, since they may outlive the run.
  std::shared_ptr<CURLM> multi;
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

std::string EncodeForm(const TransferRequest& request) {
  std::vector<std::string> fields;
  for (const auto& [key, value] : request.form) fields.push_back(Text::EscapeUrl(key) + "=" + Text::EscapeUrl(value));
  return Text::Join(fields, "&");
}

}  // namespace

// The libcurl side of a remote transfer.
class Transfer::Connection {
 public:
  explicit Connection(Transfer& transfer) {
    if (!transfers->multi) transfers->multi.reset(curl_multi_init(), curl_multi_cleanup);
    _multi = transfers->multi;
    const TransferRequest& request = transfer._request;
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, Format("{}: {}", name, value).c_str());
    }
    if (!request.form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request).c_str());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    Set(CURLOPT_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort must not wait for a name look-up
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA}) Set(option, &transfer);
    curl_multi_add_handle(_multi.get(), _easy);
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ~Connection() {
    curl_multi_remove_handle(_multi.get(), _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  // 0 or less while unknown.
  double ExpectedBytes() const {
    curl_off_t length = 0;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return static_cast<double>(length);
  }

  static void FinishCompleted(CURLM* multi) {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
      Transfer* transfer = nullptr;
      long status = 0;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      if (message->data.result != CURLE_OK) {
        transfer->Finish(curl_easy_strerror(message->data.result));
      } else {
        transfer->Finish(status >= 400 ? std::optional(Format("HTTP status {}", status)) : std::nullopt);
      }
    }
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

  static size_t OnBody(char* data, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_body;
    if (body.size() + count > MOST_BYTES) return 0;
    body.append(data, count);
    return count;
  }

  static size_t OnHeader(char* data, size_t, size_t count, void* transfer) {
    constexpr size_t MOST_HEADERS = 1000;
    auto& headers = static_cast<Transfer*>(transfer)->_responseHeaders;
    const std::string_view line(data, count);
    if (line.starts_with("HTTP/")) {
      headers = {{"STATUS", Text::Trim(line)}};
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      headers[Text::ToUpper(line.substr(0, colon))] = Text::Trim(line.substr(colon + 1));
    }
    return headers.size() <= MOST_HEADERS ? count : 0;
  }

  std::shared_ptr<CURLM> _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
};

Transfer::Transfer(TransferRequest request) : _request(std::move(request)) {}
Transfer::~Transfer() = default;

std::shared_ptr<Transfer> Transfer::Start(TransferRequest request) {
  auto transfer = std::make_shared<Transfer>(std::move(request));
  transfers->waiting.push_back(transfer);
  return transfer;
}

bool Transfer::IsLocal(std::string_view url) { return LocalPath(url).has_value(); }

void Transfer::AdvanceAll() {
  for (const auto& waiting : std::exchange(transfers->waiting, {})) {
    if (const auto transfer = waiting.lock()) transfer->Begin();
  }
  if (CURLM* multi = transfers->multi.get()) {
    int running = 0;
    curl_multi_perform(multi, &running);
    Connection::FinishCompleted(multi);
  }
}

void Transfer::Begin() {
  if (const std::optional<std::string> path = LocalPath(_request.url)) {
    std::optional<std::string> bytes = Files::Read(*path);
    if (!bytes) return Finish("Cannot read the file " + *path);
    _body = std::move(*bytes);
    return Finish(std::nullopt);
  }
  const auto isBroken = [](const auto& header) { return HasControlCharacter(header.first + header.second); };
  if (HasControlCharacter(_request.url) || std::ranges::any_of(_request.headers, isBroken)) {
    return Finish("The address or a header holds a control character");
  }
  _connection = std::make_unique<Connection>(*this);
}

void Transfer::Finish(std::optional<std::string> problem) {
  _problem = std::move(problem);
  _isDone = true;
  _connection.reset();
}

float Transfer::Progress() const {
  if (!_connection) return _isDone ? 1 : 0;
  const auto received = static_cast<double>(_body.size());
  const double expected = _connection->ExpectedBytes();
  // Without a length, a slow curve that a float can follow all the way to the largest body.
  const double share = expected > 0 ? received / expected : std::sqrt(received / MOST_BYTES);
  return std::min(static_cast<float>(share), std::nextafter(1.0f, 0.0f));
}

std::string Transfer::BodyText() const { return std::string(Text::WithoutByteOrderMark(_body)); }
