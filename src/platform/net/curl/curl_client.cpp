// The libcurl back end of the remote transfers, built as a module of its own.

#include <arpa/inet.h>
#include <curl/curl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/net/rate_watch.h"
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

using Clock = std::chrono::steady_clock;

// An address as libcurl writes it, and its port.
using End = std::pair<std::string, long>;

End EndOf(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    return {text, ntohs(v4->sin_port)};
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    return {text, ntohs(v6->sin6_port)};
  }
  return {};
}

// The local end and the remote one.
using Ends = std::pair<End, End>;

class CurlConnection;

// What a client's connections share: the connections that are open, and the sockets that the client has opened and
// not yet closed, by their ends. libcurl tells no transfer which socket it reads while it reads, only the two ends of
// its connection, and one socket may serve one transfer after another. A socket's remote end is the address that it
// is opened for, and its local end is asked for once, after libcurl has connected it, so that finding the socket of a
// transfer costs the same however many are open.
class Shared {
 public:
  std::set<CurlConnection*> connections;

  void Opened(curl_socket_t socket, End remote) {
    _sockets[socket] = {{}, std::move(remote)};
    _unbound.push_back(socket);
  }

  void Closed(curl_socket_t socket) {
    const auto found = _sockets.find(socket);
    if (found == _sockets.end()) return;
    if (const auto bound = _byEnds.find(found->second); bound != _byEnds.end() && bound->second == socket) {
      _byEnds.erase(bound);
    }
    _sockets.erase(found);
    std::erase(_unbound, socket);
  }

  // The open socket with those ends, or CURL_SOCKET_BAD.
  curl_socket_t SocketWith(const Ends& ends) {
    BindOpened();
    const auto found = _byEnds.find(ends);
    return found == _byEnds.end() ? CURL_SOCKET_BAD : found->second;
  }

  // Whether the socket is still open with those ends, which a socket that was closed, and whose number the system
  // gave to another, is not.
  bool HasEnds(curl_socket_t socket, const Ends& ends) const {
    const auto found = _sockets.find(socket);
    return found != _sockets.end() && found->second == ends;
  }

 private:
  // libcurl connects a socket in the call that opens it, which gives it its local end.
  void BindOpened() {
    std::erase_if(_unbound, [&](curl_socket_t socket) {
      sockaddr_storage address{};
      socklen_t length = sizeof address;
      if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
      Ends& ends = _sockets.at(socket);
      ends.first = EndOf(reinterpret_cast<const sockaddr*>(&address));
      if (ends.first.second == 0) return false;  // not connecting yet
      _byEnds[ends] = socket;
      return true;
    });
  }

  std::unordered_map<curl_socket_t, Ends> _sockets;
  std::map<Ends, curl_socket_t> _byEnds;  // those whose local end is known
  std::vector<curl_socket_t> _unbound;    // not yet
};

curl_socket_t OpenSocket(void* shared, curlsocktype, curl_sockaddr* address) {
  const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (opened != CURL_SOCKET_BAD) static_cast<Shared*>(shared)->Opened(opened, EndOf(&address->addr));
  return opened;
}

int CloseSocket(void* shared, curl_socket_t socket) {
  static_cast<Shared*>(shared)->Closed(socket);
  return close(socket);
}

// Every byte that a socket has taken in since it connected, as it arrived, before anything has read it.
std::optional<uint64_t> ArrivedOn(curl_socket_t socket) {
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
      length < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
    return std::nullopt;
  }
  return info.tcpi_bytes_received;
}

class CurlConnection final : public RemoteConnection {
 public:
  CurlConnection(CURLM* multi, Shared& shared, const RemoteRequest& request, RemoteReceiver& receiver)
      : _multi(multi), _shared(shared), _receiver(receiver), _rate(request.leastRate, request.rateWindow) {
    for (const std::string& line : request.headerLines) _headers = curl_slist_append(_headers, line.c_str());
    if (request.form) Set(CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    Set(CURLOPT_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, REMOTE_PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Set(CURLOPT_QUICK_EXIT, 1L);                      // an abort must not wait for a name look-up
    Set(CURLOPT_CONNECTTIMEOUT, request.rateWindow);  // where no byte can come
    // The least rate is watched here, not by libcurl, which counts only the body: a head comes to it a line at a time,
    // and a long line at a good rate would look like silence.
    Set(CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    Set(CURLOPT_CLOSESOCKETFUNCTION, &CloseSocket);
    for (const CURLoption option : {CURLOPT_OPENSOCKETDATA, CURLOPT_CLOSESOCKETDATA}) Set(option, &_shared);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_ERRORBUFFER, _detail);
    Set(CURLOPT_SSL_CTX_FUNCTION, &OnTlsContext);
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA}) Set(option, this);
    curl_multi_add_handle(_multi, _easy);
    _shared.connections.insert(this);
  }

  CurlConnection(const CurlConnection&) = delete;
  CurlConnection& operator=(const CurlConnection&) = delete;

  ~CurlConnection() override {
    _shared.connections.erase(this);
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

  // Once a frame, after libcurl has read what came. Tells the receiver of the bytes that arrived, and finishes a
  // transfer that has fallen below the least rate, which drops this.
  void Watch(Clock::time_point now) {
    CountArrived();
    curl_off_t sent = 0;  // of a form, which moves too
    curl_easy_getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    if (_rate.IsTooSlow(now, _arrived + static_cast<uint64_t>(std::max<curl_off_t>(sent, 0)))) {
      _receiver.Finish(RemoteEnd::TOO_SLOW, {}, static_cast<int>(Info(CURLINFO_RESPONSE_CODE)));
    }
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

  // libcurl holds each line of a head whole before it passes it on, and gives up on one longer than it can hold,
  // saying only that it ran out of memory. It holds a line of a trailer the same way, in far less room, and says the
  // same of the chunks, whose parser reads the trailer. A line that starts with white space right after the status
  // line, which would continue a field where there is none, it refuses before passing it on, saying only that it was
  // given a bad argument.
  std::string ProblemWith(CURLcode result) const {
    if (result == CURLE_OUT_OF_MEMORY && _isInHead) {
      return "A line of the reply's head is longer than " + std::to_string(CURL_MAX_HTTP_HEADER) + " bytes";
    }
    if (result == CURLE_BAD_FUNCTION_ARGUMENT && _isInHead && !_isAtStatusLine && !_hasField) {
      return std::string(WHITE_SPACE_BEFORE_FIRST_FIELD);
    }
    if (result == CURLE_RECV_ERROR && !_isInHead && std::string_view(_detail) == "Out of memory in chunked-encoding") {
      return "A line of the reply's trailer is longer than the back end can hold";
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

  std::string Text(CURLINFO info) const {
    const char* value = nullptr;
    curl_easy_getinfo(_easy, info, &value);
    return value ? value : "";
  }

  // After a head has ended, libcurl takes up another response only after an interim one, or to follow a redirect.
  // Any other line is the trailer of a chunked body, which libcurl passes on as it does the head, although one of its
  // lines may look like a status line.
  bool IsAnotherResponse(std::string_view line) const {
    const bool wasInterim = _endedHead.status >= 100 && _endedHead.status < 200;
    return line.starts_with("HTTP/") && (wasInterim || Info(CURLINFO_REDIRECT_COUNT) > _endedHead.redirects);
  }

  // The ends of the connection that the transfer reads now, which changes with a redirect to another server, or none
  // before it is connected.
  std::optional<Ends> EndsInUse() const {
    const long localPort = Info(CURLINFO_LOCAL_PORT);
    if (localPort == 0) return std::nullopt;
    return Ends{{Text(CURLINFO_LOCAL_IP), localPort}, {Text(CURLINFO_PRIMARY_IP), Info(CURLINFO_PRIMARY_PORT)}};
  }

  // The socket with those ends, looked up only when they change.
  curl_socket_t SocketInUse(const Ends& ends) const {
    if (_shared.HasEnds(_socket.handle, ends)) return _socket.handle;
    return _shared.SocketWith(ends);
  }

  // The bytes that came for this transfer: what its sockets took in while it read them, which counts a line of a head
  // as it arrives, or, where the system cannot tell, what was handed on. Both only grow. Over HTTP/2 one connection
  // may carry several transfers at once, and each then counts what came for all of them.
  void CountArrived() {
    const std::optional<Ends> ends = EndsInUse();
    const curl_socket_t socket = ends ? SocketInUse(*ends) : CURL_SOCKET_BAD;
    const std::optional<uint64_t> taken = socket == CURL_SOCKET_BAD ? std::nullopt : ArrivedOn(socket);
    if (taken) {
      // A socket first seen, or reused by the system for another connection, counts from here: what came before was
      // for a transfer before this one.
      const bool isNew = socket != _socket.handle || *ends != _socket.ends || *taken < _socket.taken;
      if (isNew) {
        _socket = {socket, *ends, *taken};
      } else {
        _onSockets += *taken - std::exchange(_socket.taken, *taken);
      }
    }
    const uint64_t arrived = std::max(_onSockets, _handedOn);
    if (arrived > _arrived) _receiver.CountArrived(_arrived = arrived);
  }

  static size_t OnBody(char* data, size_t, size_t count, void* connection) {
    auto& self = *static_cast<CurlConnection*>(connection);
    self._handedOn += count;
    return self._receiver.TakeBody({data, count}) ? count : 0;
  }

  static size_t OnHeader(char* data, size_t, size_t count, void* connection) {
    auto& self = *static_cast<CurlConnection*>(connection);
    self._handedOn += count;
    const std::string_view line(data, count);
    if (!self._isInHead && self.IsAnotherResponse(line)) self._isInHead = self._isAtStatusLine = true;
    if (!self._isInHead) return self._receiver.TakeTrailerLine(line) ? count : 0;
    if (std::exchange(self._isAtStatusLine, false)) {
      self._tlsEnd = self.TlsEndOfConnection();
      self._hasField = false;
    } else {
      self._hasField = true;
    }
    if (line == "\r\n" || line == "\n") {
      self._isInHead = false;
      self._endedHead = {self.Info(CURLINFO_RESPONSE_CODE), self.Info(CURLINFO_REDIRECT_COUNT)};
    }
    return self._receiver.TakeHeaderLine(line) ? count : 0;
  }

  CURLM* _multi;
  Shared& _shared;  // with the client's other connections
  RemoteReceiver& _receiver;
  RateWatch _rate;
  struct {
    curl_socket_t handle = CURL_SOCKET_BAD;
    Ends ends;
    uint64_t taken = 0;     // by it, when last seen
  } _socket;                // the one last seen in use
  uint64_t _onSockets = 0;  // bytes that its sockets took in while it used them
  uint64_t _handedOn = 0;   // bytes of heads, trailers and bodies that libcurl has handed on
  uint64_t _arrived = 0;    // as the receiver was told
  bool _isInHead = true;    // of the response that is arriving
  bool _isAtStatusLine = true;
  bool _hasField = false;           // the response that is arriving has passed a line after its status line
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
    return std::make_unique<CurlConnection>(_multi, _shared, request, receiver);
  }

  // A receiver may drop its connection while it is told, so each message is read whole first, and the connections are
  // listed before any is watched.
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
    const Clock::time_point now = Clock::now();
    for (CurlConnection* connection : std::vector(_shared.connections.begin(), _shared.connections.end())) {
      if (_shared.connections.contains(connection)) connection->Watch(now);
    }
  }

 private:
  Shared _shared;  // which the handle's clean-up still uses, as it closes the sockets
  CURLM* _multi = curl_multi_init();
};

}  // namespace

extern "C" RemoteClient* MakeRemoteClient() { return new CurlClient(); }
