/*
 * Poll takes events off the page's queue until one translates or none is left. Wait looks there
 * first, and only when Poll finds nothing runs beforeWait, gives the thread to the browser and
 * polls once more. Both fill the caller's event through Translate.
 */
#include "platform/web/web_event_source.h"

#include <emscripten.h>

#include <array>

#include "platform/keys/page_key.h"
#include "platform/web/page_wait.h"

namespace {

// The script in TakePageEvent returns these values as bare numbers, so the two must change
// together.
enum PageEventKind { kNone = 0, kKey = 1, kText = 2, kWindow = 3 };

// Takes the next of the page's queued events: its kind, and its code or text into `name`,
// its unshifted character, modifiers and repeat flag into `numbers`.
// clang-format off
EM_JS(int, TakePageEvent, (char* name, int nameSize, int* numbers), {
  const event = Module.pageEvents.shift();
  if (!event) return 0;
  stringToUTF8(event.kind == "text" ? event.text : (event.code || ""), name, nameSize);
  HEAP32[numbers >> 2] = event.layoutChar || 0;
  HEAP32[(numbers >> 2) + 1] = event.mods || 0;
  HEAP32[(numbers >> 2) + 2] = event.repeat ? 1 : 0;
  if (event.kind == "key") return 1;
  if (event.kind == "text") return 2;
  if (event.kind == "window") return 3;
  return 0;
});

// clang-format on

bool Translate(int kind, const char* name, const std::array<int, 3>& numbers, ConsoleEvent& event) {
  switch (kind) {
    case kKey: {
      auto key = PageKeyPress(name, static_cast<char32_t>(numbers[0]), static_cast<KeyMods>(numbers[1]),
                              numbers[2] != 0);
      // A key without a press is dropped here, and Poll goes on to the next event.
      if (!key) return false;
      event.kind = ConsoleEvent::Kind::KeyDown;
      event.key = *key;
      return true;
    }
    case kText:
      event.kind = ConsoleEvent::Kind::Text;
      // Clears what an earlier key left in the caller's event; text carries only its modifiers.
      event.key = KeyPress{};
      event.key.mods = static_cast<KeyMods>(numbers[1]);
      event.text = name;
      return true;
    case kWindow: event.kind = ConsoleEvent::Kind::WindowChanged; return true;
    default: return false;
  }
}

}  // namespace

bool WebEventSource::Poll(ConsoleEvent& event) {
  for (;;) {
    // Longer text is cut to fit, the closing zero included.
    std::array<char, 64> name{};
    std::array<int, 3> numbers{};
    int kind = TakePageEvent(name.data(), static_cast<int>(name.size()), numbers.data());
    if (kind == kNone) return false;
    if (Translate(kind, name.data(), numbers, event)) return true;
  }
}

bool WebEventSource::Wait(ConsoleEvent& event, Micros timeout) {
  if (Poll(event)) return true;
  if (beforeWait) beforeWait();
  // Microseconds become milliseconds: 2500 gives 2.5. With kNoTimeout the -1 sets no timer, so
  // only an event ends the wait.
  WaitInPage(timeout == kNoTimeout ? -1.0 : static_cast<double>(timeout) / 1000.0, true);
  return Poll(event);
}
