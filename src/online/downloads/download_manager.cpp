#include "online/downloads/download_manager.h"

#include <algorithm>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/net/transfer.h"
#include "platform/render/texture.h"
#include "platform/text/format.h"

DownloadManager::DownloadItem::DownloadItem(int id, std::string url, DResultCallback onResult,
                                            DProgressCallback onProgress, bool isStarting)
    : _id(id), _url(std::move(url)), _onResult(std::move(onResult)), _onProgress(std::move(onProgress)) {
  if (isStarting) Start();
}

void DownloadManager::DownloadItem::Start() { _transfer = Transfer::Start({_url}); }

std::optional<std::string> DownloadManager::DownloadItem::_pText() const {
  return _transfer ? std::optional(_transfer->BodyText()) : std::nullopt;
}

std::shared_ptr<Texture> DownloadManager::DownloadItem::_pTexture() const try {
  return _transfer ? Texture::Decode(_transfer->Bytes()) : nullptr;
} catch (const Error&) {
  return nullptr;
}

float DownloadManager::DownloadItem::_pProgress() const { return _transfer ? _transfer->Progress() : 0; }

int DownloadManager::BeginDownload(std::string url, DResultCallback onResult, DProgressCallback onProgress) {
  return Add(std::move(url), std::move(onResult), std::move(onProgress), _isAllowAsync);
}

int DownloadManager::QueueDownload(std::string url, DResultCallback onResult, DProgressCallback onProgress) {
  return Add(std::move(url), std::move(onResult), std::move(onProgress), false);
}

int DownloadManager::Add(std::string url, DResultCallback onResult, DProgressCallback onProgress, bool isStarting) {
  const int id = _newDownloadId();
  _downloads.push_back(
      std::make_shared<DownloadItem>(id, std::move(url), std::move(onResult), std::move(onProgress), isStarting));
  return id;
}

void DownloadManager::EndDownload(std::shared_ptr<DownloadItem> item) {
  if (!item || item->_pIsEnded()) return;
  const ScopeExit end([&] { item->Cancel(); });
  // Taken out first, since the callback may cancel this very download.
  if (const DResultCallback onResult = std::exchange(item->_onResult, nullptr)) onResult(*item);
}

std::shared_ptr<DownloadManager::DownloadItem> DownloadManager::FindDownload(int id) const {
  const auto found = std::ranges::find(_downloads, id, &DownloadItem::_id);
  return found == _downloads.end() ? nullptr : *found;
}

void DownloadManager::Update() {
  StartNextIfIdle();
  for (size_t i = 0; i < _downloads.size(); ++i) Poll(_downloads[i]);
  std::erase_if(_downloads, [](const auto& item) { return item->_pIsEnded(); });
}

void DownloadManager::StartNextIfIdle() {
  if (std::ranges::any_of(_downloads, &DownloadItem::_pIsActive)) return;
  const auto next = std::ranges::find_if(_downloads, &DownloadItem::_pIsQueued);
  if (next != _downloads.end()) (*next)->Start();
}

void DownloadManager::Poll(std::shared_ptr<DownloadItem> item) {
  if (item->_onProgress) item->_onProgress(*item);
  if (!item->_pIsActive() || !item->_transfer->IsDone()) return;

  if (const std::optional<std::string>& problem = item->_transfer->Problem()) {
    Log::Error("[DownloadManager] Error: " + *problem);
  } else {
    Log::Message(Format("[DownloadManager] Download size: {}B", item->_transfer->Bytes().size()));
  }
  EndDownload(std::move(item));
}
