#pragma once
// The lesson panel laid out as a page: every line of text and every box with its place, for
// the window to draw (sdl_lesson_panel.cpp) and a test to check. Nothing is ever cut: each
// text wraps between words inside the panel, a line of code too long for it goes on below,
// indented; a listing too long for the room shows the part around its running lines, with a
// bar at its side that tells where that part lies; and where even that leaves too little
// room, the cost's letters, then all of them, are made smaller until everything fits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys/key_guide.h"
#include "platform/picture/lesson_panel_layout.h"
#include "platform/ports/lesson_view.h"

enum class PanelFace : uint8_t { Mono, Sans, Bold };

struct PanelColour {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const PanelColour&, const PanelColour&) = default;
};

// Which of the view's texts a line of the page comes from.
enum class PanelField : uint8_t {
  Title,
  Language,
  Code,
  Variables,
  Vector,
  Counts,
  Step,
  Sentence,
  Cost,
  Comparison,
  Keys,
  Hint
};

struct PanelText {
  PanelFace face = PanelFace::Sans;
  int pixels = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  PanelColour colour;
  // Its source: the field of the view, which of its texts (a line of the listing, of the cost, of the
  // keys), and its bytes there.
  PanelField field = PanelField::Title;
  int source = 0;
  size_t begin = 0, end = 0;
};

struct PanelBox {
  int x = 0, y = 0, width = 0, height = 0;
  PanelColour colour;
};

// The rows of the listing shown: `shown` of its `rows` (a long line takes more than one),
// from row `first`; the running lines' rows are `runningFirst` to `runningLast` (-1: none).
struct PanelCodeWindow {
  int first = 0, shown = 0, rows = 0;
  int runningFirst = -1, runningLast = -1;
  friend bool operator==(const PanelCodeWindow&, const PanelCodeWindow&) = default;
};

struct PanelPage {
  std::vector<PanelBox> boxes;  // drawn first, in order
  std::vector<PanelText> texts;
  PanelCodeWindow code;
  bool pseudocode = false;  // the listing shown is the pseudocode
  PanelTextSizes sizes;     // as laid out, after any making smaller
  // Something did not fit even with the smallest letters, and was left out whole.
  bool overflowed = false;
};

// What the layout asks of the fonts.
class PanelMeasure {
 public:
  virtual ~PanelMeasure() = default;
  virtual int Width(PanelFace face, int pixels, std::string_view text) = 0;
  // A line's height, and the distance from one line to the next.
  virtual int Height(PanelFace face, int pixels) = 0;
  virtual int LineSkip(PanelFace face, int pixels) = 0;
};

// The rows of a listing of `rows` rows to show in `room` rows, the running ones among them:
// a third of what is left above them (one row at least), as near as the listing's ends allow.
PanelCodeWindow ChooseCodeRows(int rows, int runningFirst, int runningLast, int room);

// The texts the panel writes besides the view's own: the variables in one line (a no-break
// space inside "i = 1", so that a line breaks only between two of them), a key of the key
// guide (platform/keys/key_guide.h) with where it acts and what it does, the line that says
// in which language the code is, and the headings.
std::string PanelVariablesText(const LessonView& view);
std::string PanelKeyText(const KeyGuideEntry& entry);
std::string PanelLanguageText(bool pseudocode);
inline constexpr std::string_view kPanelKeysTitle = "Lecția";
inline constexpr std::string_view kPanelStartHint = "Enter: pornesc demonstrația";

// The lesson `view` in `area`, with letters of `sizes` at most; its pseudocode where
// `pseudocode` is chosen and the view has one, else its C++.
PanelPage LayOutLessonPanel(const LessonView& view, const PictureRect& area, const PanelTextSizes& sizes,
                            bool pseudocode, PanelMeasure& measure);
