// The window's events as the console core takes them between an animation's pauses: an
// event already in SDL's queue is taken at the very next poll, however soon after the one
// before, even though the display itself is asked for new events only now and then.

#include "platform/sdl/sdl_event_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Case {
  SDL_Event sdl;
  ConsoleEvent::Kind kind;
  std::string text;
};

SDL_Event KeyDown(SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  return event;
}

SDL_Event Text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

SDL_Event Quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return event;
}

TEST(SdlEventSource, AnEventInSdlsQueueIsTakenAtTheNextPollHoweverSoon) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SdlEventSource source;
  source.SetWindowOpen(true);
  ConsoleEvent event;
  EXPECT_FALSE(source.Poll(event));  // nothing yet
  const Case cases[] = {{KeyDown(SDL_SCANCODE_ESCAPE), ConsoleEvent::Kind::KeyDown, ""},
                        {Text("7"), ConsoleEvent::Kind::Text, "7"},
                        {KeyDown(SDL_SCANCODE_PAUSE), ConsoleEvent::Kind::KeyDown, ""},
                        {Quit(), ConsoleEvent::Kind::Quit, ""}};
  for (const Case& c : cases) {
    event = ConsoleEvent{};
    SDL_Event sdl = c.sdl;
    ASSERT_EQ(SDL_PushEvent(&sdl), 1) << SDL_GetError();
    ASSERT_TRUE(source.Poll(event)) << "event " << c.sdl.type;
    EXPECT_EQ(event.kind, c.kind) << "event " << c.sdl.type;
    EXPECT_EQ(event.text, c.text) << "event " << c.sdl.type;
    EXPECT_FALSE(source.Poll(event)) << "after event " << c.sdl.type;
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
