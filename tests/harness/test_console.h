#pragma once
// The test console: the framebuffer alone, a script of keys and a virtual clock. A test
// that runs a screen types its keys in advance and reads the virtual time the screen
// spent in pauses; hooks let it look at the framebuffer at any pause or key wait.
//
// Pauses and key waits go through the same console core as the real window's, over a
// virtual clock, so the teacher's controls work here as there. The keys of the script
// are PC keystrokes, put in the type-ahead buffer one at a time when the program waits
// for a key and none is there; presses of real keys (the controls, or a stray key during
// an animation) are given to the core at a chosen pause, move mark or freeze, or a chosen
// lapse of the virtual clock after a move mark.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/console_core.h"
#include "platform/runtime/keyboard.h"
#include "tests/harness/console_events.h"
#include "tests/harness/virtual_clock.h"

// Thrown where the program would end; carries the exit code.
struct ProgramExit {
  int code;
};

// Thrown when the program waits for a key and the script has none left, or stands frozen
// with no press left to give it.
struct KeyScriptEnded {};

class TestConsole final : public Console {
 public:
  TestConsole();

  // Whether InitGraph finds a screen.
  bool screenAvailable = true;
  bool screenOpen = false;
  // Virtual time spent in pauses (time frozen is none of it), in whole milliseconds and
  // exactly; the number of pauses; the number of move marks. The pauses and marks of a
  // catch-up run (platform/console/move_replay.h) are unseen: none of these counts them, and no
  // hook hears of them, but for the mark where a catch-up ends, which is shown.
  uint64_t elapsedMs = 0;
  uint64_t elapsedMicros = 0;
  uint64_t pauseCount = 0;
  uint64_t markCount = 0;
  TimeOfDay timeOfDay{12, 34, 56, 78};
  // The virtual time one press given to a frozen animation comes after the freeze began.
  static constexpr Micros kFrozenLapse = 1000000;

  // Called at the start of every pause, with the virtual time before it and its length.
  std::function<void(uint64_t atMs, uint16_t ms)> onPause;
  // Called whenever the program waits for a key and none is waiting.
  std::function<void()> onKeyWait;
  // Called at every move mark, with its number (from 0), before the core hears of it.
  std::function<void(uint64_t mark)> onMark;
  // Called whenever the program stands frozen and waits for a press.
  std::function<void()> onFrozen;

  // Characters typed as they are (Enter is '\r', Backspace '\b', Esc '\x1b').
  void Type(std::string_view keys);
  // An extended key: 0, then its scan code.
  void TypeExtended(uint8_t scan);
  void TypeKeystroke(Keystroke key);
  size_t KeysLeft() const { return script_.size(); }

  // A key pressed as pause number `pause` (from 0) begins.
  void PressAtPause(uint64_t pause, KeyStrokeEvents press);
  // A key pressed as move mark number `mark` (from 0) is reached; the core sees it at its
  // next look, the move's first pause.
  void PressAtMark(uint64_t mark, KeyStrokeEvents press);
  // A key pressed `after` microseconds of the virtual clock after move mark number `mark`
  // is reached: the core sees it at its first look from then on (a pause looks every few
  // milliseconds). Standing frozen, the program waits for it, the clock running on to it.
  void PressAfterMark(uint64_t mark, Micros after, KeyStrokeEvents press);
  // A key pressed now: the core sees it at the next pause or key wait.
  void PressNow(KeyStrokeEvents press);
  // A key pressed while the program stands frozen, the next time it does (presses given
  // this way are taken one at a time, each a kFrozenLapse after the last; onFrozen is called
  // before each).
  void PressWhenFrozen(KeyStrokeEvents press);
  size_t PressesLeft() const;

  const ConsoleCore& Core() const { return core_; }
  // The status the core last told its presenter ("" at start).
  const std::string& ControlStatus() const { return presenter_.status; }
  // What the core last asked the presenter to draw over the picture.
  const OnScreenDisplay& Display() const { return presenter_.display; }
  // How often the core asked for full screen and back.
  int FullScreenToggles() const { return presenter_.fullScreenToggles; }

  bool OpenScreen() override;
  void CloseScreen() override;
  void Pause(uint16_t ms) override;
  void WaitForKeystroke() override;
  void MarkMoveBegins() override;
  MoveReplay* Replay() override { return &core_.Replay(); }
  KeyBuffer& TypeAhead() override { return core_.TypeAhead(); }
  bool SetAnimationLeavable(bool leavable) override { return core_.SetAnimationLeavable(leavable); }
  void UseStartingControls(const StartingControls& controls) override { core_.UseStartingControls(controls); }
  void ShowNotice(const std::string& text) override { core_.ShowNotice(text); }
  void ShowExercise(const ExerciseDisplay& display) override { core_.ShowExercise(display); }
  int SpeedHalvings() override { return core_.Speed().Halvings(); }
  TimeOfDay Now() override { return timeOfDay; }
  [[noreturn]] void Terminate(int exitCode) override;

 private:
  // The presses, and the keystroke script at key waits, as the core's source of events.
  class Events final : public ConsoleEventSource {
   public:
    explicit Events(TestConsole& console) : console_(console) {}
    bool Poll(ConsoleEvent& event) override;
    bool Wait(ConsoleEvent& event, Micros timeout) override;
    // The presses of PressAfterMark whose time has come are due.
    void ReleaseTimed();
    std::deque<ConsoleEvent> due, whenFrozen;
    struct Timed {
      Micros at;
      KeyStrokeEvents press;
    };
    std::deque<Timed> timed;  // in order of time

   private:
    TestConsole& console_;
  };
  class StatusPresenter final : public ScreenPresenter {
   public:
    bool Present(const ScreenBox&, bool) override { return true; }
    void ToggleFullScreen() override { ++fullScreenToggles; }
    void ShowStatus(const std::string& text) override { status = text; }
    void ShowDisplay(const OnScreenDisplay& shown) override { display = shown; }
    std::string status;
    OnScreenDisplay display;
    int fullScreenToggles = 0;
  };
  struct Scheduled {
    bool atMark;  // else at a pause
    uint64_t number;
    KeyStrokeEvents press;
    Micros after = 0;  // after the mark, on the virtual clock
  };
  void Release(bool atMark, uint64_t number);
  void FeedScriptKey();

  std::deque<Keystroke> script_;
  std::vector<Scheduled> scheduled_;
  VirtualClock clock_;
  Events events_{*this};
  StatusPresenter presenter_;
  ConsoleCore core_{clock_, events_, presenter_};
};
