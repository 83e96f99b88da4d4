// The libcurl back end of the remote transfers, built as a module of its own.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/net/remote_client.h"

namespace {

constexpr const char* REMOTE_PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

class CurlConnection final : public RemoteConnection {
 public:
  CurlConnection(CURLM* multi, const RemoteRequest& request, RemoteReceiver& receiver) : _multi(multi) {
    for (const std::string& line : request.headerLines) _headers = curl_slist_append(_headers, line.c_str());
    if (request.form) Set(CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    Set(CURLOPT_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort must not wait for a name look-up
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA}) Set(option, &receiver);
    curl_multi_add_handle(_multi, _easy);
  }

  CurlConnection(const CurlConnection&) = delete;
  CurlConnection& operator=(const CurlConnection&) = delete;

  ~CurlConnection() override {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

  static size_t OnBody(char* data, size_t, size_t count, void* receiver) {
    return static_cast<RemoteReceiver*>(receiver)->TakeBody({data, count}) ? count : 0;
  }

  static size_t OnHeader(char* data, size_t, size_t count, void* receiver) {
    return static_cast<RemoteReceiver*>(receiver)->TakeHeaderLine({data, count}) ? count : 0;
  }

  CURLM* _multi;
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
      RemoteReceiver* receiver = nullptr;
      long status = 0;
      const CURLcode result = message->data.result;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &receiver);
      curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      receiver->Finish(result == CURLE_OK ? std::nullopt : std::optional<std::string>(curl_easy_strerror(result)),
                       static_cast<int>(status));
    }
  }

 private:
  CURLM* _multi = curl_multi_init();
};

}  // namespace

extern "C" RemoteClient* MakeRemoteClient() { return new CurlClient(); }
