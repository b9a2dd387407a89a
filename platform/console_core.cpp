#include "platform/console_core.h"

#include <algorithm>

#include "platform/animation_leave.h"
#include "platform/console_keys.h"
#include "platform/control_keys.h"
#include "platform/control_status.h"
#include "platform/exit_hooks.h"
#include "platform/flag_scope.h"
#include "platform/keyboard.h"
#include "platform/music_kit.h"
#include "platform/pc_keys.h"
#include "platform/utf8_decoder.h"

ConsoleCore::ConsoleCore(ConsoleClock& clock, ConsoleEventSource& events, ScreenPresenter& presenter)
    : clock_(clock), events_(events), presenter_(presenter) {}

void ConsoleCore::Pause(uint16_t ms) {
  FlagScope animation(animating_);  // however it is left: a step, an Esc, a quit
  // A pause that ended ahead of the clock ended at its deadline: the next one starts there.
  Micros deadline = pace_.BeginLength(std::max(clock_.Now(), aheadUntil_), speed_.Length(ms));
  aheadUntil_ = 0;
  for (;;) {
    TakeEvents();
    if (frozen_) {
      deadline += StayFrozen();  // time frozen is no part of the pause
      continue;
    }
    ShowIfDue();
    Micros now = clock_.Now();
    if (now >= deadline) break;
    if (!refresh_.IsOpen()) {
      // Nothing is shown: the pause simply lasts its time, to the microsecond.
      if (deadline - now > kSpinMicros) {
        clock_.SleepUntil(std::min(deadline - kSpinMicros, now + kPollMicros));
        continue;
      }
      clock_.SpinUntil(deadline);
      break;
    }
    // Nothing that happens before the next frame can be seen before it: a pause that ends
    // sooner ends at once, and the program runs on to the pause that outlasts the frame.
    if (deadline < refresh_.NextFrameAt()) {
      aheadUntil_ = deadline;
      break;
    }
    if (refresh_.HasSomethingToShow())
      clock_.SleepUntilFrame(refresh_.NextFrameAt());
    else
      WaitForEventUntil(deadline);
  }
  pace_.End(std::max(clock_.Now(), deadline), deadline);
}

void ConsoleCore::WaitForEventUntil(Micros when) {
  Micros left = when - clock_.Now();
  if (left < kEventWaitMicros) {
    clock_.SleepUntil(when);
    return;
  }
  // An event wait may end a little late; the last stretch is slept to the microsecond.
  ConsoleEvent event;
  if (events_.Wait(event, left - kEventWaitMicros / 2)) Dispatch(event);
}

void ConsoleCore::WaitForEvent() {
  // With something still to show, the wait ends in time for the frame that shows it.
  Micros timeout = kNoTimeout;
  if (refresh_.HasSomethingToShow()) timeout = std::max<Micros>(refresh_.NextFrameAt() - clock_.Now(), 0);
  ConsoleEvent event;
  if (events_.Wait(event, timeout)) Dispatch(event);
}

void ConsoleCore::MarkMoveBegins() {
  if (!stepping_) return;
  FlagScope animation(animating_);
  stepping_ = false;
  SetFrozen(true);
  StayFrozen();
}

void ConsoleCore::WaitForKeystroke() {
  pace_.Forgive();    // a key wait ends an animation
  stepping_ = false;  // and with it any step through it
  for (;;) {
    TakeEvents();
    if (frozen_) StayFrozen();
    if (!TypeAhead().Empty() || BreakRequested()) return;
    ShowIfDue();
    WaitForEvent();
  }
}

void ConsoleCore::TakeEvents() {
  ConsoleEvent event;
  while (!frozen_ && events_.Poll(event)) Dispatch(event);
}

Micros ConsoleCore::StayFrozen() {
  Micros since = clock_.Now();
  while (frozen_) {
    if (BreakRequested()) {
      SetFrozen(false);
      stepping_ = false;
      break;
    }
    ShowIfDue();
    WaitForEvent();
  }
  Micros frozen = clock_.Now() - since;
  frozenMicros_ += frozen;
  return frozen;
}

void ConsoleCore::SetFrozen(bool frozen) {
  frozen_ = frozen;
  ShowStatusIfChanged();
}

void ConsoleCore::ShowStatusIfChanged() {
  std::string status = ControlStatus(frozen_, speed_, muted_);
  if (status == shownStatus_) return;
  shownStatus_ = status;
  presenter_.ShowStatus(status);
}

void ConsoleCore::LeaveAnimation() {
  stepping_ = false;
  SetFrozen(false);
  throw AnimationLeft{};
}

void ConsoleCore::Dispatch(const ConsoleEvent& event) {
  switch (event.kind) {
    case ConsoleEvent::Kind::Quit: Halt(event.exitCode);
    case ConsoleEvent::Kind::WindowChanged: refresh_.WholeScreenDue(); return;
    case ConsoleEvent::Kind::KeyDown: KeyDown(event.key); return;
    case ConsoleEvent::Kind::Text: TypeText(event); return;
  }
}

bool ConsoleCore::AnyTimeControl(Control control, const KeyPress& key) {
  if (control != Control::Faster && control != Control::Slower && control != Control::Mute) return false;
  swallowText_ = true;
  if (key.repeat) return true;
  if (control == Control::Faster) speed_.Faster();
  if (control == Control::Slower) speed_.Slower();
  if (control == Control::Mute) {
    muted_ = !muted_;
    ActiveMusicKit().SetMuted(muted_);
  }
  ShowStatusIfChanged();
  return true;
}

void ConsoleCore::KeyDown(const KeyPress& key) {
  swallowText_ = false;   // any text from here on is this key's
  if (IsBreakKey(key)) {  // first: Ctrl+ScrollLock is a break though ScrollLock is a lock key
    RequestBreak();
    stepping_ = false;
    SetFrozen(false);
    return;
  }
  Control control = ControlOfKey(key);
  if (AnyTimeControl(control, key)) return;
  if (frozen_) {
    KeyDownFrozen(control, key);
    return;
  }
  if (IsFreezeKey(key) || (animating_ && control == Control::FreezeOrStep)) {
    swallowText_ = true;
    if (!key.repeat) SetFrozen(true);
    return;
  }
  if (IsFullScreenKey(key)) {
    if (!key.repeat) {
      presenter_.ToggleFullScreen();
      refresh_.WholeScreenDue();
    }
    return;
  }
  if (animating_) {
    // A key typed during an animation is kept for no later screen: it would end the
    // closing prompt before anyone saw it.
    swallowText_ = true;
    if (control == Control::Leave && !key.repeat && AnimationMayBeLeft()) LeaveAnimation();
    return;
  }
  if (auto keystroke = KeystrokeOfKeyPress(key)) TypeAhead().Push(*keystroke);
}

void ConsoleCore::KeyDownFrozen(Control control, const KeyPress& key) {
  // A key held since before the freeze repeats; only a new key ends it, and is swallowed.
  if (key.repeat || IsModifierKey(key)) return;
  swallowText_ = true;
  if (animating_ && control == Control::Leave && AnimationMayBeLeft()) LeaveAnimation();
  // In an animation, Pause or Space runs it on to where its next move begins.
  if (animating_ && control == Control::FreezeOrStep) stepping_ = true;
  SetFrozen(false);
}

void ConsoleCore::TypeText(const ConsoleEvent& event) {
  if (frozen_ || swallowText_ || animating_) return;
  ForEachCodePoint(event.text, [&](char32_t cp) {
    if (auto keystroke = KeystrokeOfText(cp, event.key.mods)) TypeAhead().Push(*keystroke);
  });
}
