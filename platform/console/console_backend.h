#pragma once
// The three small parts a backend gives the console core: its clock, its events and its
// way of showing the framebuffer. The core holds every rule over them (pace, freeze,
// break keys, when to show what), so a window, a web page and a scripted test console
// behave alike.

#include <cstdint>
#include <string>

#include "platform/console/console_event.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/on_screen_display.h"

using Micros = int64_t;

// The timeout of a wait that only an event ends.
inline constexpr Micros kNoTimeout = INT64_MAX;

class ConsoleClock {
 public:
  virtual ~ConsoleClock() = default;
  // Monotonic microseconds.
  virtual Micros Now() = 0;
  // Returns at `when` or a little later; used for the long stretches of a wait.
  virtual void SleepUntil(Micros when) = 0;
  // Returns at `when`, to the microsecond as near as the machine allows; used for the last
  // short stretch of a pause when no screen is open, which a sleep would overshoot.
  virtual void SpinUntil(Micros when) = 0;
  // Returns once a frame may be shown: at `when`, or where the display draws its frames
  // itself, at its first frame from then on.
  virtual void SleepUntilFrame(Micros when) { SleepUntil(when); }
};

class ConsoleEventSource {
 public:
  virtual ~ConsoleEventSource() = default;
  // Takes the next waiting event; false when none waits.
  virtual bool Poll(ConsoleEvent& event) = 0;
  // Waits up to `timeout` (kNoTimeout: for as long as it takes) for an event; false when
  // none came, or when what came is nothing the core uses.
  virtual bool Wait(ConsoleEvent& event, Micros timeout) = 0;
};

class ScreenPresenter {
 public:
  virtual ~ScreenPresenter() = default;
  // Shows the framebuffer's pixels inside `box`; with `wholeScreen`, the whole picture
  // and its surroundings (box is then the whole screen). False when it could show nothing.
  virtual bool Present(const ScreenBox& box, bool wholeScreen) = 0;
  // Alt+Enter: to full screen and back.
  virtual void ToggleFullScreen() = 0;
  // What of the teacher's controls is in force (platform/console/control_status.h), for the
  // window's title; empty when nothing differs from the start.
  virtual void ShowStatus(const std::string& /*status*/) {}
  // C: the lesson panel beside the picture shown or hidden; the whole picture is shown
  // again after it. Nothing to do for a presenter that has no panel.
  virtual void ToggleLessonPanel() {}
  // Ctrl and =, Ctrl and -: the lesson panel's text at `step`, from 0 (its size at the start)
  // to kLargestPanelTextStep (platform/picture/lesson_panel_layout.h); the whole picture is
  // shown again after it. Returns the words of the notice that says so, empty for none.
  virtual std::string SetLessonPanelText(int /*step*/) { return {}; }
  // L: the lesson panel's code in the exam's pseudocode, or in C++ again; the notice's words.
  virtual std::string ToggleLessonListing() { return {}; }
  // Print Screen (F10 in an animation): a picture of the screen as shown, panel included,
  // written where the user keeps pictures and named after `name` (the demonstration's
  // method, empty elsewhere); the notice's words that say where, or why not. Empty: a
  // presenter that writes no pictures.
  virtual std::string SaveShownScreen(const std::string& /*name*/) { return {}; }
  // What to draw over the picture (platform/picture/on_screen_display.h), never into the
  // framebuffer; the presenter shows it at once, the picture under it as it was.
  virtual void ShowDisplay(const OnScreenDisplay& /*display*/) {}
};
