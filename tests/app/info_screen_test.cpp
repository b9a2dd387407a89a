/*
 * Checks the information screen in three ways: its picture, the fit of its texts, and the key and
 * drawing state it leaves behind. One table of lines with their points and colours serves both the
 * expected picture, drawn directly with graphics calls, and the width checks, so a changed text is
 * tested in both. Each picture is drawn under a Harness of its own and compared as a snapshot.
 */
#include "app/info_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/info_settings.h"
#include "app/panels.h"
#include "platform/runtime/keyboard.h"
#include "tests/app/screen_rules.h"
#include "tests/harness/expected_picture.h"
#include "tests/harness/harness.h"

namespace {

const std::vector<TextAt>& InfoTexts() {
  static const std::vector<TextAt> texts = {
      {100, 70, "Acest program prezinta comparat si exemplifica grafic modul", 2},
      {40, 90, "de functionare al diferitilor algoritmi de sortare. Initial, pentru", 2},
      {40, 110, "exemplificare se va considera un vector de dimensiune 10 avand", 2},
      {40, 130, "elementele generate aleator. Schimbarea dimensiunii si elementelor", 2},
      {40, 150, "vectorului, afisarea acestuia, precum si vizualizarea modului de", 2},
      {40, 170, "functionare al algoritmilor de sortare  se  va  realiza  alegand", 2},
      {40, 190, "optiunea corespunzatoare din meniul principal.", 2},
      {100, 230, std::string(kCreditLine1), 2},
      {40, 250, std::string(kCreditLine2), 2},
      {40, 400, "Sugestii si comentarii la:", 2},
      {250, 400, std::string(kContactAddress1), 3},
      {425, 400, "sau", 2},
      {455, 400, std::string(kContactAddress2), 3},
  };
  return texts;
}

// The screen as it should be: the heading's two light cyan copies, then every line in the
// 8 by 8 bitmapped font.
std::vector<uint8_t> ExpectedInfoScreen() {
  // This harness ends with the function; the snapshot is returned by value, so the caller can
  // start a second harness and still compare.
  Harness h;
  SetTextStyle(ComplexFont, HorizDir, 4);
  SetColor(11);
  OutTextXY(210, 0, "INFORMATII");
  OutTextXY(211, 1, "INFORMATII");
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (const TextAt& t : InfoTexts()) {
    SetColor(t.colour);
    OutTextXY(t.x, t.y, t.text);
  }
  return Snapshot();
}

}  // namespace

TEST(InfoScreen, TextsAtTheirPointsAndColours) {
  const std::vector<uint8_t> expected = ExpectedInfoScreen();
  Harness h;
  DrawPanel(0, 0, 639, 479, 8, 20);  // whatever was there before is cleared
  // Typed ahead, because InfoScreen takes a key before it returns.
  h.console.Type("x");
  InfoScreen();
  SaveScreen("info_screen");
  EXPECT_EQ(Snapshot(), expected);
  // The heading is the complex font's, well above the paragraph.
  EXPECT_GT(CountPixels(210, 0, 430, 60, 11), 200);
  // The lines below use colours 2 and 3, so a light cyan pixel under row 60 could come only from a
  // misplaced heading.
  EXPECT_EQ(CountPixels(0, 61, 639, 479, 11), 0);
}

TEST(InfoScreen, SettingsStayOnTheScreenAndClearOfEachOther) {
  // Each character is 8 pixels wide, so a line starting at x = 40 may hold at most 75 characters:
  // 40 + 600 = 640.
  for (const TextAt& t : InfoTexts()) EXPECT_LE(t.x + 8 * static_cast<int>(t.text.size()), 640) << t.text;
  // Leaves room for 21 characters before "sau": 250 + 168 = 418, while 22 would reach 426.
  EXPECT_LE(250 + 8 * static_cast<int>(kContactAddress1.size()), 425);
  EXPECT_LT(40 + 8 * 26, 250) << "\"Sugestii si comentarii la:\" ends before the first address";
  for (std::string_view setting : {kCreditLine1, kCreditLine2, kContactAddress1, kContactAddress2})
    for (char c : setting) EXPECT_TRUE(c >= 32 && c < 127) << setting;
  EXPECT_NE(kContactAddress1.find("@example.org"), std::string_view::npos);
  EXPECT_NE(kContactAddress2.find("@example.org"), std::string_view::npos);
}

TEST(InfoScreen, ReturnsAfterOneCodeAndLeavesCyanAndTheBitmappedFont) {
  struct Case {
    const char* name;
    Keystroke key;
    int left;  // the code the next read gets, -1 for none
  };
  const Case cases[] = {
      {"Esc only returns", {kKeyEsc, 0}, -1},
      {"a letter", {'q', 0}, -1},
      {"up arrow leaves its code", {0, kScanUp}, kScanUp},
      {"down arrow leaves its code", {0, kScanDown}, kScanDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.console.TypeKeystroke(c.key);
    // A marker behind the tested key: if InfoScreen took more than one code, the last read would
    // not find what the case expects.
    h.console.Type("z");
    InfoScreen();
    EXPECT_EQ(h.console.KeysLeft(), 1u);
    const GraphicsState& state = CurrentGraphicsState();
    EXPECT_EQ(state.colour, 3);
    EXPECT_EQ(state.font, DefaultFont);
    EXPECT_EQ(state.charSize, 0);
    // An arrow gives two codes, 0 and then its scan code. InfoScreen takes the 0, so the scan code
    // comes out here ahead of the "z"; Esc and a letter leave nothing, and the "z" comes at once.
    EXPECT_EQ(ReadKey(), c.left >= 0 ? c.left : 'z');
  }
}
