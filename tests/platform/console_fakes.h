#pragma once
// A backend for the console core made of a virtual clock, a script of events at given
// times and a presenter that records what it was asked to show (and the status it was told).

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/console/console_backend.h"
#include "platform/keys/key_press.h"
#include "tests/harness/console_events.h"
#include "tests/harness/virtual_clock.h"

// Thrown when the core waits for an event past the end of the script.
struct EventScriptEnded {};

class ScriptedEvents final : public ConsoleEventSource {
 public:
  explicit ScriptedEvents(VirtualClock& clock) : clock_(clock) {}

  void At(Micros when, ConsoleEvent event) { script_.push_back({when, std::move(event)}); }
  bool Empty() const { return script_.empty(); }

  bool Poll(ConsoleEvent& event) override {
    if (script_.empty() || script_.front().when > clock_.now) return false;
    return Take(event);
  }
  // The timeout of every wait, in order.
  std::vector<Micros> timeouts;

  bool Wait(ConsoleEvent& event, Micros timeout) override {
    timeouts.push_back(timeout);
    if (script_.empty()) {
      if (timeout == kNoTimeout || ++idleWaits_ > 1000) throw EventScriptEnded{};
      clock_.now += timeout;
      return false;
    }
    if (script_.front().when - clock_.now > timeout) {
      clock_.now += timeout;
      return false;
    }
    clock_.now = std::max(clock_.now, script_.front().when);
    return Take(event);
  }

 private:
  struct Timed {
    Micros when;
    ConsoleEvent event;
  };
  bool Take(ConsoleEvent& event) {
    idleWaits_ = 0;
    event = std::move(script_.front().event);
    script_.pop_front();
    return true;
  }
  VirtualClock& clock_;
  std::deque<Timed> script_;
  int idleWaits_ = 0;
};

class RecordingPresenter final : public ScreenPresenter {
 public:
  struct Showing {
    Micros at;
    ScreenBox box;
    bool wholeScreen;
  };
  explicit RecordingPresenter(VirtualClock& clock) : clock_(clock) {}
  std::vector<Showing> shown;
  int toggles = 0;
  bool refuse = false;  // as a window with no surface yet
  // Virtual time that showing a frame takes.
  Micros cost = 0;

  bool Present(const ScreenBox& box, bool wholeScreen) override {
    if (refuse) return false;
    shown.push_back({clock_.now, box, wholeScreen});
    clock_.now += cost;
    return true;
  }
  void ToggleFullScreen() override { ++toggles; }
  void ToggleLessonPanel() override { ++panelToggles; }
  int panelToggles = 0;
  std::string SetLessonPanelText(int step) override {
    panelTextSteps.push_back(step);
    return "text " + std::to_string(step);
  }
  std::vector<int> panelTextSteps;
  std::string ToggleLessonListing() override { return ++listingToggles % 2 ? "pseudo cod" : "cod C++"; }
  int listingToggles = 0;
  std::string SaveShownScreen(const std::string& name) override {
    savedNames.push_back(name);
    return "PNG " + std::to_string(savedNames.size());
  }
  std::vector<std::string> savedNames;
  void ShowDisplay(const OnScreenDisplay& display) override { notices.push_back(display.notice); }
  std::vector<std::string> notices;
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  std::vector<std::string> statuses;

 private:
  VirtualClock& clock_;
};
