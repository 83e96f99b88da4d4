/*
 * Feeds thousands of damaged texts to the JSON, XML and build record readers and checks that each
 * either gives a usable result or raises an Error. Mutator makes the damage, and CountRefusals
 * runs a loader over it and counts the Errors; another kind of exception ends the test as a
 * failure. The counts are then checked to make sure that the damage really bites, or, for the
 * build record, that nothing is refused.
 */
#include <random>

#include "core/data/json/json_access.h"
#include "core/data/json/json_editing.h"
#include "core/data/json/json_writing.h"
#include "core/data/xml/xml.h"
#include "core/startup/quarn_build_info.h"
#include "platform/base/error.h"
#include "support/run_test.h"

namespace {

// Damages a sound text the way a cut download or a careless edit would: bytes lost, doubled, replaced or appended.
class Mutator {
 public:
  std::string Damage(std::string text) {
    // One to four edits. The loop stops once the text is empty, because Below needs a count above
    // zero.
    for (int edits = 1 + Below(4); edits > 0 && !text.empty(); --edits) {
      const size_t at = Below(text.size());
      switch (Below(5)) {
        case 0: text.erase(at, 1 + Below(4)); break;
        case 1: text.insert(at, 1, Pick()); break;
        case 2: text[at] = Pick(); break;
        // Cuts the text at this point; position 0 leaves it empty and ends the edits.
        case 3: text.resize(at); break;
        // Doubles a piece of up to 39 bytes from elsewhere in the text; substr copies it before
        // the insertion shifts anything.
        default: text.insert(at, text.substr(Below(text.size()), Below(40))); break;
      }
    }
    return text;
  }

 private:
  // Holds a zero byte in the middle, so its length must come from sizeof, less the closing zero,
  // and not from a string function.
  static constexpr char BYTES[] = "{}[]\",:0123456789-+.eE \\u/<>!&;='?\n\r\0\xFF\x80truefalsnl";

  // Both ends of the distribution are included, hence count - 1; a count of 0 would wrap round to
  // the largest size.
  size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }
  char Pick() { return BYTES[Below(sizeof(BYTES) - 1)]; }

  // The seed is fixed and each test gets its own fixture, so a failure comes back on the next run
  // with the same library.
  std::mt19937 _random{20261228};
};

class HostileInputTest : public RunTest {
 protected:
  // What a loader may do with a damaged text: give a result or raise an Error. Anything else escapes the test.
  template <class Load>
  int CountRefusals(std::string_view sound, int attempts, const Load& load) {
    int refusals = 0;
    for (int i = 0; i < attempts; ++i) {
      const std::string text = mutator.Damage(std::string(sound));
      try {
        load(text);
      } catch (const Error&) {
        ++refusals;
      }
    }
    // Refused texts may leave log entries behind; they are dropped, as only the count matters.
    TakeErrors();
    TakeWarnings();
    return refusals;
  }

  Mutator mutator;
};

TEST_F(HostileInputTest, DamagedJsonLoadsOrRaisesAndWhatLoadsCanBeUsed) {
  const std::string_view sound =
      R"({"a": [1, 2.5, -3e2, "x\u00e9", true, null, {"b": {}}, []], "c": {"d": 12345678901234, "e": "f"}})";
  int loaded = 0;
  const int refusals = CountRefusals(sound, 3000, [&](const std::string& text) {
    const JsonNode root = Extensions::LoadJson(text);
    // An empty result counts neither as a refusal nor as loaded.
    if (!root) return;
    ++loaded;
    Extensions::PrettyPrint(root);
    Extensions::SafeToJson(Extensions::DeepCopyJson(root));
    Extensions::MergeJsonObjectChildren(root, Extensions::DeepCopyJson(root));
    Extensions::TryGetInt(Extensions::TryGet(root, "c", JsonType::Object), "d", 0);
  });
  // Both counts must be above zero, or the damage would have missed one of the two outcomes.
  EXPECT_GT(refusals, 0);
  EXPECT_GT(loaded, 0);
}

TEST_F(HostileInputTest, DamagedXmlLoadsOrRaises) {
  const std::string_view sound =
      R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e "x">]><r a="1" xmlns:p="u"><p:b>t&amp;<![CDATA[c]]></p:b><c/></r>)";
  const int refusals = CountRefusals(sound, 3000, [](const std::string& text) {
    const XmlElementView root = Xml::Load(text);
    // The look-up lies inside the counted call, so an Error from it is a refusal too.
    root.GetChildAt("p:b/x");
  });
  EXPECT_GT(refusals, 0);
}

TEST_F(HostileInputTest, ADamagedBuildRecordOnlyGivesOtherValues) {
  const std::string_view sound = "TITLE=A\r\nWIDTH=1024\nHEIGHT=99999999999999999999\nDEFINES=SKU_X NO_Y\nLANGS=EN|FR";
  const int refusals = CountRefusals(sound, 1000, [](const std::string& text) {
    QuarnBuildInfo::Initialize(text);
    QuarnBuildInfo::GetDefine("SKU_", "");
    QuarnBuildInfo::GetLanguages("EN");
    QuarnBuildInfo::_pSplitApk();
  });
  // This reader has to take whatever it is given, so a single Error fails the test.
  EXPECT_EQ(refusals, 0);
  // The undamaged record is read last, to replace what the damaged ones left. Its HEIGHT is too
  // large for an int, so the height from options stands.
  QuarnBuildInfo::Initialize(std::string(sound));
  EXPECT_EQ(QuarnBuildInfo::_pHeight(), options.height) << "a number beyond 32 bits is no number";
}

}  // namespace
