#pragma once
// The page's keys as the console core's events. The page queues what its keyboard, its
// buttons and its window do (page/page.js); this takes them one by one.

#include <functional>

#include "platform/console/console_backend.h"

class WebEventSource final : public ConsoleEventSource {
 public:
  bool Poll(ConsoleEvent& event) override;
  // Gives the thread to the browser until the page delivers an event or the time is up.
  bool Wait(ConsoleEvent& event, Micros timeout) override;

  // Runs before each wait, while the program still holds the thread.
  std::function<void()> beforeWait;
};
