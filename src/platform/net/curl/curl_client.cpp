// The libcurl back end of the remote transfers, built as a module of its own.

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/remote_client.h"

namespace {

constexpr const char* REMOTE_PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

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
    const RemoteEnd end = result == CURLE_OK                   ? RemoteEnd::WHOLE
                          : result == CURLE_PARTIAL_FILE       ? RemoteEnd::CUT_SHORT
                          : result == CURLE_OPERATION_TIMEDOUT ? RemoteEnd::TOO_SLOW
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
    if (!self._isInHead && self.IsAnotherResponse(line)) self._isInHead = true;
    if (!self._isInHead) return self._receiver.TakeTrailerLine(line) ? count : 0;
    if (line == "\r\n" || line == "\n") {
      self._isInHead = false;
      self._endedHead = {self.Info(CURLINFO_RESPONSE_CODE), self.Info(CURLINFO_REDIRECT_COUNT)};
    }
    return self._receiver.TakeHeaderLine(line) ? count : 0;
  }

  CURLM* _multi;
  RemoteReceiver& _receiver;
  bool _isInHead = true;  // of the response that is arriving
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
