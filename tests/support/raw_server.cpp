#include "support/raw_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

struct RawServer::State {
  struct Connection {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> hasEnded;
  };

  void Listen() {
    while (!isStopping) {
      JoinEnded();
      if (!Wait(listener)) continue;
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      ++served;
      ++serving;
      auto hasEnded = std::make_shared<std::atomic<bool>>(false);
      connections.push_back({std::thread([this, connection, hasEnded] {
                               Serve(connection);
                               --serving;
                               *hasEnded = true;
                             }),
                             hasEnded});
    }
    for (Connection& connection : connections) connection.thread.join();
  }

  // A server that answers for hours, as a fuzzer's does, must not keep a thread for every connection that it had.
  void JoinEnded() {
    std::erase_if(connections, [](Connection& connection) {
      if (!*connection.hasEnded) return false;
      connection.thread.join();
      return true;
    });
  }

  void Serve(int connection) {
    bool isOpen = ReadHead(connection) && Send(connection, Reply());
    while (isOpen && !repeated.empty() && Pause()) isOpen = Send(connection, repeated);
    close(connection);
  }

  std::string Reply() {
    const std::lock_guard lock(mutex);
    return reply;
  }

  // For something to read, briefly, so that the server can stop.
  bool Wait(int socket) const {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, static_cast<int>(STEP.count())) > 0 && !isStopping;
  }

  // False when the server stops meanwhile.
  bool Pause() {
    for (auto end = std::chrono::steady_clock::now() + pause; std::chrono::steady_clock::now() < end && !isStopping;) {
      std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(end - std::chrono::steady_clock::now(), STEP));
    }
    return !isStopping;
  }

  // False once the other side has gone.
  static bool Send(int connection, std::string_view bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
      const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return false;
      sent += count;
    }
    return true;
  }

  // Up to the blank line, so that closing the connection does not discard the reply. False when it never came.
  bool ReadHead(int connection) const {
    std::string head;
    char letter;
    while (!head.ends_with("\r\n\r\n")) {
      if (isStopping) return false;
      if (!Wait(connection)) continue;
      if (recv(connection, &letter, 1, 0) != 1) return false;
      head += letter;
    }
    return true;
  }

  static constexpr std::chrono::milliseconds STEP{20};

  std::mutex mutex;
  std::string reply;  // behind the mutex
  std::string repeated;
  std::chrono::milliseconds pause{};
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::atomic<bool> isStopping = false;
  std::atomic<int> served = 0;
  std::atomic<int> serving = 0;
  std::vector<Connection> connections;
  std::thread thread;
};

RawServer::RawServer(std::string reply, std::string repeated, std::chrono::milliseconds pause)
    : _state(std::make_unique<State>()) {
  _state->reply = std::move(reply);
  _state->repeated = std::move(repeated);
  _state->pause = pause;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(_state->listener, reinterpret_cast<sockaddr*>(&address), length);
  listen(_state->listener, 8);
  getsockname(_state->listener, reinterpret_cast<sockaddr*>(&address), &length);
  _state->port = ntohs(address.sin_port);
  _state->thread = std::thread([this] { _state->Listen(); });
}

RawServer::~RawServer() {
  _state->isStopping = true;
  _state->thread.join();
  close(_state->listener);
}

void RawServer::Answer(std::string reply) {
  const std::lock_guard lock(_state->mutex);
  _state->reply = std::move(reply);
}

int RawServer::Served() const { return _state->served; }
int RawServer::Serving() const { return _state->serving; }

std::string RawServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}
