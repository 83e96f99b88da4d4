/*
 * Holds the flags and texts that last for a run and the helpers that read them. Setters write to
 * one shared Settings; text getters go through SetOrLocalised, which prefers a set text and
 * otherwise asks the localisation. Muting also reaches the audio listener and the hooks, and
 * ParseEnum is the untyped half of the header's template.
 */
#include "core/data/global_defines.h"

#include "core/data/localisation/localisation_facade.h"
#include "core/services/core_hooks.h"
#include "core/services/facades.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/type_name.h"
#include "platform/host/host.h"
#include "platform/text/text.h"

namespace GameDefines::GlobalDefines {
namespace {

// INVALID_STRING marks a text as not set, which differs from nullopt: that is a set value meaning
// no text.
struct Settings {
  bool isMute = false;
  bool lowMemGameplay = false;
  std::optional<std::string> urlPrivacy = INVALID_STRING;
  std::optional<std::string> urlCookies = INVALID_STRING;
  std::optional<std::string> exitAppMessage = INVALID_STRING;
};
RunLocal<Settings> settings;
RunLocal<int> interactiveObjectLayer{[] { return Layers::Find("InteractiveObject"); }};

std::optional<std::string> SetOrLocalised(const std::optional<std::string>& text, std::string_view path) {
  // nullopt passes as valid, so a URL set to none stays none and hides the localised one.
  if (IsValidString(text)) return text;
  const Handle<LocalisationFacade> localisation = Facades<LocalisationFacade>::Instance();
  return localisation ? localisation->GetString(path) : std::nullopt;
}

}  // namespace

int INTERACTIVE_OBJECT_LAYER() { return *interactiveObjectLayer; }

bool IsApproximately(Vector3 a, Vector3 b, float tolerance) {
  return IsApproximately(a.x, b.x, tolerance) && IsApproximately(a.y, b.y, tolerance) &&
         IsApproximately(a.z, b.z, tolerance);
}

bool _pIsMute() { return settings->isMute; }

void _pIsMute(bool isMute) {
  // Stored before the hook is raised, so that a listener asking for the mute state gets the new
  // one. The hook is raised even when the value has not changed.
  settings->isMute = isMute;
  AudioListener::SetVolume(isMute ? 0 : 1);
  CoreHooks::Current().onMuteSet.Raise(isMute);
}

bool _pUseLowMemGameplay() { return settings->lowMemGameplay; }
void _pUseLowMemGameplay(bool useLowMem) { settings->lowMemGameplay = useLowMem; }

bool _pUseSimpleRenderingEffects() { return Host::Current().device.graphicsDevice.starts_with("PowerVR SGX"); }
bool _pUseLowNumberOfCameras() { return Host::Current().device.graphicsDevice.starts_with("Apple A8"); }

bool _pIsInGame() {
  const Handle<IInGameOverlay> overlay = CoreHooks::Current().inGameOverlay;
  return overlay && overlay->IsShownInGame();
}

std::optional<std::string> _pUrlPrivacy() { return SetOrLocalised(settings->urlPrivacy, "Url.PrivacyPolicyURL"); }
void _pUrlPrivacy(std::optional<std::string> url) { settings->urlPrivacy = std::move(url); }

std::optional<std::string> _pUrlCookies() { return SetOrLocalised(settings->urlCookies, "Url.CookiePolicyURL"); }
void _pUrlCookies(std::optional<std::string> url) { settings->urlCookies = std::move(url); }

std::optional<std::string> _pExitAppMessage() {
  return SetOrLocalised(settings->exitAppMessage, "VersionCheck.MinVersion");
}

void _pExitAppMessage(std::optional<std::string> message) {
  // None is turned into the unset marker here, so that the getter falls back to the localised
  // message instead of returning nothing.
  settings->exitAppMessage = std::move(message).value_or(INVALID_STRING);
}

int64_t ParseEnum(const std::type_info& type, std::span<const Enumerator> members, std::string_view value) {
  const std::string name = Text::Trim(value);
  // Names come first, and the first match wins when two differ only in case.
  for (const Enumerator& member : members) {
    if (Text::EqualsIgnoringCase(member.name, name)) return member.value;
  }
  // The number is not compared with the members: "7" gives 7 even if no member has that value.
  if (const auto number = Text::ParseInt(name)) return *number;

  const Error error(Format("There is no member named \"{}\"", name));
  Log::Error(
      Format("GlobalDefines::ParseEnum - value passed is not a valid enum type. Value: {}, Enum: {}, Exeption: {}",
             value, FullTypeName(type), error.what()));
  throw error;
}

}  // namespace GameDefines::GlobalDefines
