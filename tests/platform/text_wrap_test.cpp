// Text wrapped into lines no wider than a width: broken only at spaces, formulas kept whole
// where a break elsewhere fits, and a word wider than the line alone on its line, never cut.

#include "platform/sdl/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ten pixels a letter (a letter being a UTF-8 character).
int Width(std::string_view text) {
  int letters = 0;
  // Continuation bytes, whose top two bits are 10, are skipped, so the three-byte "⌊" counts once
  // and measures 10, like "a".
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
  return 10 * letters;
}

// Copies each wrapped line out of `text`, so that a case can compare plain strings; `begin` and
// `end` are byte offsets, the end exclusive, not letter counts.
std::vector<std::string> Lines(std::string_view text, int width, int later = -1) {
  std::vector<std::string> lines;
  for (const WrappedLine& line : WrapWords(text, width, Width, later))
    lines.emplace_back(text.substr(line.begin, line.end - line.begin));
  return lines;
}

// A line may fill its width exactly: "45 de comparații, 31" is 20 letters, 200 pixels of 200.
// "comparații n(n" would fit in 200 too, at 140, yet the break comes before the formula, which is
// 150 wide and fits whole on the next line.
TEST(TextWrap, BreaksOnlyBetweenWordsAndKeepsFormulasWhole) {
  struct Case {
    const char* name;
    std::string_view text;
    // `later` is the width of the lines after the first, -1 where they share `width`: with 80 and
    // 40, "unu doi" (70) fits the first line, while "patru" (50) exceeds 40 and stands alone.
    int width, later;
    std::vector<std::string> lines;
  } cases[] = {
      {"fits", "45 de comparații", 200, -1, {"45 de comparații"}},
      {"between words",
       "45 de comparații, 31 de interschimbări",
       200,
       -1,
       {"45 de comparații, 31", "de interschimbări"}},
      {"spaces at the break left out", "a  b   c", 40, -1, {"a  b", "c"}},
      {"a formula in brackets kept whole",
       "comparații n(n − 1)/2 = 45",
       200,
       -1,
       {"comparații", "n(n − 1)/2 = 45"}},
      {"no break beside an operator",
       "Compar: 7 > 3, le interschimb.",
       180,
       -1,
       {"Compar: 7 > 3, le", "interschimb."}},
      {"inside brackets where nothing else fits",
       "(unu doi trei patru)",
       100,
       -1,
       {"(unu doi", "trei", "patru)"}},
      {"⌊ ⌋ are brackets", "aproape ⌊log₂ n⌋ + 1", 120, -1, {"aproape", "⌊log₂ n⌋ + 1"}},
      {"a no-break space holds",
       "i\u00a0=\u00a01   j\u00a0=\u00a02",
       60,
       -1,
       {"i\u00a0=\u00a01", "j\u00a0=\u00a02"}},
      {"a word too wide stands alone", "a interschimbărilor b", 50, -1, {"a", "interschimbărilor", "b"}},
      {"later lines narrower", "unu doi trei patru", 80, 40, {"unu doi", "trei", "patru"}},
      {"a formula not worth half a line empty", "x (a b c d e f g h)", 120, -1, {"x (a b c d e", "f g h)"}},
      {"nothing", "   ", 100, -1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width, c.later), c.lines) << c.name;
}

TEST(TextWrap, TheWidestWord) {
  // "abcd" gives 4 × 10; the double space adds no width.
  EXPECT_EQ(WidestWord("ab  abcd a", Width), 40);
  EXPECT_EQ(WidestWord("", Width), 0);
}

}  // namespace
