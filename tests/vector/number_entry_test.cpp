#include "vector/number_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bgi/colours.h"
#include "tests/harness/harness.h"
#include "tests/vector/expected_screen.h"
#include "tests/vector/key_script.h"

namespace {

struct EntryCase {
  const char* keys;
  uint8_t value;
  const char* shown;  // the digits left on the screen, first then second
};

// Each script ends with the Enter that must be accepted, so a script left unfinished
// means an earlier Enter was wrongly taken.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

// White digits at the two echo points, and nothing else on the screen.
std::vector<uint8_t> DigitsShown(const std::string& digits, int firstX, int secondX, int y) {
  std::vector<TextAt> texts;
  if (!digits.empty()) texts.push_back({firstX, y, digits.substr(0, 1), kWhite});
  if (digits.size() > 1) texts.push_back({secondX, y, digits.substr(1, 1), kWhite});
  return PictureOf(texts);
}

// The two entries that echo a number at a pair of points on the top row.
struct Entry {
  const char* name;
  void (*enter)(uint8_t&);
  uint8_t start;  // what the number held before, to be replaced
  int firstX;
  int secondX;
};

constexpr Entry kSize{"size", EnterSize, 77, 300, 308};
constexpr Entry kSearchValue{"search value", EnterSearchValue, 0, 445, 453};

void ExpectEntryGives(const Entry& entry, const EntryCase& c) {
  Harness h;
  TypeScript(h.console, c.keys);
  uint8_t number = entry.start;
  entry.enter(number);
  EXPECT_EQ(number, c.value);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  EXPECT_EQ(CurrentGraphicsState().colour, kBrown);
  std::vector<uint8_t> screen = Snapshot();
  EXPECT_EQ(screen, DigitsShown(c.shown, entry.firstX, entry.secondX, 12));
}

class SizeEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(SizeEntry, GivesTheNumberShownWhenEnterIsAccepted) { ExpectEntryGives(kSize, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Keys, SizeEntry,
    testing::Values(EntryCase{"25\r", 2, "2"},           // a second digit other than "0" is ignored
                    EntryCase{"10\r", 10, "10"},         //
                    EntryCase{"10\b\r", 1, "1"},         // Backspace takes the "0" back
                    EntryCase{"1\b\r7\r", 7, "7"},       // Enter with nothing shown waits
                    EntryCase{"0\r3\r", 3, "3"},         // "0" first is ignored
                    EntryCase{"20\r", 2, "2"},           // "0" only after a "1"
                    EntryCase{"10\b0\r", 10, "10"},      // the "0" drawn again at the same point
                    EntryCase{"10\b\b9\r", 9, "9"},      // one Backspace removes one digit
                    EntryCase{"\b\b4\r", 4, "4"},        // Backspace on nothing is ignored
                    EntryCase{"\0335\033 a\r", 5, "5"},  // Esc and other keys are ignored
                    EntryCase{"1~0\r", 10, "10"},        // an extended key's second code 48 is "0"
                    EntryCase{"~H~6\r", 6, "6"}));       // the zeros and the arrow's 72 are ignored

class SearchValueEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(SearchValueEntry, GivesTheNumberShownWhenEnterIsAccepted) {
  ExpectEntryGives(kSearchValue, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, SearchValueEntry,
                         testing::Values(EntryCase{"05\r", 5, "5"},         // "0" first is ignored
                                         EntryCase{"999\r", 99, "99"},      // a third digit is ignored
                                         EntryCase{"42\b7\r", 47, "47"},    // "7" at the second-digit point
                                         EntryCase{"10\r", 10, "10"},       //
                                         EntryCase{"90\r", 90, "90"},       //
                                         EntryCase{"10\b\r", 1, "1"},       //
                                         EntryCase{"1\b\r8\r", 8, "8"},     // Enter with nothing shown waits
                                         EntryCase{"42\b\b\b6\r", 6, "6"},  // one Backspace removes one digit
                                         EntryCase{"3\x1b\r", 3, "3"},      // Esc does not cancel
                                         EntryCase{"~5\r", 5, "5"},         // an extended key's 53 is "5"
                                         EntryCase{"7~2\r", 72, "72"}));    //

TEST(NumberEntry, EnterWithNoDigitShownKeepsWaiting) {
  for (const char* keys : {"\r", "0\r", "1\b\r", "\x1b\r", "~\r\r"}) {
    for (const Entry& entry : {kSize, kSearchValue}) {
      SCOPED_TRACE(std::string(entry.name) + " " + keys);
      Harness h;
      TypeScript(h.console, keys);
      uint8_t number = entry.start;
      EXPECT_THROW(entry.enter(number), KeyScriptEnded);
    }
  }
}

TEST(NumberEntry, BackspaceLeavesNoTraceOfTheErasedDigit) {
  Harness h;
  TypeScript(h.console, "42\b");
  uint8_t value = 0;
  EXPECT_THROW(EnterSearchValue(value), KeyScriptEnded);
  std::vector<uint8_t> screen = Snapshot();
  EXPECT_EQ(screen, DigitsShown("4", 445, 453, 12));
}

TEST(NumberEntry, ErasingTheOnlyDigitLeavesABlackScreen) {
  Harness h;
  TypeScript(h.console, "8\b");
  uint8_t size = 0;
  EXPECT_THROW(EnterSize(size), KeyScriptEnded);
  EXPECT_EQ(LitPixels(), 0);
  // The digits are drawn in white, and only the erasure draws in black.
  EXPECT_EQ(CurrentGraphicsState().colour, kWhite);
}

// Positions beyond n must be kept: they hold values from before, or the aside slot.
ElementBuffer NumberedFrom(uint8_t first) {
  ElementBuffer b;
  for (int i = 1; i <= kElementSlots; ++i) b[i] = static_cast<uint8_t>(first + i);
  return b;
}

const char* const kLabels[] = {
    "x[1]=", "x[2]=", "x[3]=", "x[4]=", "x[5]=", "x[6]=", "x[7]=", "x[8]=", "x[9]=", "x[10]="};

TEST(ElementEntry, TenLinesEighteenPixelsApart) {
  Harness h;
  const uint8_t values[] = {5, 47, 99, 10, 1, 90, 33, 8, 61, 72};
  TypeScript(h.console, "5\r42\b7\r999\r10\r01\r90\r33\r8\r61\r7~2\r");
  ElementBuffer elements = NumberedFrom(100);
  EnterElements(10, elements);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(elements[i], values[i - 1]) << "element " << i;
  for (int i = 11; i <= kElementSlots; ++i) EXPECT_EQ(elements[i], 100 + i) << "slot " << i;
  EXPECT_EQ(CurrentGraphicsState().colour, kBrown);

  std::vector<uint8_t> screen = Snapshot();
  SaveScreen("element_entry");
  std::vector<TextAt> texts;
  for (int i = 1; i <= 10; ++i) {
    const int y = 80 + 18 * (i - 1);
    const std::string digits = std::to_string(values[i - 1]);
    texts.push_back({20, y, kLabels[i - 1], kBrown});
    texts.push_back({76, y, digits.substr(0, 1), kWhite});
    if (digits.size() > 1) texts.push_back({84, y, digits.substr(1, 1), kWhite});
  }
  EXPECT_EQ(screen, PictureOf(texts));
  // The last line stands at y = 242: nothing is drawn lower than its own text.
  EXPECT_EQ(LitRows(screen).second, LitRows(PictureOf({{20, 242, "x[10]=", kBrown}})).second);
}

TEST(ElementEntry, WritesOnlyTheFirstNElements) {
  Harness h;
  TypeScript(h.console, "12\r5\r99\r");
  ElementBuffer elements = NumberedFrom(0);
  EnterElements(3, elements);
  ElementBuffer expected = NumberedFrom(0);
  expected[1] = 12;
  expected[2] = 5;
  expected[3] = 99;
  EXPECT_EQ(elements, expected);
}

TEST(ElementEntry, NoElementsReadsNoKeyAndDrawsNothing) {
  Harness h;
  ElementBuffer elements = NumberedFrom(0);
  EnterElements(0, elements);  // a key read would end the empty script
  EXPECT_EQ(elements, NumberedFrom(0));
  EXPECT_EQ(LitPixels(), 0);
}

TEST(NumberEntry, SearchValueScreen) {
  Harness h;
  OutTextXY(2, 12, " Introduceti elementul care va fi cautat(1-99):");
  TypeScript(h.console, "42\r");
  uint8_t value = 0;
  EnterSearchValue(value);
  SaveScreen("search_value_entry");
  EXPECT_EQ(value, 42);
}

}  // namespace
