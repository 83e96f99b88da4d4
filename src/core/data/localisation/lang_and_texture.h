#pragma once

#include <memory>
#include <string>

#include "platform/reflect/reflect.h"
#include "platform/render/texture.h"

// A picture that carries words, and the language they are in.
struct LangAndTexture {
  std::string langCode;
  std::shared_ptr<Texture> messageTexture;

  VELTO_RECORD(LangAndTexture, langCode, messageTexture)
};
