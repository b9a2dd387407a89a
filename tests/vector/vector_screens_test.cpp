/*
 * Checks entering a vector and showing it as bars by running the real screen functions on scripted
 * keys and comparing pixels. Keys are queued before the call, which reads them as it goes. The
 * expected picture is built apart, from texts at their points and from lines for the bars, and
 * compared with a snapshot of the whole screen, so a stray pixel fails as surely as a missing one.
 * The display tests that look at the prompt take their snapshot in the key-wait hook, since the
 * prompt is gone again once the call returns.
 */
#include "vector/vector_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/bar_chart.h"
#include "platform/bgi/colours.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/harness.h"
#include "tests/vector/expected_screen.h"
#include "tests/vector/key_script.h"
#include "vector/working_vector.h"

namespace {

// The leading spaces of both prompts are part of the text drawn from x = 2; without them the
// letters would shift left and the pixel comparison would fail.
const std::string kSizePrompt = "  Dimensiunea vectorului(1-10):";
const std::string kElementsPrompt = "  Introduceti elementele vectorului intre 1 si 99:";
const TextAt kPressAnyKey{250, 0, "press any key", kRed};

// Ten different values, with the extremes 1 and 99 among them, so that a slot swapped, lost or
// overwritten shows up. Slot 0 is not set, as elements count from 1.
WorkingVector StoredTen() {
  WorkingVector v;
  const uint8_t values[] = {64, 3, 87, 15, 42, 99, 1, 28, 70, 51};
  for (int i = 1; i <= 10; ++i) v.elements[i] = values[i - 1];
  v.count = 10;
  return v;
}

// One entry line: the brown label and the white digits of the value typed.
void AddEntryLine(std::vector<TextAt>& texts, int i, const std::string& label, int value) {
  const int y = 80 + 18 * (i - 1);
  const std::string digits = std::to_string(value);
  texts.push_back({20, y, label, kBrown});
  texts.push_back({76, y, digits.substr(0, 1), kWhite});
  if (digits.size() > 1) texts.push_back({84, y, digits.substr(1, 1), kWhite});
}

TEST(VectorEntry, SizeThreeOverTenKeepsTheRestUnshown) {
  Harness h;
  WorkingVector v = StoredTen();
  const WorkingVector before = v;
  // The first number is the size and the next three are the elements, each closed by its own
  // Enter.
  TypeScript(h.console, "3\r12\r5\r99\r");
  EnterVector(v.count, v.elements);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  EXPECT_EQ(v.count, 3);
  EXPECT_EQ(v.elements[1], 12);
  EXPECT_EQ(v.elements[2], 5);
  EXPECT_EQ(v.elements[3], 99);
  // A smaller size does not clear the tail: slot 4 still holds 15 from the stored ten.
  for (int i = 4; i <= kElementSlots; ++i) EXPECT_EQ(v.elements[i], before.elements[i]) << "slot " << i;
  EXPECT_EQ(CurrentGraphicsState().colour, kBrown);

  std::vector<uint8_t> screen = Snapshot();
  std::vector<TextAt> texts{
      {2, 12, kSizePrompt, kBrown}, {300, 12, "3", kWhite}, {2, 40, kElementsPrompt, kBrown}};
  AddEntryLine(texts, 1, "x[1]=", 12);
  AddEntryLine(texts, 2, "x[2]=", 5);
  AddEntryLine(texts, 3, "x[3]=", 99);
  EXPECT_EQ(screen, PictureOf(texts));
}

TEST(VectorEntry, SizeTenGivesTenLines) {
  Harness h;
  WorkingVector v;
  // The size is typed as "1", erased, then typed again as "10", so the picture also shows that the
  // erased digit left nothing behind.
  TypeScript(h.console, "1\b10\r9\r18\r27\r36\r45\r54\r63\r72\r81\r99\r");
  EnterVector(v.count, v.elements);
  EXPECT_EQ(v.count, 10);
  const char* const labels[] = {
      "x[1]=", "x[2]=", "x[3]=", "x[4]=", "x[5]=", "x[6]=", "x[7]=", "x[8]=", "x[9]=", "x[10]="};
  const int values[] = {9, 18, 27, 36, 45, 54, 63, 72, 81, 99};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(v.elements[i], values[i - 1]);
  for (int i = 11; i <= kElementSlots; ++i) EXPECT_EQ(v.elements[i], 0);

  std::vector<uint8_t> screen = Snapshot();
  SaveScreen("vector_entry");
  std::vector<TextAt> texts{{2, 12, kSizePrompt, kBrown},
                            {300, 12, "1", kWhite},
                            {308, 12, "0", kWhite},
                            {2, 40, kElementsPrompt, kBrown}};
  for (int i = 1; i <= 10; ++i) AddEntryLine(texts, i, labels[i - 1], values[i - 1]);
  EXPECT_EQ(screen, PictureOf(texts));
}

// The bars and labels as the chart draws them: bar p of value v fills columns 50p + 30 to
// 50p + 40 from row 200 - v down to row 200, its label stands at (50p + 30, 215).
std::vector<uint8_t> BarsShowing(const WorkingVector& v, bool withPrompt) {
  std::vector<TextAt> texts;
  for (int p = 1; p <= v.count; ++p)
    texts.push_back({50 * p + 30, 215, std::to_string(v.elements[p]), kGreen});
  if (withPrompt) texts.push_back(kPressAnyKey);
  return PictureOf([&] {
    WriteTexts(texts);
    SetColor(kCyan);
    // Both ends count, so a value v gives v + 1 rows: 3 fills rows 197 to 200. Even 99 reaches up
    // only to row 101, well below the prompt.
    for (int p = 1; p <= v.count; ++p)
      for (int k = 0; k <= v.elements[p]; ++k) Line(50 * p + 30, 200 - k, 50 * p + 40, 200 - k);
  });
}

TEST(VectorDisplay, BarsAndLabelsThenThePromptUntilAKey) {
  Harness h;
  const WorkingVector v = StoredTen();
  std::vector<uint8_t> whileWaiting;
  // Runs when the call waits for its key, the one moment when both bars and prompt are on the
  // screen.
  h.console.onKeyWait = [&] { whileWaiting = Snapshot(); };
  h.console.Type("ab");
  ShowVector(v.count, v.elements);
  EXPECT_EQ(h.console.KeysLeft(), 1u);  // one key, and only one, is read
  EXPECT_EQ(h.console.elapsedMs, 0u);   // no pause, unlike the demonstrations' bars
  EXPECT_EQ(CurrentGraphicsState().colour, kBlack);
  std::vector<uint8_t> afterKey = Snapshot();

  // Stops here if the hook never ran, as there would be no picture of the wait to compare.
  ASSERT_FALSE(whileWaiting.empty());
  for (int p = 1; p <= v.count; ++p) {
    const int value = v.elements[p];
    SCOPED_TRACE("bar " + std::to_string(p));
    EXPECT_TRUE(AllPixels(BarLeft(p), 200 - value, BarRight(p), 200, kCyan));
    // Holds only once the key has removed the prompt, which starts at x = 250 and runs across the
    // columns of bar 5, 280 to 290. For the value 64 the bar is rows 136 to 200 and the black part
    // rows 0 to 135.
    EXPECT_TRUE(AllPixels(BarLeft(p), 0, BarRight(p), 199 - value, kBlack));
  }
  EXPECT_EQ(whileWaiting, BarsShowing(v, true));
  EXPECT_EQ(afterKey, BarsShowing(v, false));
  // The same picture as the demonstrations' opening bars.
  ClearDevice();
  // Needs the cleared screen: over bars already there, the comparison could pass even if this call
  // drew nothing.
  DrawBars(v.count, v.elements);
  EXPECT_EQ(afterKey, Snapshot());
}

TEST(VectorDisplay, NoElementsShowsOnlyThePrompt) {
  Harness h;
  std::vector<uint8_t> whileWaiting;
  h.console.onKeyWait = [&] { whileWaiting = Snapshot(); };
  h.console.Type("\r");
  ElementBuffer elements;
  elements[1] = 50;  // beyond the count: not drawn
  ShowVector(0, elements);
  EXPECT_EQ(CurrentGraphicsState().colour, kBlack);
  // The prompt was the only thing drawn, so its removal must leave the screen black.
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(whileWaiting, PictureOf({kPressAnyKey}));
}

// The wait takes one code: an extended key's 0 ends it, and its scan code is what the
// next reader gets.
TEST(VectorDisplay, AnExtendedKeyLeavesItsScanCodeBehind) {
  Harness h;
  h.console.TypeExtended(kScanDown);
  ElementBuffer elements;
  ShowVector(0, elements);
  // Had the display read both codes, the script would be empty here and this read would end it
  // instead of returning the scan code.
  EXPECT_EQ(ReadKey(), kScanDown);
}

}  // namespace
