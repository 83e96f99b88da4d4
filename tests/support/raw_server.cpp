#include "support/raw_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string_view>
#include <thread>

struct RawServer::State {
  void Serve() {
    while (!isStopping) {
      pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      ReadHead(connection);
      bool isOpen = Send(connection, reply);
      while (isOpen && !repeated.empty() && !isStopping) isOpen = Send(connection, repeated);
      close(connection);
    }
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

  // Up to the blank line, so that closing the connection does not discard the reply.
  static void ReadHead(int connection) {
    std::string head;
    char letter;
    while (!head.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1) head += letter;
  }

  std::string reply;
  std::string repeated;
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::atomic<bool> isStopping = false;
  std::thread thread;
};

RawServer::RawServer(std::string reply, std::string repeated) : _state(std::make_unique<State>()) {
  _state->reply = std::move(reply);
  _state->repeated = std::move(repeated);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(_state->listener, reinterpret_cast<sockaddr*>(&address), length);
  listen(_state->listener, 8);
  getsockname(_state->listener, reinterpret_cast<sockaddr*>(&address), &length);
  _state->port = ntohs(address.sin_port);
  _state->thread = std::thread([this] { _state->Serve(); });
}

RawServer::~RawServer() {
  _state->isStopping = true;
  _state->thread.join();
  close(_state->listener);
}

std::string RawServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}
