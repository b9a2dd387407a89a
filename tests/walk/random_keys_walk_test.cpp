// The whole program under a long stream of random keys, Esc held back until the end. At
// every wait of the menu the screen and the stored vector are checked against what the
// keys given so far must have done. Into the animations, and now and then at key waits,
// come the keys of the teacher's controls (freeze and steps, pace, Esc, M) and stray keys,
// some of them in one batch with the Enter that starts the animation.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/other_methods_table.h"
#include "platform/keys/hid_usages.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/console_events.h"
#include "tests/walk/program_walk.h"

namespace {

constexpr uint32_t kDefaultSeed = 20240609;
constexpr long kRandomKeys = 100000;
// After the stream, "1" and Enter in turn finish any number being typed and leave any
// "press any key"; a screen that takes more than this many of them is stuck.
constexpr int kMostClosingKeys = 100;

uint32_t WalkSeed() {
  if (const char* text = std::getenv("ALGORITMI_WALK_SEED"))
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 0));
  return kDefaultSeed;
}

// Scan codes of extended keys: the function keys, the cursor block, Ctrl with the arrows,
// and Alt with letters. None is 13 or 27, which a screen would take for Enter or Esc.
constexpr uint8_t kScanCodes[] = {
    59,  60,  61,  62,  63, 64, 65, 66, 67, 68, 133, 134,  // F1 to F12
    71,  72,  73,  75,  77, 79, 80, 81, 82, 83,            // Home, arrows, PgUp, End, PgDn, Ins, Del
    115, 116, 141, 145,                                    // Ctrl with the arrows
    16,  17,  18,  30,  31, 32, 44, 45, 46, 50,            // Alt with letters
};

// Enter and Backspace each come once in 64 keys, so that items run often and numbers are
// typed, corrected and accepted; a quarter of the keys move the highlight, so that Enter
// finds any item highlighted, not mostly the first; a few are other extended keys, and
// the rest character codes 0 to 255 but Esc.
class KeyStream {
 public:
  explicit KeyStream(uint32_t seed) : random_(seed) {}
  Keystroke Next() {
    const uint32_t kind = random_() % 64;
    if (kind == 0) return Keystroke{kKeyEnter, 0};
    if (kind == 1) return Keystroke{kKeyBackspace, 0};
    if (kind < 18) {
      constexpr Keystroke kMoves[] = {{'H', 0}, {'P', 0}, {0, kScanUp}, {0, kScanDown}};
      return kMoves[random_() % std::size(kMoves)];
    }
    if (kind < 28) return Keystroke{0, kScanCodes[random_() % std::size(kScanCodes)]};
    uint8_t code;
    do code = static_cast<uint8_t>(random_() % 256);
    while (code == kKeyEsc);
    return Keystroke{code, 0};
  }

 private:
  std::mt19937 random_;  // its output is the same everywhere, so a seed replays anywhere
};

// Now and then, as a pause begins, a key pressed during the animation: a freeze followed by
// a few steps on and back and a key that ends it, a move back or on, a change of pace, the music switched, an
// Esc that leaves the demonstration, or a stray key. At a key wait, now and then + - or M.
class ControlStream {
 public:
  static constexpr uint32_t kOnePauseIn = 1500;
  static constexpr uint32_t kOneKeyWaitIn = 40;

  explicit ControlStream(uint32_t seed) : random_(seed ^ 0x9e3779b9u) {}

  void AtPause(TestConsole& console) {
    if (random_() % kOnePauseIn != 0) return;
    ++pressed;
    switch (random_() % 9) {
      case 0:
      case 1: {
        console.PressNow(random_() % 2 ? PressOfPause() : PressOfSpace());
        // Every freeze is given what it waits for: some steps on and back, then a key that
        // ends it.
        const std::mt19937::result_type steps = random_() % 6;
        for (std::mt19937::result_type i = 0; i < steps; ++i) console.PressWhenFrozen(AStep());
        console.PressWhenFrozen(PressOfLetter('k'));
        return;
      }
      case 6:
        // A move back or on while it runs, which leaves it frozen.
        console.PressNow(AStep());
        console.PressWhenFrozen(PressOfLetter('k'));
        return;
      case 2: console.PressNow(PressOfPlus()); return;
      case 3: console.PressNow(PressOfMinus()); return;
      case 4: console.PressNow(PressOfMute()); return;
      case 5: console.PressNow(PressOfEsc()); return;
      default:
        console.PressNow(random_() % 2 ? PressOfLetter('q') : KeyStrokeEvents{KeyDown(hid::kReturn, '\r')});
    }
  }

  void AtKeyWait(TestConsole& console) {
    if (random_() % kOneKeyWaitIn != 0) return;
    ++pressed;
    constexpr KeyStrokeEvents (*kPresses[])() = {PressOfPlus, PressOfMinus, PressOfMute};
    console.PressNow(kPresses[random_() % std::size(kPresses)]());
  }

  // Now and then an Enter that starts an animation (Afisare and the sorting demonstrations)
  // comes as a key press in one batch with a key after it, as on a loaded machine: an Esc,
  // a stray key, a freeze by Space or Pause with what it waits for. True when it gave one.
  bool BatchWithEnter(TestConsole& console) {
    if (random_() % kOneEnterIn != 0) return false;
    ++batched;
    KeyStrokeEvents batch{KeyDown(hid::kReturn, '\r')};
    KeyStrokeEvents after;
    switch (random_() % 4) {
      case 0: after = PressOfEsc(); break;
      case 1: after = PressOfLetter('q'); break;
      default:
        after = random_() % 2 ? PressOfPause() : PressOfSpace();
        console.PressWhenFrozen(PressOfLetter('k'));
    }
    batch.insert(batch.end(), after.begin(), after.end());
    console.PressNow(std::move(batch));
    return true;
  }

  long pressed = 0;
  long batched = 0;

 private:
  static constexpr uint32_t kOneEnterIn = 4;

  // A step through a frozen animation: on (Pause, Space, Right, Page Down), back (Left,
  // Backspace, Page Up), to the first or the last move (Home, End).
  KeyStrokeEvents AStep() {
    constexpr uint16_t kMoveKeys[] = {hid::kRight,  hid::kPageDown, hid::kLeft, hid::kBackspace,
                                      hid::kPageUp, hid::kHome,     hid::kEnd};
    const auto pick = random_() % (std::size(kMoveKeys) + 2);
    if (pick == std::size(kMoveKeys)) return PressOfPause();
    if (pick == std::size(kMoveKeys) + 1) return PressOfSpace();
    return PressOfKey(kMoveKeys[pick]);
  }
  std::mt19937 random_;
};

// An exercise waits for the answer to a question (chart/exercise.h).
bool QuestionWaits(const TestConsole& console) {
  const ExerciseDisplay& exercise = console.Display().exercise;
  return !exercise.lines.empty() && exercise.lines[0].starts_with("Întrebarea");
}

int Moved(int item, uint8_t code) {
  if (code == kScanDown) return item == 10 ? 1 : item + 1;
  if (code == kScanUp) return item == 1 ? 10 : item - 1;
  return item;
}

std::string Describe(Keystroke k) {
  return k.code == 0 ? "0 " + std::to_string(k.scan) : std::to_string(k.code);
}

}  // namespace

TEST(ProgramWalk, RandomKeysLeaveTheProgramSoundAndOneEscEndsIt) {
  const uint32_t seed = WalkSeed();
  SCOPED_TRACE("ALGORITMI_WALK_SEED=" + std::to_string(seed));
  std::printf("random key walk: seed %u (replay with ALGORITMI_WALK_SEED=%u)\n", seed, seed);
  const auto menuPictures = MenuPictures();
  Harness h(Harness::Screen::Closed);
  KeyStream stream(seed);
  ControlStream controls(seed);
  h.console.onPause = [&](uint64_t, uint16_t) { controls.AtPause(h.console); };

  long keysGiven = 0;
  Keystroke lastKey{};
  int highlighted = 1;   // where the keys given must have left the highlight
  int runningItem = 0;   // the item Enter ran, until its screens return to the menu
  WorkingVector before;  // the vector when that item started
  uint64_t checkedVersion = 0;
  int closingKeys = 0;
  long itemRuns = 0, menuWaits = 0, screenWaits = 0, otherMenuVisits = 0;
  std::array<long, 10> runsOf{};

  auto fail = [&](const std::string& what) {
    ADD_FAILURE() << what << " (after key " << keysGiven << ", " << Describe(lastKey) << ")";
    throw WalkStopped{};
  };

  h.console.onKeyWait = [&] {
    Keystroke key;
    if (MenuShowing() && WalkedSession().page == &OtherMethodsPage()) {
      // The Right arrow opened "Alte metode" (its own tests walk it); the walk goes back by
      // Esc or by the Left arrow, to the main menu on the item it had.
      if (WalkedSession().currentItem != 1) fail("\"Alte metode\" opened on another item than its first");
      lastKey = ++otherMenuVisits % 2 == 1 ? Keystroke{kKeyEsc, 0} : Keystroke{0, kScanLeft};
      h.console.TypeKeystroke(lastKey);
      return;
    }
    if (MenuShowing()) {
      const MenuSession& session = WalkedSession();
      ++menuWaits;
      if (runningItem != 0) {
        // A fresh level, item 1 highlighted, unless the screen was left by an extended key
        // whose scan code the new level read as an arrow.
        const int moved = lastKey.code == 0 ? Moved(1, lastKey.scan) : 1;
        highlighted = session.currentItem == moved ? moved : 1;
        if (runningItem == 1) {
          for (int p = session.vector.count + 1; p <= kElementSlots; ++p)
            if (session.vector.elements[p] != before.elements[p]) fail("item 1 wrote past the count it took");
        } else if (!SameVector(session.vector, before)) {
          fail("item " + std::to_string(runningItem) + " changed the stored vector");
        }
        if (runningItem == 9 && (session.searchValue < 1 || session.searchValue > kMaxValue))
          fail("the search value is " + std::to_string(session.searchValue));
        runningItem = 0;
      }
      if (testing::AssertionResult sound = HoldsAVector(session.vector); !sound) fail(sound.message());
      if (session.currentItem != highlighted)
        fail("item " + std::to_string(session.currentItem) + " highlighted, not " +
             std::to_string(highlighted));
      if (FramebufferVersion() != checkedVersion) {  // keys that change nothing draw nothing
        if (!FramebufferEquals(menuPictures[static_cast<size_t>(highlighted - 1)]))
          fail("the menu screen differs from its picture with item " + std::to_string(highlighted));
        checkedVersion = FramebufferVersion();
      }
      if (keysGiven == kRandomKeys) {
        h.console.Type("\x1b");
        return;
      }
      key = stream.Next();
      ++keysGiven;
      const uint8_t code = key.code == 0 ? key.scan : key.code;  // the menu ignores the 0
      // E runs the items of a method (3 to 9) as an exercise.
      const bool exercise = (key.code == 'e' || key.code == 'E') && highlighted >= 3 && highlighted <= 9;
      if (code == kKeyEnter || exercise) {
        runningItem = highlighted;
        ++runsOf[static_cast<size_t>(highlighted - 1)];
        before = session.vector;
        ++itemRuns;
        if (highlighted >= 2 && highlighted <= 8 && controls.BatchWithEnter(h.console)) {
          lastKey = key;
          return;
        }
      } else {
        highlighted = Moved(highlighted, code);
      }
    } else {
      ++screenWaits;
      if (runningItem == 0) fail("a screen waits for a key with no item running");
      if (keysGiven < kRandomKeys) {
        key = stream.Next();
        ++keysGiven;
      } else {
        if (++closingKeys > kMostClosingKeys)
          fail("item " + std::to_string(runningItem) + " does not let go");
        key = Keystroke{static_cast<uint8_t>(closingKeys % 2 == 1 ? '1' : '\r'), 0};
        // An exercise's question takes two positions, a yes or no, a number or Enter.
        constexpr char kAnswers[] = {'1', '2', 'd', '\r'};
        if (QuestionWaits(h.console)) key = Keystroke{static_cast<uint8_t>(kAnswers[closingKeys % 4]), 0};
      }
    }
    lastKey = key;
    h.console.TypeKeystroke(key);
    if (keysGiven < kRandomKeys) controls.AtKeyWait(h.console);
  };

  const int code = RunWholeProgram();
  if (code == -2) return;  // stopped at a fault, reported above
  std::printf("random key walk: %ld keys, %ld item runs, %ld menu waits, %ld screen waits, %d closing keys\n",
              keysGiven, itemRuns, menuWaits, screenWaits, closingKeys);
  std::printf("random key walk: %ld presses of the controls and stray keys, %ld batched with an Enter\n",
              controls.pressed, controls.batched);
  std::printf("random key walk: runs of items 1 to 10:");
  for (long n : runsOf) std::printf(" %ld", n);
  std::printf("\n");
  EXPECT_EQ(keysGiven, kRandomKeys);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
}
