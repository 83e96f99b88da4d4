/*
 * One thread polls the listening socket and hands each accepted connection to a thread of its own,
 * which reads the request, sends a copy of the reply in pieces, goes on with the repeated bytes
 * and closes. Waits for input and pauses are cut into short slices so that each thread soon
 * notices `isStopping`. The destructor sets that flag and joins the listening thread, which first
 * joins the connection threads, so the shared state outlives them all.
 */
#include "support/raw_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

struct RawServer::State {
  struct Connection {
    std::thread thread;
    // Shared with the thread's lambda, since the entry itself moves when the vector grows or is
    // pruned.
    std::shared_ptr<std::atomic<bool>> hasEnded;
  };

  void Listen() {
    while (!isStopping) {
      JoinEnded();
      // False after a slice without a caller too, so ended threads are also joined while nobody
      // connects.
      if (!Wait(listener)) continue;
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      ++served;
      ++serving;
      auto hasEnded = std::make_shared<std::atomic<bool>>(false);
      connections.push_back({std::thread([this, connection, hasEnded] {
                               Serve(connection);
                               // Before `hasEnded`, so that a joined connection is no longer
                               // counted as being served.
                               --serving;
                               *hasEnded = true;
                             }),
                             hasEnded});
    }
    // Only the listening thread touches `connections`, which is why the list needs no lock.
    for (Connection& connection : connections) connection.thread.join();
  }

  // A server that answers for hours, as a fuzzer's does, must not keep a thread for every connection that it had.
  void JoinEnded() {
    std::erase_if(connections, [](Connection& connection) {
      if (!*connection.hasEnded) return false;
      // The flag is the thread's last act, so this hardly waits. Erasing an entry whose thread is
      // not joined would terminate the program.
      connection.thread.join();
      return true;
    });
  }

  void Serve(int connection) {
    bool isOpen = ReadRequest(connection);
    // Copied once the request is in: an Answer given while it was still arriving counts, a later
    // one leaves this reply alone.
    const auto [bytes, ending, pace] = Reply();
    // Ten bytes at a pace of 4 go out as 4, 4 and 2, with a pause before the second and third. The
    // default pace takes everything in the first piece, and adding it to 0 ends the loop.
    for (size_t sent = 0; isOpen && sent < bytes.size(); sent += pace.bytes) {
      isOpen = (sent == 0 || Pause(pace.pause)) && Send(connection, std::string_view(bytes).substr(sent, pace.bytes));
    }
    while (isOpen && !repeated.empty() && Pause(pause)) isOpen = Send(connection, repeated);
    // Without lingering, closing drops what is unsent and resets the connection, where it would otherwise end it.
    if (ending == Ending::RESET) {
      const linger none{.l_onoff = 1, .l_linger = 0};
      setsockopt(connection, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    }
    close(connection);
  }

  struct Pacing {
    size_t bytes = std::string::npos;
    std::chrono::milliseconds pause{};
  };

  std::tuple<std::string, Ending, Pacing> Reply() {
    // Held just for the copy, so a slow reply doesn't block Answer or Pace.
    const std::lock_guard lock(mutex);
    return {reply, ending, pace};
  }

  // For something to read, briefly, so that the server can stop.
  bool Wait(int socket) const {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    // False means either that the slice ran out or that the server is stopping, so a caller who
    // must know looks at `isStopping`. A hang-up also wakes the poll, and the read after it then
    // fails.
    return poll(&waiting, 1, static_cast<int>(STEP.count())) > 0 && !isStopping;
  }

  // False when the server stops meanwhile.
  bool Pause(std::chrono::milliseconds length) const {
    for (auto end = std::chrono::steady_clock::now() + length; std::chrono::steady_clock::now() < end && !isStopping;) {
      // A pause of 50 ms sleeps about 20, 20 and 10. Should the end pass between the check and
      // this line, the negative length returns at once.
      std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(end - std::chrono::steady_clock::now(), STEP));
    }
    return !isStopping;
  }

  // False once the other side has gone.
  static bool Send(int connection, std::string_view bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
      // It may take just a part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a
      // closed connection would raise SIGPIPE and end the whole test program.
      const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return false;
      sent += count;
    }
    return true;
  }

  // Up to the blank line, and the form that follows it, so that closing the connection neither discards the reply
  // nor resets the connection, as closing one with unread bytes does. False when it never came.
  bool ReadRequest(int connection) const {
    std::string head;
    // Reading by single bytes stops exactly behind the blank line, so `head` swallows nothing of
    // the form.
    while (!head.ends_with("\r\n\r\n")) {
      if (!Read(connection, head)) return false;
    }
    std::string form;
    for (const size_t length = FormLength(head); form.size() < length;) {
      if (!Read(connection, form)) return false;
    }
    return true;
  }

  // One byte more.
  bool Read(int connection, std::string& bytes) const {
    char letter;
    while (!Wait(connection)) {
      if (isStopping) return false;
    }
    // Gives 0 when the other side has closed and -1 on an error; both end the request.
    if (recv(connection, &letter, 1, 0) != 1) return false;
    bytes += letter;
    return true;
  }

  static size_t FormLength(std::string head) {
    // Field names may come in any case, so the search runs on a lowered copy. The letter is
    // unsigned because tolower is undefined for negative values.
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const size_t field = head.find("\r\ncontent-length:");
    // 17 is the length of the searched text, line break included, and strtoull skips the space:
    // "Content-Length: 12" gives 12. Without the field there is no form to wait for.
    return field == std::string::npos ? 0 : std::strtoull(head.c_str() + field + 17, nullptr, 10);
  }

  static constexpr std::chrono::milliseconds STEP{20};

  std::mutex mutex;
  std::string reply;  // behind the mutex, as are its ending and its pace
  Ending ending = Ending::CLOSED;
  Pacing pace;
  // This and `pause` are set before the thread starts and stay as they are, so they are read
  // without the mutex.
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
  // The port is still 0 here, which lets the system pick a free one; getsockname then tells which.
  bind(_state->listener, reinterpret_cast<sockaddr*>(&address), length);
  listen(_state->listener, 8);
  getsockname(_state->listener, reinterpret_cast<sockaddr*>(&address), &length);
  _state->port = ntohs(address.sin_port);
  // Last, because the thread reads the fields and the listening socket set up above.
  _state->thread = std::thread([this] { _state->Listen(); });
}

RawServer::~RawServer() {
  _state->isStopping = true;
  _state->thread.join();
  // After the join, as the thread polls this socket until it ends.
  close(_state->listener);
}

void RawServer::Answer(std::string reply, Ending ending) {
  const std::lock_guard lock(_state->mutex);
  _state->reply = std::move(reply);
  _state->ending = ending;
}

void RawServer::Pace(size_t bytes, std::chrono::milliseconds pause) {
  const std::lock_guard lock(_state->mutex);
  // A piece of 0 bytes would keep the loop in Serve from ever advancing.
  _state->pace = {std::max<size_t>(bytes, 1), pause};
}

int RawServer::Served() const { return _state->served; }
int RawServer::Serving() const { return _state->serving; }

std::string RawServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}
