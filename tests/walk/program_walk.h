#pragma once
// What the walks through the whole program share: running it from start-up to its exit
// code, the menu's pictures to compare the screen with, and the rule the stored vector keeps
// whatever keys reach it. Header only: the test program is made of the *_test.cpp files.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/menu_session.h"
#include "app/program.h"
#include "platform/bgi/graphics.h"
#include "tests/app/menu_driver.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"
#include "vector/working_vector.h"

// Thrown from a key wait to stop a walk that has already failed.
struct WalkStopped {};

// The program's exit code; -1 when it waited for a key after the walk had no more to give,
// -2 when the walk stopped it.
inline int RunWholeProgram() {
  try {
    return ExitCodeOf(RunProgram);
  } catch (const KeyScriptEnded&) {
    return -1;
  } catch (const WalkStopped&) {
    return -2;
  }
}

// The session of the menu the walk runs; the walk stops when none runs.
inline const MenuSession& WalkedSession() {
  if (RunningMenuSession() == nullptr) {
    ADD_FAILURE() << "no menu runs";
    throw WalkStopped{};
  }
  return *RunningMenuSession();
}

// 1 to 10 values, each 1 to 99: what the vector holds whatever was typed or run.
inline testing::AssertionResult HoldsAVector(const WorkingVector& v) {
  if (v.count < 1 || v.count > kMaxCount) return testing::AssertionFailure() << "count " << int(v.count);
  for (int i = 1; i <= v.count; ++i)
    if (v.elements[i] < 1 || v.elements[i] > kMaxValue)
      return testing::AssertionFailure() << "element " << i << " is " << int(v.elements[i]);
  return testing::AssertionSuccess();
}

inline bool SameVector(const WorkingVector& a, const WorkingVector& b) {
  return a.count == b.count && a.elements == b.elements;
}

// The menu as a level shows it once the highlight has reached each item: element k - 1
// shows item k highlighted. Made by the menu itself, in a harness of its own, so call it
// before the walk's harness is set up.
inline std::array<std::vector<uint8_t>, 10> MenuPictures() {
  std::array<std::vector<uint8_t>, 10> pictures;
  for (int item = 1; item <= 10; ++item) {
    Harness h;
    for (int i = 1; i < item; ++i) h.console.Type("P");
    h.console.Type("\x1b");
    MainMenu().Run();
    pictures[static_cast<size_t>(item - 1)] = Snapshot();
  }
  return pictures;
}

inline bool FramebufferEquals(const std::vector<uint8_t>& picture) {
  return std::memcmp(FramebufferPixels(), picture.data(), picture.size()) == 0;
}

// One item run as a user makes it: down from item 1 to the item, Enter, then every key its
// screens wait for, in order.
struct Visit {
  int item = 0;
  std::string screenKeys;
};

// Plays a user who runs one item after another, a key at each wait. At every level's first
// wait it calls `atLevel` with the visit just done (none at the first level); then `next`
// gives the following visit, or false to end with Esc.
class Visitor {
 public:
  Visitor(Harness& h, std::function<bool(Visit&)> next, std::function<void(const Visit* done)> atLevel)
      : h_(h), next_(std::move(next)), atLevel_(std::move(atLevel)) {
    h_.console.onKeyWait = [this] { Wait(); };
  }
  ~Visitor() { h_.console.onKeyWait = nullptr; }
  Visitor(const Visitor&) = delete;
  Visitor& operator=(const Visitor&) = delete;

  long visitsDone = 0;

 private:
  void Wait() {
    if (!MenuShowing()) {
      if (screenKeys_.empty()) {
        ADD_FAILURE() << "item " << visit_.item << " waits for more keys than it should";
        throw WalkStopped{};
      }
      Give(screenKeys_.front());
      screenKeys_.pop_front();
      return;
    }
    if (menuKeys_.empty()) {  // a level's first wait: the last visit's screens are done
      if (started_) {
        ++visitsDone;
        EXPECT_TRUE(screenKeys_.empty())
            << "item " << visit_.item << " left " << screenKeys_.size() << " of its keys unread";
      }
      atLevel_(started_ ? &visit_ : nullptr);
      started_ = true;
      if (!next_(visit_)) {
        Give(kKeyEsc);
        return;
      }
      menuKeys_.assign(static_cast<size_t>(visit_.item - 1), 'P');
      menuKeys_.push_back('\r');
      screenKeys_.assign(visit_.screenKeys.begin(), visit_.screenKeys.end());
    }
    Give(menuKeys_.front());
    menuKeys_.pop_front();
  }
  void Give(char key) { h_.console.TypeKeystroke(Keystroke{static_cast<uint8_t>(key), 0}); }

  Harness& h_;
  std::function<bool(Visit&)> next_;
  std::function<void(const Visit*)> atLevel_;
  bool started_ = false;
  Visit visit_;
  std::deque<char> menuKeys_, screenKeys_;
};
