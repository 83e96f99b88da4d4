#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

// Fetches the text at a web or file address, one request at a time.
class TextLoaderBehaviour : public Component {
 public:
  // Whatever the caller wants handed back. May be null.
  using Args = std::shared_ptr<std::vector<std::any>>;
  // A fetch that fails gives whatever text arrived, which is usually none.
  using OnTextLoadComplete = std::function<void(const std::string& text, const Args& args)>;

  // Refused with an error while another request is under way; the callback may make the next. When no more frames
  // will come, it blocks instead, for at most 45 seconds.
  void LoadText(const std::string& location, OnTextLoadComplete callback, Args args = nullptr);

 private:
  Routine LoadTextCoroutine(OnTextLoadComplete callback, Args args);

  RoutineHandle _loading;
  std::string _location;

  VELTO_REFLECT(TextLoaderBehaviour, Component)
};
