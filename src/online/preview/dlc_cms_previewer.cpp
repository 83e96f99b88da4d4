/*
 * Downloads a file and turns it into objects for the viewer. downloadAndDisplay clears the last
 * preview and starts a transfer, which Tick polls. When it is done, the extension in the address
 * decides how to read the bytes, and if that gives nothing the formats are tried one after
 * another. Each way of reading ends in AddIfPopulated, which fills newObjects; Tick names these
 * and hands them to the viewer. OnGUI shows the progress meanwhile, and any error afterwards.
 */
#include "online/preview/dlc_cms_previewer.h"

#include <filesystem>

#include "online/downloads/download_cache.h"
#include "online/preview/preview_gui.h"
#include "online/tracking/page_script.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/content/content_bundle.h"
#include "platform/content/resources.h"
#include "platform/content/text_resource.h"
#include "platform/net/transfer.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/text/format.h"

namespace {

using enum PreviewType;
using Content = PreviewObject::Content;

// Compared exactly, dot and case included, so a download ending in ".PNG" finds nothing here and
// is left to hardCheckDownload.
constexpr std::pair<std::string_view, PreviewType> extensionToTypeIndex[] = {{".jpg", TEXTURE},
                                                                             {".jpeg", TEXTURE},
                                                                             {".gif", TEXTURE},
                                                                             {".png", TEXTURE},
                                                                             {".bmp", TEXTURE},
                                                                             {".ogg", AUDIO},
                                                                             {".wav", AUDIO},
                                                                             {".mp4", VIDEO},
                                                                             {".ogv", VIDEO},
                                                                             {".horlo3d", ASSET_BUNDLE},
                                                                             {".assetbundle", ASSET_BUNDLE},
                                                                             {".txt", TEXT},
                                                                             {".xml", TEXT},
                                                                             {".json", TEXT}};

std::optional<PreviewType> TypeByExtension(std::string_view name) {
  const std::string extension = DLCCMSPreviewer::getExtension(name);
  Log::Message(Format("Checking extension [{}]", extension));
  for (const auto& [known, type] : extensionToTypeIndex) {
    if (known == extension) return type;
  }
  return std::nullopt;
}

// Judges by what was loaded, not by its name. Empty content passes every test and gives no type,
// which parseObject turns into false.
std::optional<PreviewType> TypeByKind(const Content& object) {
  if (object.objectTemplate) return GAME_OBJECT;
  if (dynamic_cast<Texture*>(object.asset.get())) return TEXTURE;
  if (dynamic_cast<TextResource*>(object.asset.get())) return TEXT;
  if (dynamic_cast<AudioClip*>(object.asset.get())) return AUDIO;
  return std::nullopt;
}

// Nothing for any other type, and for bytes that are not of this one.
Content Decode(PreviewType type, const std::string& bytes) try {
  if (type == TEXTURE) return {Texture::Decode(bytes)};
  if (type == AUDIO) return {std::make_shared<AudioClip>(bytes)};
  // VIDEO ends up here, since no decoder is called for it.
  return {};
} catch (const Error&) {
  return {};
}

// The bundle must be mounted, because the resources are asked for by path. "models/a/b.x" is
// loaded as "a/b.x", with its extension; "templates/a/b.x" and "assets/a/b.x" as "a/b"; and
// "other/b.x" as "other/b", with its folder.
Content LoadFromMountedBundle(const std::string& path) {
  const std::string stem = std::filesystem::path(path).replace_extension();
  const size_t nameStart = path.find('/') + 1;
  if (path.starts_with("models/")) return {.objectTemplate = Resources::LoadTemplate(path.substr(nameStart))};
  if (path.starts_with("templates/")) return {.objectTemplate = Resources::LoadTemplate(stem.substr(nameStart))};
  return {Resources::Load<Asset>(path.starts_with("assets/") ? stem.substr(nameStart) : stem)};
}

}  // namespace

// "pic.png?v=2" gives ".png". Without a question mark the count passed to substr is far too large,
// and substr cuts it to the end of the text.
std::string DLCCMSPreviewer::getExtension(std::string_view text) {
  const size_t dot = text.rfind('.');
  return dot == std::string_view::npos ? "" : std::string(text.substr(dot, text.find('?', dot) - dot));
}

void DLCCMSPreviewer::OnFirstFrame() {
  viewerSkin = PreviewGui::NewSkin();
  PageScript::Evaluate("OnHorloPlayerLoaded();");
}

void DLCCMSPreviewer::downloadAndDisplay(const std::string& url) {
  // Also lets go of a transfer still running, so a second request replaces the first and the
  // earlier result is not shown.
  reset();
  download = Transfer::Start({url});
}

void DLCCMSPreviewer::reset() {
  download = nullptr;
  if (objectViewerScript) {
    objectViewerScript->clear();
    objectViewerScript->objectArray.clear();
  }
  newObjects.clear();
  errorMessage.clear();
  SetViewerShown(false);
}

void DLCCMSPreviewer::Tick() {
  if (!download || !download->IsDone()) return;
  // Taking the transfer out of the field makes sure it is handled once, and switches OnGUI from
  // progress to the error text.
  const std::shared_ptr<Transfer> transfer = std::exchange(download, nullptr);
  errorMessage = transfer->Problem().value_or("");
  // The formats are tried only when the extension led to nothing. On an early return the viewer
  // stays hidden, as reset left it.
  if (transfer->Problem() || (!checkAgainstExtensionList(*transfer) && !hardCheckDownload(*transfer))) return;

  // The viewer gets a copy of the list, so the names have to be in place before it is made.
  NameObjects(DownloadCache::FileNameOf(transfer->Url()));
  SetViewerShown(true);
  objectViewerScript->objectArray = newObjects;
  objectViewerScript->init();
}

void DLCCMSPreviewer::NameObjects(const std::string& fileName) {
  for (size_t i = 0; i < newObjects.size(); ++i) {
    PreviewObject& entry = newObjects[i];
    const std::string ownName = entry.previewObject.Name();
    // The first object, named "ship?2", becomes "[0]_ship"; one without a name takes that of the
    // file. The log line below counts from 1 instead.
    entry.name = Format("[{}]_{}", i, ownName.empty() ? fileName : ownName.substr(0, ownName.find('?')));
    Log::Message(Format("Object [{}] defined [{}] as type [{}]", i + 1, entry.name, entry.type));
  }
}

void DLCCMSPreviewer::SetViewerShown(bool isShown) {
  // The previewer's own camera and the viewer take turns: one is on while the other is off.
  if (const Handle<Camera> camera = GetComponent<Camera>()) camera->SetEnabled(!isShown);
  if (objectViewer) objectViewer->SetActive(isShown);
}

bool DLCCMSPreviewer::checkAgainstExtensionList(const Transfer& transfer) {
  const std::optional<PreviewType> type = TypeByExtension(transfer.Url());
  if (!type) return false;
  // A bundle that opens counts as read even if no object comes out of it, so the other formats are
  // not tried then.
  if (type == ASSET_BUNDLE) return parseAssetBundle(ContentBundle::FromBytes(transfer.Bytes()));
  if (type == TEXT) return parseText(transfer.BodyText());
  return AddIfPopulated({.previewObject = Decode(*type, transfer.Bytes()), .type = *type});
}

bool DLCCMSPreviewer::hardCheckDownload(const Transfer& transfer) {
  // Stops at the first reading that works. Text comes last because parseText does not check what
  // kind of bytes it is given, while the others turn down what is not theirs.
  return parseObject(Decode(AUDIO, transfer.Bytes())) || parseAssetBundle(ContentBundle::FromBytes(transfer.Bytes())) ||
         parseObject(Decode(TEXTURE, transfer.Bytes())) || parseText(transfer.BodyText());
}

bool DLCCMSPreviewer::parseAssetBundle(const std::shared_ptr<const ContentBundle>& bundle) {
  // Bytes that are no bundle leave the last one remembered, so its resources can still be
  // forgotten when the next real bundle arrives.
  if (!bundle) return false;
  // The next bundle is often a new version of the last, with the same names in it.
  if (const auto last = std::exchange(_lastBundle, bundle)) Resources::Forget(*last);
  Resources::Mount(bundle);
  // Runs on every way out, an exception included, so the bundle does not stay mounted after its
  // files have been loaded.
  const ScopeExit unmount([&] { Resources::Unmount(bundle); });
  for (const auto& [path, bytes] : bundle->Files()) {
    const Content object = LoadFromMountedBundle(path);
    // The kind is tried only when the name did not settle it, so an object is not added twice.
    if (object && !checkObjectAgainstExtensionList(object)) parseObject(object);
  }
  return true;
}

bool DLCCMSPreviewer::checkObjectAgainstExtensionList(const Content& object) {
  const std::optional<PreviewType> type = TypeByExtension(object.Name());
  // An extension in the name wins over the kind. Text is left out because a text entry made here
  // would lack its downloadedText; parseObject can still take the object by its class.
  return type && type != TEXT && AddIfPopulated({.previewObject = object, .type = *type});
}

bool DLCCMSPreviewer::parseObject(const Content& object) {
  const std::optional<PreviewType> type = TypeByKind(object);
  return type && AddIfPopulated({.previewObject = object, .type = *type});
}

bool DLCCMSPreviewer::parseText(std::string text) {
  return AddIfPopulated({.downloadedText = std::move(text), .type = TEXT});
}

// The one place where newObjects grows. False tells the caller to try another reading.
bool DLCCMSPreviewer::AddIfPopulated(PreviewObject entry) {
  if (!entry.isPopulated()) return false;
  newObjects.push_back(std::move(entry));
  return true;
}

void DLCCMSPreviewer::OnGUI() {
  Gui::SetSkin(viewerSkin);
  if (download) {
    // Cut to a whole number and padded to two digits: 0.0625 shows as "06%", and 0.5 as "50%".
    PreviewGui::ShowStatus(Format("{:02}%", static_cast<int>(download->Progress() * 100)));
  } else {
    PreviewGui::ShowError(errorMessage);
  }
  // Put back so that whatever is drawn next does not take on the viewer's skin.
  Gui::SetSkin(nullptr);
}
