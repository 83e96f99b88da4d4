#pragma once

#include <string>
#include <string_view>
#include <vector>

// The named values that an Animator's transitions test. They need no declaring: one that was never set is 0 or false.
class AnimatorParameters {
 public:
  struct Condition {
    enum class Test { IS_SET, IS_CLEAR, IS_ABOVE, IS_BELOW };

    size_t parameter;
    Test test;
    float threshold = 0;
  };

  // Reads tests such as "IsHappy", "!IsHappy", "Speed > 0.1" and "Speed < 0.1", joined by "&". Raises an Error.
  std::vector<Condition> Parse(std::string_view text);
  // When all hold, the triggers among them are used up.
  bool Pass(const std::vector<Condition>& conditions);

  float Get(std::string_view name) const;
  void Set(std::string_view name, float value, bool isTrigger = false);

 private:
  struct Parameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;
  };

  size_t FindOrAdd(std::string_view name);
  Condition ParseOne(std::string_view text);
  bool Holds(const Condition& condition) const;

  std::vector<Parameter> _parameters;
};
