#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/scene/scene.h"
#include "support/temporary_folder.h"

// The fixture for anything that needs a run: a headless engine at 60 Hz with a fixed seed, on empty folders of its own.
// A logged error fails the test unless the test takes it.
class RunTest : public testing::Test {
 protected:
  RunTest();
  ~RunTest() override;

  // Ends the run as quitting does. Restart begins another on the same folders, with `options` as they are now.
  void Quit() { _engine.reset(); }
  void Restart();

  void Step(int frames = 1);
  void StepFor(double realSeconds);
  // False when it is still not so after that much time on the manual clock.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& isSo, double mostSeconds = 60);
  // For work outside the frame, such as a server or a thread: frames are a millisecond long and take that long.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& isSo);

  // Copies a file of the game's own content, such as "templates/save.json", into `content`.
  void UseShippedFile(std::string_view path);
  // The bytes of such a file, which stays out of `content`.
  std::string ShippedFile(std::string_view path);
  // `objects` is the JSON list of a scene's roots. It is added to what is there.
  void LoadScene(std::string_view objects);
  // The component on the active object of that name or path. Raises when there is none.
  template <class T>
  T& Get(std::string_view path) {
    return *Scene::FindObject(path)->GetComponent<T>();
  }
  // On a new object.
  template <class T>
  T& Add(std::string name = "Object") {
    return SceneObject::Create(std::move(name)).AddComponent<T>();
  }

  // Each returns once the finger or key has been up for a frame.
  void Tap(Vector2 point);
  void Drag(Vector2 from, Vector2 to, int frames = 10);
  void PressKey(Key key);
  static InputState& Player() { return InputState::Current(); }

  // What was logged at that level since it was last taken. Errors include exceptions.
  std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  TemporaryFolder content;
  TemporaryFolder data;
  EngineOptions options;

 private:
  std::vector<std::string> _messages, _warnings, _errors;
  std::optional<Engine> _engine;
};

// For a list of log texts that holds just one, which contains `piece`.
inline auto OneWith(const std::string& piece) { return testing::ElementsAre(testing::HasSubstr(piece)); }

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
inline auto IsNear(auto expected) { return IsNear(expected, 1e-4f); }

namespace glm {
template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i ? ", " : "(") << vector[i];
  *out << ")";
}
}  // namespace glm
