#include "core/data/text_loader_behaviour.h"

#include <chrono>
#include <thread>

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/net/transfer.h"

namespace {

constexpr std::chrono::seconds BLOCKING_TIMEOUT{45};
constexpr std::chrono::milliseconds POLL_INTERVAL{1};

std::optional<std::string> FetchBlocking(const std::string& location) {
  const auto transfer = Transfer::Start({location});
  const auto deadline = std::chrono::steady_clock::now() + BLOCKING_TIMEOUT;
  while (std::chrono::steady_clock::now() <= deadline) {
    Transfer::AdvanceAll();
    if (transfer->IsDone()) return transfer->BodyText();
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
  Log::Error("Synchronous Text Load Timeout! -> " + location);
  return std::nullopt;
}

}  // namespace

void TextLoaderBehaviour::LoadText(const std::string& location, OnTextLoadComplete callback, Args args) {
  if (location.empty() || !callback) return;
  if (_loading.IsRunning()) {
    Log::Error(Format("Cannot load '{}' as still loading '{}'", location, _location), this);
  } else if (Application::IsPlaying()) {
    _location = location;
    _loading = StartRoutine(LoadTextCoroutine(std::move(callback), std::move(args)));
  } else if (const auto text = FetchBlocking(location)) {
    callback(*text, args);
  }
}

Routine TextLoaderBehaviour::LoadTextCoroutine(OnTextLoadComplete callback, Args args) {
  const auto transfer = Transfer::Start({_location});
  co_await transfer;
  _loading = {};
  callback(transfer->BodyText(), args);
}
