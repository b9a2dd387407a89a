// The program in a web page: the same program as app/main.cpp, over the page's console and
// music player. The page puts the fonts and the music in /data before it starts, and the
// program runs there, as the desktop program runs in the folder that holds its music. A
// vector in the page's address ("#v=5,3,8,1") is the one it starts with.

#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "app/menu_session.h"
#include "app/menu_touch.h"
#include "app/other_methods_table.h"
#include "app/program.h"
#include "platform/console/console.h"
#include "platform/ports/animation_export.h"
#include "platform/ports/lesson_view.h"
#include "platform/ports/music_kit.h"
#include "platform/web/web_animation_export.h"
#include "platform/web/web_console.h"
#include "platform/web/web_lesson_display.h"
#include "platform/web/web_music_kit.h"
#include "vector/vector_link.h"

namespace {

constexpr int kFragmentBytes = 4096;  // more of an address than any vector's link needs

// The address's fragment as the address holds it, percent-encoded (the program decodes it,
// escape by escape): how many bytes it takes, and its first ones, at most `size` - 1 and
// never a character cut in two, with how many were written. The bytes go with their count,
// so that a NUL among them is a byte as any other.
// clang-format off
EM_JS(int, PageFragmentBytes, (), {
  return lengthBytesUTF8(location.hash);
});
EM_JS(int, ReadPageFragment, (char* text, int size), {
  return stringToUTF8(location.hash, text, size);
});

// The line under the picture that says what the link held that was not understood.
EM_JS(void, ShowLinkNote, (const char* text), {
  const line = document.getElementById("link-note");
  if (line) line.textContent = UTF8ToString(text);
});
// clang-format on

// The vector the address holds; of a fragment longer than kFragmentBytes, what its start
// holds, and the rest named as left out.
VectorLink PageLink() {
  std::string text(kFragmentBytes + 1, '\0');
  const int kept =
      std::clamp(ReadPageFragment(text.data(), static_cast<int>(text.size())), 0, kFragmentBytes);
  text.resize(static_cast<size_t>(kept));
  return ParseVectorLink(text, PageFragmentBytes() > kept);
}

// The items of the menu on the screen.
int ShownItems(const MenuSession& menu) { return menu.page ? menu.page->ItemCount() : kMenuItems; }

}  // namespace

// What the page asks the program while it waits, for taps on the picture and for the link.
extern "C" {

// Whether the menu waits for its next key.
EMSCRIPTEN_KEEPALIVE int algoritmi_at_menu() {
  const MenuSession* menu = RunningMenuSession();
  return menu && menu->readsKeys ? 1 : 0;
}

// The item under the picture's point (x, y) while the menu waits for a key, 0 elsewhere.
EMSCRIPTEN_KEEPALIVE int algoritmi_menu_item_at(int x, int y) {
  if (!algoritmi_at_menu()) return 0;
  return MenuItemAtPoint(x, y, ShownItems(*RunningMenuSession())).value_or(0);
}

// The arrow presses from the highlighted item to `item`: down when positive, up when negative;
// none while no menu runs.
EMSCRIPTEN_KEEPALIVE int algoritmi_menu_steps_to(int item) {
  const MenuSession* menu = RunningMenuSession();
  return menu ? MenuStepsBetween(menu->currentItem, item, ShownItems(*menu)) : 0;
}

// Which menu waits for its next key: 1 the main menu, 2 "Alte metode", 0 none.
EMSCRIPTEN_KEEPALIVE int algoritmi_menu_page() {
  if (!algoritmi_at_menu()) return 0;
  return RunningMenuSession()->page == &OtherMethodsPage() ? 2 : 1;
}

// The fragment of a link that opens with the working vector: "v=5,3,8,1"; empty until the
// program holds a vector.
EMSCRIPTEN_KEEPALIVE const char* algoritmi_vector_link() {
  static std::string fragment;
  const MenuSession* menu = RunningMenuSession();
  fragment = menu ? VectorLinkFragment(menu->vector.count, menu->vector.elements) : "";
  return fragment.c_str();
}

}  // extern "C"

int main() {
  if (chdir("/data") != 0) return 1;
  const VectorLink link = PageLink();
  ShowLinkNote(NotUnderstoodLine(link).c_str());
  UseConsole(WebConsole());
  UseMusicKit(WebMusicKit());
  UseLessonDisplay(WebLessonDisplay());
  UseAnimationExport(WebAnimationExport());
  RunProgramStartingWith(link.values);
}
