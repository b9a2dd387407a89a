// The page's key events as the console takes them: the chords the page leaves to the
// browser, and the codes every other key reaches the program with.

#include "platform/keys/page_key.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/keys/control_keys.h"
#include "platform/keys/hid_usages.h"
#include "platform/keys/pc_keys.h"

namespace {

// The two Ctrl+C rows for other layouts show that the copy chord follows the letter, not the key's
// place: KeyJ giving C stays with the browser, while KeyC giving j reaches the program as Ctrl+J,
// code 10.
TEST(PageKey, TurnsThePagesEventsIntoKeyPresses) {
  struct Case {
    const char* name;
    const char* code;
    char32_t layoutChar;
    KeyMods mods;
    bool repeat;
    std::optional<uint16_t> usage;       // nothing: the browser keeps the chord
    std::optional<Keystroke> keystroke;  // what the key types by itself, if anything
    bool isBreak;
  } cases[] = {
      {"a letter gives its text separately", "KeyA", 'a', 0, false, hid::kA, std::nullopt, false},
      {"an arrow gives its extended code", "ArrowUp", 0, 0, false, hid::kUp, Keystroke{0, 72}, false},
      {"Enter gives 13", "Enter", 0, 0, false, hid::kReturn, Keystroke{13, 0}, false},
      {"Ctrl+C stays the page's copy", "KeyC", 'c', kModLeftCtrl, false, std::nullopt, std::nullopt, false},
      {"Ctrl+C on a layout that puts C elsewhere", "KeyJ", 'C', kModRightCtrl, false, std::nullopt,
       std::nullopt, false},
      {"the C key of a layout that puts another letter there", "KeyC", 'j', kModLeftCtrl, false, hid::kA + 2,
       Keystroke{10, 0}, false},
      {"Ctrl+ScrollLock is no break on the page", "ScrollLock", 0, kModLeftCtrl, false, std::nullopt,
       std::nullopt, false},
      {"Ctrl+Pause breaks", "Pause", 0, kModLeftCtrl, false, hid::kPause, std::nullopt, true},
      {"a held key repeats", "ArrowDown", 0, 0, true, hid::kDown, Keystroke{0, 80}, false},
      {"an unknown code names no key", "LaunchMail", 0, 0, false, uint16_t{0}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<KeyPress> press = PageKeyPress(c.code, c.layoutChar, c.mods, c.repeat);
    // No press at all means the browser keeps the chord. An unknown code is a different answer: a
    // press does come back, with usage 0, and it types nothing.
    ASSERT_EQ(press.has_value(), c.usage.has_value());
    if (!press) continue;
    EXPECT_EQ(press->usage, *c.usage);
    // The layout's character, the modifiers and the repeat flag must pass through unchanged, since
    // the steps after this one decide from them what the key types.
    EXPECT_EQ(press->layoutChar, c.layoutChar);
    EXPECT_EQ(press->mods, c.mods);
    EXPECT_EQ(press->repeat, c.repeat);
    EXPECT_EQ(IsBreakKey(*press), c.isBreak);
    // A break is not a keystroke, so such a row has nothing further to compare.
    if (c.isBreak) continue;
    std::optional<Keystroke> keystroke = KeystrokeOfKeyPress(*press);
    // This has to be an assertion that stops the test: if only the row lacked a keystroke, the
    // comparisons below would read an empty optional.
    ASSERT_EQ(keystroke.has_value(), c.keystroke.has_value());
    if (keystroke) {
      EXPECT_EQ(keystroke->code, c.keystroke->code);
      EXPECT_EQ(keystroke->scan, c.keystroke->scan);
    }
  }
}

}  // namespace
