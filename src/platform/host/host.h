#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host/social_service.h"

// What is known about the machine. The window and the renderer fill in what only they can find out.
struct DeviceFacts {
  std::string model = "PC";
  std::string name;
  std::string operatingSystem;
  std::string language;  // in English, such as "English"; "Unknown" when it is not one we know
  std::string processorType;
  std::string graphicsDevice = "None";
  std::string graphicsVendor = "None";
  std::string graphicsVersion = "None";
  int maxTextureSize = 0;  // 0 without a graphics device
  int renderTargetCount = 0;
  int memoryMegabytes = 0;
  int processorCount = 0;
  float dotsPerInch = 0;  // 0 when unknown
};

// The world around the game, as stand-ins with honest defaults that a test or an embedding program can replace.
struct Host {
  static Host& Current();

  DeviceFacts device;
  // Given to the hosting web page. There is none by default, and scripts go nowhere.
  std::function<void(const std::string& script)> evaluatePageScript;
  // By default, whether any network interface but the loopback is up. It sends nothing.
  std::function<bool()> isOnline;
  // Does nothing until a window provides the system's browser.
  std::function<void(const std::string& url)> openUrl;
  // Never null. By default nobody can sign in.
  std::shared_ptr<SocialService> social = std::make_shared<SocialService>();
};
