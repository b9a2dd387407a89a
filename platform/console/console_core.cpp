#include "platform/console/console_core.h"

#include <algorithm>
#include <utility>

#include "platform/base/flag_scope.h"
#include "platform/base/utf8_decoder.h"
#include "platform/console/animation_leave.h"
#include "platform/console/control_status.h"
#include "platform/console/exit_hooks.h"
#include "platform/keys/break_request.h"
#include "platform/keys/control_keys.h"
#include "platform/keys/hid_usages.h"
#include "platform/keys/pc_keys.h"
#include "platform/picture/lesson_panel_layout.h"
#include "platform/ports/music_kit.h"

ConsoleCore::ConsoleCore(ConsoleClock& clock, ConsoleEventSource& events, ScreenPresenter& presenter)
    : clock_(clock), events_(events), presenter_(presenter) {}

void ConsoleCore::UseStartingControls(const StartingControls& controls) {
  speed_.SetHalvings(controls.speedHalvings);
  if (controls.muted != muted_) {
    muted_ = controls.muted;
    ActiveMusicKit().SetMuted(muted_);
  }
  fullScreenAtOpen_ = controls.fullScreen;
}

void ConsoleCore::ShowNotice(std::string text) {
  if (replay_.CatchingUp()) return;
  Notice(std::move(text));
  ShowStatusIfChanged();
}

void ConsoleCore::ShowExercise(const ExerciseDisplay& display) {
  if (replay_.CatchingUp()) return;
  exercise_ = display;
  ShowStatusIfChanged();
}

void ConsoleCore::GoFullScreenIfAsked() {
  if (!std::exchange(fullScreenAtOpen_, false)) return;
  presenter_.ToggleFullScreen();
  refresh_.WholeScreenDue();
}

void ConsoleCore::ScreenOpened(Micros frameInterval) {
  refresh_.Open(frameInterval);
  GoFullScreenIfAsked();
  // Told even when nothing differs from the start: a page that ran the program before
  // still shows what was in force at the end of that run.
  shownStatus_ = ControlStatus(frozen_, speed_, muted_);
  presenter_.ShowStatus(shownStatus_);
}

void ConsoleCore::Pause(uint16_t ms) {
  if (replay_.CatchingUp()) return;  // takes no time and shows nothing
  FlagScope animation(animating_);   // however it is left: a step, an Esc, a quit
  // A pause that ended ahead of the clock ended at its deadline: the next one starts there.
  Micros deadline = pace_.BeginLength(std::max(clock_.Now(), aheadUntil_), speed_.Length(ms));
  aheadUntil_ = 0;
  // Keys still typed ahead as an animation begins came after the key that began it, in one
  // batch with it: they count as pressed now, as they would had they come a moment later.
  for (const KeyPress& press : typeAhead_.TakeBackPresses()) KeyDown(press);
  for (;;) {
    TakeEvents();
    if (frozen_) {
      deadline += StayFrozen();  // time frozen is no part of the pause
      continue;
    }
    if (replay_.CatchingUp()) return;  // on to a later move, unseen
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
      WaitForEventUntil(notice_.empty() ? deadline : std::min(deadline, noticeUntil_));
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

void ConsoleCore::WaitOutRunAhead() {
  const Micros until = std::exchange(aheadUntil_, 0);
  while (clock_.Now() < until && !frozen_ && !BreakRequested()) {
    TakeEvents();
    WaitForEventUntil(until);
  }
}

void ConsoleCore::WaitForEvent() {
  // With something still to show, the wait ends in time for the frame that shows it.
  Micros timeout = kNoTimeout;
  if (refresh_.HasSomethingToShow()) timeout = std::max<Micros>(refresh_.NextFrameAt() - clock_.Now(), 0);
  // A notice over the picture goes when its time is up, event or none.
  if (!notice_.empty()) timeout = std::min(timeout, std::max<Micros>(noticeUntil_ - clock_.Now(), 0));
  ConsoleEvent event;
  if (events_.Wait(event, timeout)) Dispatch(event);
}

void ConsoleCore::MarkMoveBegins() {
  if (replay_.Active()) {
    const bool caughtUp = replay_.MoveBegins();
    if (replay_.CatchingUp()) return;
    if (caughtUp) {
      FreezeWhereCaughtUp();
      return;
    }
    ShowStatusIfChanged();  // the step's number
  }
  if (stepsLeft_ == 0 || --stepsLeft_ > 0) return;  // no step, or one through more moves
  FlagScope animation(animating_);
  FlagScope atStart(atMoveStart_);
  SetFrozen(true);
  StayFrozen();
  pace_.StartsAt(clock_.Now());  // the next move keeps its pace from where the step ended
}

void ConsoleCore::FreezeWhereCaughtUp() {
  FlagScope animation(animating_);
  FlagScope atStart(atMoveStart_);
  stepsLeft_ = 0;
  refresh_.WholeScreenDue();
  if (std::string notice = replay_.TakeNotice(); !notice.empty()) Notice(std::move(notice));
  SetFrozen(true);
  StayFrozen();
  pace_.StartsAt(clock_.Now());  // the pace's chain starts afresh from this move
}

void ConsoleCore::WaitForKeystroke() {
  stepsLeft_ = 0;         // a key wait ends an animation, and any step through it
  ShowStatusIfChanged();  // a demonstration's step no more, once it has ended
  WaitOutRunAhead();      // the wait begins when the animation before it would have ended
  for (;;) {
    TakeEvents();
    if (frozen_) StayFrozen();
    if (!typeAhead_.Empty() || BreakRequested()) break;
    ShowIfDue();
    WaitForEvent();
  }
  pace_.StartsAt(clock_.Now());  // what the key begins keeps its pace from here
}

void ConsoleCore::TakeEvents() {
  ConsoleEvent event;
  while (!frozen_ && events_.Poll(event)) Dispatch(event);
}

Micros ConsoleCore::StayFrozen() {
  // The time counts as frozen however the freeze ends, a move back or an Esc included.
  struct Lapse {
    ConsoleCore& core;
    Micros since;
    Micros Frozen() const { return core.clock_.Now() - since; }
    ~Lapse() { core.frozenMicros_ += Frozen(); }
  } lapse{*this, clock_.Now()};
  while (frozen_) {
    if (BreakRequested()) {
      helpOpen_ = false;
      SetFrozen(false);
      stepsLeft_ = 0;
      break;
    }
    ShowIfDue();
    WaitForEvent();
  }
  return lapse.Frozen();
}

void ConsoleCore::SetFrozen(bool frozen) {
  frozen_ = frozen;
  ShowStatusIfChanged();
}

void ConsoleCore::ShowStatusIfChanged() {
  std::string status = ControlStatus(frozen_, speed_, muted_);
  if (replay_.Ready()) status = WithStep(status, std::max(replay_.Move(), 1), replay_.Moves());
  if (status != shownStatus_) {
    shownStatus_ = status;
    presenter_.ShowStatus(status);
  }
  OnScreenDisplay display = Display();
  if (display != shownDisplay_) {
    shownDisplay_ = display;
    presenter_.ShowDisplay(display);
  }
}

OnScreenDisplay ConsoleCore::Display() const {
  OnScreenDisplay display;
  display.help = helpOpen_;
  display.frozen = frozen_ && !helpOpen_;
  // The step only while frozen: a running animation's moves redraw nothing over it.
  if (display.frozen && replay_.Ready()) {
    display.move = std::max(replay_.Move(), 1);
    display.moves = replay_.Moves();
    display.stepKeys = animating_;
  }
  display.notice = notice_;
  display.exercise = exercise_;
  return display;
}

void ConsoleCore::ShowIfDue() {
  if (!notice_.empty() && clock_.Now() >= noticeUntil_) {
    notice_.clear();
    ShowStatusIfChanged();
  }
  refresh_.ShowIfDue(presenter_, clock_);
}

void ConsoleCore::Notice(std::string notice) {
  notice_ = std::move(notice);
  noticeUntil_ = clock_.Now() + kNoticeMicros;
}

void ConsoleCore::OpenHelp() {
  frozenBeforeHelp_ = frozen_;
  helpOpen_ = true;
  SetFrozen(true);
}

void ConsoleCore::CloseHelp() {
  helpOpen_ = false;
  SetFrozen(frozenBeforeHelp_);
}

void ConsoleCore::LeaveAnimation() {
  stepsLeft_ = 0;
  SetFrozen(false);
  throw AnimationLeft{};
}

void ConsoleCore::Dispatch(const ConsoleEvent& event) {
  switch (event.kind) {
    case ConsoleEvent::Kind::Quit: Halt(event.exitCode);
    case ConsoleEvent::Kind::WindowChanged: refresh_.WholeScreenDue(); return;
    case ConsoleEvent::Kind::KeyDown: KeyDown(event.key); return;
    case ConsoleEvent::Kind::Text: TypeText(event); return;
    case ConsoleEvent::Kind::PictureClick: PictureClicked(event.x, event.y); return;
  }
}

bool ConsoleCore::AnyTimeControl(Control control, const KeyPress& key) {
  if (control != Control::Faster && control != Control::Slower && control != Control::Mute &&
      control != Control::LessonPanel && control != Control::PanelLarger &&
      control != Control::PanelSmaller && control != Control::Listing)
    return false;
  // L only where a key is dropped anyway: elsewhere it is a letter, which ends a "press any
  // key" as every key does.
  if (control == Control::Listing && !animating_) return false;
  swallowText_ = true;
  if (key.repeat) return true;
  if (control == Control::Faster) speed_.Faster();
  if (control == Control::Slower) speed_.Slower();
  if (control == Control::Faster || control == Control::Slower) Notice(SpeedNotice(speed_.Halvings()));
  if (control == Control::Mute) {
    muted_ = !muted_;
    ActiveMusicKit().SetMuted(muted_);
    Notice(MusicNotice(muted_));
  }
  if (control == Control::LessonPanel) {
    presenter_.ToggleLessonPanel();
    refresh_.WholeScreenDue();
  }
  if (control == Control::PanelLarger || control == Control::PanelSmaller) {
    // One step a press, between the two ends; the presenter lays the panel out for it.
    panelTextStep_ =
        std::clamp(panelTextStep_ + (control == Control::PanelLarger ? 1 : -1), 0, kLargestPanelTextStep);
    if (std::string words = presenter_.SetLessonPanelText(panelTextStep_); !words.empty())
      Notice(std::move(words));
    refresh_.WholeScreenDue();
  }
  if (control == Control::Listing) {
    if (std::string words = presenter_.ToggleLessonListing(); !words.empty()) Notice(std::move(words));
    refresh_.WholeScreenDue();
  }
  ShowStatusIfChanged();
  return true;
}

void ConsoleCore::KeyDown(const KeyPress& key) {
  swallowText_ = false;  // any text from here on is this key's
  lastKeyDown_.reset();
  if (IsBreakKey(key)) {  // first: Ctrl+ScrollLock is a break though ScrollLock is a lock key
    RequestBreak();
    stepsLeft_ = 0;
    helpOpen_ = false;
    SetFrozen(false);
    return;
  }
  if (helpOpen_) {  // any key closes the help, and is swallowed
    swallowText_ = true;
    if (!key.repeat && !IsModifierKey(key)) CloseHelp();
    return;
  }
  Control control = ControlOfKey(key);
  if (control == Control::Help) {
    swallowText_ = true;
    if (!key.repeat) OpenHelp();
    return;
  }
  if (AnyTimeControl(control, key)) return;
  if (ReplayControl(control, key)) return;
  if (GifControl(control, key)) return;
  if (PictureControl(control, key)) return;
  if (IsFullScreenKey(key)) {  // frozen or not: a freeze stays
    if (!key.repeat) {
      presenter_.ToggleFullScreen();
      refresh_.WholeScreenDue();
    }
    return;
  }
  if (frozen_) {
    KeyDownFrozen(control, key);
    return;
  }
  if (IsFreezeKey(key) || (animating_ && control == Control::FreezeOrStep)) {
    swallowText_ = true;
    if (!key.repeat) SetFrozen(true);
    return;
  }
  if (animating_) {
    // A key typed during an animation is kept for no later screen: it would end the
    // closing prompt before anyone saw it.
    swallowText_ = true;
    if (control == Control::Leave && !key.repeat && leavable_) LeaveAnimation();
    return;
  }
  if (auto keystroke = KeystrokeOfKeyPress(key))
    typeAhead_.Push(*keystroke, key);
  else
    lastKeyDown_ = key;  // its text follows
}

void ConsoleCore::KeyDownFrozen(Control control, const KeyPress& key) {
  // A key held since before the freeze repeats; only a new key ends it, and is swallowed.
  if (key.repeat || IsModifierKey(key)) return;
  swallowText_ = true;
  if (animating_ && control == Control::Leave && leavable_) LeaveAnimation();
  // In an animation, Pause or Space runs it on to where its next move begins.
  if (animating_ && control == Control::FreezeOrStep) stepsLeft_ = 1;
  SetFrozen(false);
}

void ConsoleCore::PictureClicked(int x, int y) {
  // Only an exercise's question that waits for a bar takes a click: elsewhere the picture
  // is no button.
  if (exercise_.answers != "bars" || frozen_ || animating_ || y < 0 || y >= 480) return;
  const int bar = BarUnderColumn(x);
  if (bar == 0) return;
  typeAhead_.Push(Keystroke{static_cast<uint8_t>('0' + bar % 10), 0});
}

void ConsoleCore::TypeText(const ConsoleEvent& event) {
  if (frozen_ || swallowText_ || animating_) return;
  // The key whose text this is goes with its first character only: taken back in an
  // animation, the key counts once.
  std::optional<KeyPress> press = lastKeyDown_;
  lastKeyDown_.reset();
  ForEachCodePoint(event.text, [&](char32_t cp) {
    if (auto keystroke = KeystrokeOfText(cp, event.key.mods)) {
      typeAhead_.Push(*keystroke, press);
      press.reset();
    }
  });
}

bool ConsoleCore::ReplayControl(Control control, const KeyPress& key) {
  if (control != Control::Back && control != Control::On && control != Control::First &&
      control != Control::Last)
    return false;
  // Outside a replayable demonstration's animation these are keys as any other (the menu's
  // arrows, the number entry's Backspace, the closing prompt's any key).
  // An exercise's summary stands at the closing prompt, to reach its wrong moves again.
  const bool reviewing = exercise_.summary && !frozen_;
  if (!(animating_ || reviewing) || !replay_.Ready() || replay_.CatchingUp()) return false;
  swallowText_ = true;
  if (key.repeat) return true;
  switch (control) {
    case Control::On:
      // As Space while frozen: through this move, frozen where the next begins. Pressed
      // while a move runs, one move more than the step runs through already (at least this
      // one), but never past the last move's start.
      stepsLeft_ = frozen_ ? 1 : std::max(1, std::min(stepsLeft_ + 1, replay_.Moves() - replay_.Move()));
      SetFrozen(false);
      break;
    case Control::Back:
      // A step on through more than this move runs through one move less; else back.
      if (!frozen_ && stepsLeft_ > 1) {
        --stepsLeft_;
        break;
      }
      GoToMove(atMoveStart_ ? replay_.Move() - 1 : replay_.Move());
      break;
    case Control::First: GoToMove(1); break;
    case Control::Last:
      if (replay_.Move() >= replay_.Moves()) {
        SetFrozen(true);  // on the last move already: it stands where it is
        break;
      }
      GoToMove(replay_.Moves());
      break;
    default: break;
  }
  return true;
}

bool ConsoleCore::PictureControl(Control control, const KeyPress& key) {
  if (control != Control::SavePicture) return false;
  // F10 only where every key is dropped: elsewhere it is a key as any other. Print Screen
  // gives no keystroke at all, so it is taken anywhere.
  if (key.usage != hid::kPrintScreen && !animating_) return false;
  swallowText_ = true;
  if (key.repeat) return true;
  if (std::string words = presenter_.SaveShownScreen(replay_.Active() ? replay_.Name() : std::string());
      !words.empty())
    Notice(std::move(words));
  ShowStatusIfChanged();
  return true;
}

bool ConsoleCore::GifControl(Control control, const KeyPress& key) {
  if (control != Control::WriteGif) return false;
  // Elsewhere the key is one as any other, as the closing prompt's any key.
  if (!animating_ || !replay_.Ready() || replay_.CatchingUp() || !replay_.WritesGifs()) return false;
  swallowText_ = true;
  if (key.repeat) return true;
  // From the start of the move shown; the demonstration stands frozen there afterwards.
  const int move = replay_.Move();
  replay_.AskGif({move, speed_.Halvings()});
  stepsLeft_ = 0;
  frozen_ = false;
  replay_.CatchUpTo(std::max(move, 1));
  throw ReplayFromStart{};
}

void ConsoleCore::GoToMove(int move) {
  move = std::clamp(move, 1, replay_.Moves());
  if (move == replay_.Move() && atMoveStart_) {
    SetFrozen(true);
    return;
  }
  stepsLeft_ = 0;
  frozen_ = false;  // shown again, frozen, once the catch-up reaches the move
  replay_.CatchUpTo(move);
  // A later move is reached from here; this move's start or an earlier one only from the
  // demonstration's start.
  if (move <= replay_.Move()) throw ReplayFromStart{};
}
