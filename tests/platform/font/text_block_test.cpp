/*
 * Checks how a block of text is cut into lines: TakeLine is called on a shrinking rest until that
 * is empty, and Measure gives the height that the same cuts add up to.
 */
#include "platform/font/text_block.h"

#include "platform/content/resources.h"
#include "support/run_test.h"

namespace {

using TextBlockTest = RunTest;

TEST_F(TextBlockTest, BreaksLines) {
  Font& font = *Font::Default();
  // Half a letter of slack keeps rounding from deciding whether the fifth letter still fits.
  const float fiveLetters = 5.5f * font.Advance('o');
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {"", {}},
      {"oo oo ooo", {"oo oo", "ooo"}},
      {"ooooo   o", {"ooooo", "o"}},
      {"ooooooöööööo", {"ooooo", "oöööö", "öo"}},
      {"o \r\n\n o\n", {"o", "", " o"}},
  };
  for (const auto& [text, expected] : cases) {
    const TextBlock block{font, text, 1, fiveLetters};
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) lines.push_back(block.TakeLine(rest).text);
    EXPECT_EQ(lines, expected);
  }
  // A width of 0 still leaves one letter to a line, so three letters take three lines.
  EXPECT_FLOAT_EQ((TextBlock{font, "abc", 1, 0}.Measure().y), 3 * font.LineHeight());
}

TEST_F(TextBlockTest, ADamagedFontIsReportedByName) {
  content.Write("fonts/broken.ttf", "not a font");
  EXPECT_FALSE(Resources::Load<Font>("broken"));
  EXPECT_THAT(TakeErrors(), OneWith("fonts/broken.ttf"));
}

}  // namespace
