#include "support/loopback_server.h"

#include <httplib.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
  void Answer(const httplib::Request& incoming, httplib::Response& response) {
    const Request request{incoming.method,
                          incoming.path,
                          {incoming.params.begin(), incoming.params.end()},
                          {incoming.headers.begin(), incoming.headers.end()}};
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (requests.size() > KEPT_REQUESTS) requests.pop_front();
    // Copied, so that the handler runs without the lock and may call the server's own methods. An
    // unknown path yields an empty function, and so a 404.
    const auto handler = handlers[request.path];
    lock.unlock();

    const Reply reply = handler ? handler(request) : Reply{.status = 404};
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.body.empty()) return;
    if (reply.statesLength) {
      // The body is sent after Answer has returned, so the lambda keeps its own copy of the reply.
      response.set_content_provider(reply.body.size(), "text/plain",
                                    [=, this](size_t, size_t, httplib::DataSink& sink) { return Send(reply, sink); });
    } else {
      response.set_chunked_content_provider("text/plain",
                                            [=, this](size_t, httplib::DataSink& sink) { return Send(reply, sink); });
    }
  }

  bool Send(const Reply& reply, httplib::DataSink& sink) {
    // Rounded up: 5 bytes go as 3 and 2, and a single byte goes whole in the first half, with
    // nothing left for the second.
    const size_t half = (reply.body.size() + 1) / 2;
    sink.write(reply.body.data(), half);
    // False makes httplib drop the connection, so the client misses the rest of the stated length
    // or the closing chunk.
    if (reply.ending == Reply::Ending::CUT_SHORT) return false;
    if (reply.ending == Reply::Ending::STALLED) isReleased.wait(false);
    if (half < reply.body.size()) sink.write(reply.body.data() + half, reply.body.size() - half);
    if (!reply.statesLength) sink.done();
    return true;
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> isReleased = false;
  std::mutex mutex;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::deque<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    _state->Answer(request, response);
  };
  _state->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so that the port the system picked is known to Url by
  // the time the constructor returns.
  _state->port = _state->server.bind_to_any_port("127.0.0.1");
  _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
  while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Has to come first: a stalled reply would otherwise keep its server thread waiting, and the
  // join would never return.
  Release();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(_state->mutex);
  _state->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
  Handle(path, [reply](const Request&) { return reply; });
}

void LoopbackServer::Release() {
  _state->isReleased = true;
  _state->isReleased.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return {_state->requests.begin(), _state->requests.end()};
}
