#include "save/scramblers/scrambler_settings.h"

#include "platform/base/error.h"
#include "platform/content/resources.h"

const ScramblerSettings& ScramblerSettings::Current() {
  const auto settings = Resources::Load<ScramblerSettings>("scrambler_settings");
  if (!settings) throw Error("The scramblers need assets/scrambler_settings.json");
  return *settings;
}
