// The libcurl back end of the remote transfers, built as a module of its own.

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/remote_client.h"

namespace {

constexpr const char* REMOTE_PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

// Whether the peer of an encrypted connection closed it on purpose, by its alert. libcurl takes a close without it for
// the end of a body that only the close ends, although a connection that is cut ends the same way. Each session holds
// its own, which the transfers that read it share, since it goes when the connection closes.
struct TlsEnd {
  bool isAnnounced = false;
};

void DropTlsEnd(void*, void* held, CRYPTO_EX_DATA*, int, long, void*) {
  delete static_cast<std::shared_ptr<TlsEnd>*>(held);
}

int TlsEndIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &DropTlsEnd);
  return index;
}

void OnTlsEvent(const SSL* session, int where, int alert) {
  const bool isCloseAlert = (where & SSL_CB_READ_ALERT) == SSL_CB_READ_ALERT && (alert & 0xff) == SSL_AD_CLOSE_NOTIFY;
  const auto* held = static_cast<std::shared_ptr<TlsEnd>*>(SSL_get_ex_data(session, TlsEndIndex()));
  if (isCloseAlert && held) (*held)->isAnnounced = true;
}

CURLcode OnTlsContext(CURL*, void* context, void*) {
  SSL_CTX_set_info_callback(static_cast<SSL_CTX*>(context), &OnTlsEvent);
  return CURLE_OK;
}

class CurlConnection final : public RemoteConnection {
 public:
  CurlConnection(CURLM* multi, const RemoteRequest& request, RemoteReceiver& receiver)
      : _multi(multi), _receiver(receiver) {
    for (const std::string& line : request.headerLines) _headers = curl_slist_append(_headers, line.c_str());
    if (request.form) Set(CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    Set(CURLOPT_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort must not wait for a name look-up
    Set(CURLOPT_LOW_SPEED_LIMIT, request.leastRate);
    Set(CURLOPT_LOW_SPEED_TIME, request.rateWindow);
    Set(CURLOPT_CONNECTTIMEOUT, request.rateWindow);  // the least rate is not watched before the connection stands
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_ERRORBUFFER, _detail);
    Set(CURLOPT_SSL_CTX_FUNCTION, &OnTlsContext);
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA}) Set(option, this);
    curl_multi_add_handle(_multi, _easy);
  }

  CurlConnection(const CurlConnection&) = delete;
  CurlConnection& operator=(const CurlConnection&) = delete;

  ~CurlConnection() override {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  // Drops this, through the receiver.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    const RemoteEnd end = result == CURLE_OK && IsUnannounced() ? RemoteEnd::CLOSED_UNANNOUNCED
                          : result == CURLE_OK                  ? RemoteEnd::WHOLE
                          : result == CURLE_PARTIAL_FILE        ? RemoteEnd::CUT_SHORT
                          : result == CURLE_OPERATION_TIMEDOUT  ? RemoteEnd::TOO_SLOW
                                                                : RemoteEnd::FAILED;
    _receiver.Finish(end, ProblemWith(result), static_cast<int>(status));
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

  // libcurl holds each line of a head whole before it passes it on, and gives up on one longer than it can hold,
  // saying only that it ran out of memory.
  std::string ProblemWith(CURLcode result) const {
    if (result == CURLE_OUT_OF_MEMORY && _isInHead) {
      return "A line of the reply's head is longer than " + std::to_string(CURL_MAX_HTTP_HEADER) + " bytes";
    }
    return _detail[0] ? _detail : curl_easy_strerror(result);
  }

  // Over HTTP/2 and later every body ends where its stream does, whatever the connection does.
  bool IsUnannounced() const {
    const long version = Info(CURLINFO_HTTP_VERSION);
    const bool isFirstVersion = version == CURL_HTTP_VERSION_1_0 || version == CURL_HTTP_VERSION_1_1;
    return isFirstVersion && _tlsEnd && !_tlsEnd->isAnnounced;
  }

  // None for a connection that is not encrypted. Any other back end than OpenSSL says nothing of how its connection
  // closed, and then no close counts as announced.
  std::shared_ptr<TlsEnd> TlsEndOfConnection() const {
    const curl_tlssessioninfo* tls = nullptr;
    if (curl_easy_getinfo(_easy, CURLINFO_TLS_SSL_PTR, &tls) != CURLE_OK || !tls || !tls->internals) return nullptr;
    if (tls->backend != CURLSSLBACKEND_OPENSSL) return std::make_shared<TlsEnd>();
    auto* session = static_cast<SSL*>(tls->internals);
    auto* held = static_cast<std::shared_ptr<TlsEnd>*>(SSL_get_ex_data(session, TlsEndIndex()));
    if (!held) {
      held = new std::shared_ptr<TlsEnd>(std::make_shared<TlsEnd>());
      SSL_set_ex_data(session, TlsEndIndex(), held);
    }
    return *held;
  }

  long Info(CURLINFO info) const {
    long value = 0;
    curl_easy_getinfo(_easy, info, &value);
    return value;
  }

  // After a head has ended, libcurl takes up another response only after an interim one, or to follow a redirect.
  // Any other line is the trailer of a chunked body, which libcurl passes on as it does the head, although one of its
  // lines may look like a status line.
  bool IsAnotherResponse(std::string_view line) const {
    const bool wasInterim = _endedHead.status >= 100 && _endedHead.status < 200;
    return line.starts_with("HTTP/") && (wasInterim || Info(CURLINFO_REDIRECT_COUNT) > _endedHead.redirects);
  }

  static size_t OnBody(char* data, size_t, size_t count, void* connection) {
    return static_cast<CurlConnection*>(connection)->_receiver.TakeBody({data, count}) ? count : 0;
  }

  static size_t OnHeader(char* data, size_t, size_t count, void* connection) {
    auto& self = *static_cast<CurlConnection*>(connection);
    const std::string_view line(data, count);
    if (!self._isInHead && self.IsAnotherResponse(line)) self._isInHead = self._isAtStatusLine = true;
    if (!self._isInHead) return self._receiver.TakeTrailerLine(line) ? count : 0;
    if (std::exchange(self._isAtStatusLine, false)) self._tlsEnd = self.TlsEndOfConnection();
    if (line == "\r\n" || line == "\n") {
      self._isInHead = false;
      self._endedHead = {self.Info(CURLINFO_RESPONSE_CODE), self.Info(CURLINFO_REDIRECT_COUNT)};
    }
    return self._receiver.TakeHeaderLine(line) ? count : 0;
  }

  CURLM* _multi;
  RemoteReceiver& _receiver;
  bool _isInHead = true;  // of the response that is arriving
  bool _isAtStatusLine = true;
  std::shared_ptr<TlsEnd> _tlsEnd;  // of the connection of the response that is arriving
  struct {
    long status = 0;
    long redirects = 0;  // followed by then
  } _endedHead;          // the last response whose head has ended
  char _detail[CURL_ERROR_SIZE] = "";
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
};

class CurlClient final : public RemoteClient {
 public:
  CurlClient() = default;
  CurlClient(const CurlClient&) = delete;
  CurlClient& operator=(const CurlClient&) = delete;
  ~CurlClient() override { curl_multi_cleanup(_multi); }

  std::unique_ptr<RemoteConnection> Open(const RemoteRequest& request, RemoteReceiver& receiver) override {
    return std::make_unique<CurlConnection>(_multi, request, receiver);
  }

  // A receiver may drop its connection while it is told, so each message is read whole first.
  void Advance() override {
    int running = 0;
    curl_multi_perform(_multi, &running);
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
      CurlConnection* connection = nullptr;
      const CURLcode result = message->data.result;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
      connection->Finish(result);
    }
  }

 private:
  CURLM* _multi = curl_multi_init();
};

}  // namespace

extern "C" RemoteClient* MakeRemoteClient() { return new CurlClient(); }
