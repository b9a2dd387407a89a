#include "platform/console_core.h"

#include <algorithm>

#include "platform/console_keys.h"
#include "platform/exit_hooks.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"
#include "platform/utf8_decoder.h"

ConsoleCore::ConsoleCore(ConsoleClock& clock, ConsoleEventSource& events, ScreenPresenter& presenter)
    : clock_(clock), events_(events), presenter_(presenter) {}

void ConsoleCore::Pause(uint16_t ms) {
  Micros deadline = pace_.Begin(clock_.Now(), ms);
  for (;;) {
    TakeEvents();
    if (frozen_) {
      deadline += StayFrozen();  // time frozen is no part of the pause
      continue;
    }
    ShowIfDue();
    Micros now = clock_.Now();
    if (now >= deadline) break;
    if (deadline - now > kSpinMicros) {
      clock_.SleepUntil(std::min(deadline - kSpinMicros, now + kPollMicros));
      continue;
    }
    clock_.SpinUntil(deadline);
    break;
  }
  pace_.End(clock_.Now(), deadline);
}

void ConsoleCore::WaitForKeystroke() {
  pace_.Forgive();  // a key wait ends an animation
  for (;;) {
    TakeEvents();
    if (frozen_) StayFrozen();
    if (!TypeAhead().Empty() || BreakRequested()) return;
    ShowIfDue();
    ConsoleEvent event;
    if (events_.Wait(event, kKeyWaitSliceMicros)) Dispatch(event);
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
      frozen_ = false;
      break;
    }
    ShowIfDue();
    ConsoleEvent event;
    if (events_.Wait(event, kKeyWaitSliceMicros)) Dispatch(event);
  }
  return clock_.Now() - since;
}

void ConsoleCore::Dispatch(const ConsoleEvent& event) {
  switch (event.kind) {
    case ConsoleEvent::Kind::Quit: Halt(event.exitCode);
    case ConsoleEvent::Kind::WindowChanged: refresh_.WholeScreenDue(); return;
    case ConsoleEvent::Kind::KeyDown: KeyDown(event.key); return;
    case ConsoleEvent::Kind::Text: TypeText(event); return;
  }
}

void ConsoleCore::KeyDown(const KeyPress& key) {
  swallowText_ = false;   // any text from here on is this key's
  if (IsBreakKey(key)) {  // first: Ctrl+ScrollLock is a break though ScrollLock is a lock key
    RequestBreak();
    frozen_ = false;
    return;
  }
  if (frozen_) {
    // A key held since before the freeze repeats; only a new key ends it, and is swallowed.
    if (key.repeat || IsModifierKey(key)) return;
    frozen_ = false;
    swallowText_ = true;
    return;
  }
  if (IsFreezeKey(key)) {
    if (!key.repeat) frozen_ = true;
    return;
  }
  if (IsFullScreenKey(key)) {
    if (!key.repeat) {
      presenter_.ToggleFullScreen();
      refresh_.WholeScreenDue();
    }
    return;
  }
  if (auto keystroke = KeystrokeOfKeyPress(key)) TypeAhead().Push(*keystroke);
}

void ConsoleCore::TypeText(const ConsoleEvent& event) {
  if (frozen_ || swallowText_) return;
  ForEachCodePoint(event.text, [&](char32_t cp) {
    if (auto keystroke = KeystrokeOfText(cp, event.key.mods)) TypeAhead().Push(*keystroke);
  });
}
