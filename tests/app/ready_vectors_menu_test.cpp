// The digits 1 to 5 at the menu: each makes its ready vector of the size the vector has,
// says so over the picture and draws nothing; "Afisare" then shows it as if it had been
// typed. Every other digit, and a scan code equal to a digit's code, leaves the vector be.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/random.h"
#include "tests/harness/harness.h"
#include "vector/ready_vectors.h"

namespace {

using Values = std::vector<uint8_t>;

Values ValuesOf(const WorkingVector& vector) {
  Values values;
  for (int p = 1; p <= vector.count; ++p) values.push_back(vector.elements[p]);
  return values;
}

// The keys that type `values` with "Introducere".
std::string Typing(const Values& values) {
  std::string keys = "\r" + std::to_string(values.size()) + "\r";
  for (uint8_t v : values) keys += std::to_string(v) + "\r";
  return keys;
}

struct AtMenu {
  Values vector;            // after the keys
  std::string notice;       // over the picture at the wait after the last key
  bool pictureSame = true;  // the framebuffer as it was before the first of them
};

// The menu given `before` (keys that run items), then the digit `key`; Esc at the next wait.
AtMenu PressAtMenu(const std::string& before, char key) {
  Harness h;
  AtMenu seen;
  std::vector<uint8_t> picture;
  uint64_t version = 0;
  MainMenu menu;
  h.console.Type(before);
  h.console.onKeyWait = [&] {
    if (h.console.KeysLeft() > 0) return;
    if (picture.empty()) {
      picture = Snapshot();
      version = FramebufferVersion();
      h.console.Type(std::string(1, key));
      return;
    }
    seen.vector = ValuesOf(menu.session.vector);
    seen.notice = h.console.Display().notice;
    seen.pictureSame = Snapshot() == picture && FramebufferVersion() == version;
    h.console.Type("\x1b");
    h.console.onKeyWait = nullptr;
  };
  menu.Run();
  return seen;
}

TEST(ReadyVectorsAtTheMenu, EachDigitMakesItsVectorOfTheSizeTypedAndSaysWhichOverThePicture) {
  struct Case {
    std::string typed;  // none: the ten values the run starts with
    char key;
    Values values;
    std::string notice;
  } cases[] = {
      {"", '1', {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, "vector crescător"},
      {"", '2', {90, 81, 72, 63, 54, 45, 36, 27, 18, 9}, "vector descrescător"},
      {"", '3', Values(10, 50), "valori egale"},
      {Typing({40, 30}), '1', {49, 98}, "vector crescător"},
      {Typing({40, 30}), '2', {98, 49}, "vector descrescător"},
      {Typing({7}), '3', {50}, "valori egale"},
      {Typing({7}), '4', {99}, "valori repetate"},
      {Typing({7, 8}), '4', {99, 99}, "valori repetate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice + " after \"" + c.typed + "\"");
    const AtMenu seen = PressAtMenu(c.typed, c.key);
    EXPECT_EQ(seen.vector, c.values);
    EXPECT_EQ(seen.notice, c.notice);
    EXPECT_TRUE(seen.pictureSame) << "the menu's picture changed";
  }
}

TEST(ReadyVectorsAtTheMenu, RepeatedAndRandomValuesAreDrawnFromTheProgramsGenerator) {
  for (char key : {'4', '5'}) {
    SCOPED_TRACE(key);
    SeedRandom(11);
    const AtMenu first = PressAtMenu(Typing({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), key);
    SeedRandom(11);
    const AtMenu again = PressAtMenu(Typing({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), key);
    SeedRandom(12);
    const AtMenu other = PressAtMenu(Typing({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), key);
    EXPECT_EQ(first.vector.size(), 10u);
    EXPECT_EQ(first.vector, again.vector);
    EXPECT_NE(first.vector, other.vector);
    for (uint8_t v : first.vector) EXPECT_TRUE(v >= 1 && v <= kMaxValue) << int{v};
    EXPECT_EQ(first.notice, key == '4' ? "valori repetate" : "valori aleatoare");
    EXPECT_TRUE(first.pictureSame);
  }
}

TEST(ReadyVectorsAtTheMenu, OtherDigitsAndAScanCodeEqualToADigitChangeNothing) {
  const std::string typed = Typing({40, 30, 20});
  // 6 compares every method in the lesson panel, and says so: the vector stays too.
  struct Case {
    char key;
    std::string notice;
  } cases[] = {{'0', ""}, {'6', "metode comparate"}, {'7', ""}, {'8', ""}, {'9', ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const AtMenu seen = PressAtMenu(typed, c.key);
    EXPECT_EQ(seen.vector, (Values{40, 30, 20}));
    EXPECT_EQ(seen.notice, c.notice);
    EXPECT_TRUE(seen.pictureSame);
  }
  // Alt+N gives 0 and then 49, the code of "1".
  Harness h;
  MainMenu menu;
  h.console.Type(typed);
  h.console.TypeExtended('1');
  h.console.Type("\x1b");
  menu.Run();
  EXPECT_EQ(ValuesOf(menu.session.vector), (Values{40, 30, 20}));
  EXPECT_EQ(h.console.Display().notice, "");
}

// "Afisare" after a ready vector shows the very screen it shows after the same values typed.
TEST(ReadyVectorsAtTheMenu, AfisareShowsTheReadyVectorAsIfTyped) {
  auto afisare = [](const std::string& keys) {
    Harness h;
    std::vector<uint8_t> screen;
    h.console.Type(keys + "P\r");
    h.console.onKeyWait = [&] {
      if (h.console.KeysLeft() == 0 && screen.empty()) {
        screen = Snapshot();
        h.console.Type(" \x1b");
      }
    };
    MainMenu().Run();
    return screen;
  };
  const std::vector<uint8_t> ready = afisare(Typing({5, 5, 5, 5}) + "2");
  EXPECT_EQ(ready, afisare(Typing({96, 72, 48, 24})));
  EXPECT_NE(ready, afisare(Typing({5, 5, 5, 5})));
}

}  // namespace
