#pragma once
// What a presenter draws over the shown picture, never into the framebuffer: a compact
// badge while the program stands frozen (the step of a demonstration that can go back and
// the keys that step it), a short notice for a while after the pace or the music changed
// (or the program said one: which ready vector the menu made), and the help screen that
// lists every key. The console core says what is in force; this
// says in which words, and where on the window the badge goes.

#include <string>
#include <vector>

#include "platform/picture/picture_layout.h"

// An exercise over the picture: the student makes each move of a demonstration before it
// runs (chart/exercise.h). The score stands with the badge for the whole exercise; a question,
// its feedback or the closing summary stands in a box over the bottom of the picture, and
// markers stand under the bars they speak of.
struct ExerciseDisplay {
  bool active = false;
  int right = 0, asked = 0;  // "corecte k din q"
  // The box's lines, the first its heading ("Greșit", "Întrebarea 3 din 12"); none: no box.
  std::vector<std::string> lines;
  // Above them, what the last wrong answer was told ("Greșit", the right answer, why), kept
  // while the next question waits, since the moves between may be too quick to read it.
  std::vector<std::string> earlier;
  bool wrong = false;  // the heading says a wrong answer
  // Bars 1 to 11: where the arrows' marker stands (0: none), the bars picked so far, and
  // the bars of the right answer, shown after a wrong one.
  int marker = 0;
  std::vector<int> picked;
  std::vector<int> answer;
  // What the question waiting takes: "bars" (a pick of bars), "yesno", "count" or "side"
  // (where a search goes on); empty when none waits.
  std::string answers;
  // The exercise has ended: the replay's keys reach its moves again from the closing prompt.
  bool summary = false;
  // Then: the result in one line, for a teacher ("Metoda bulelor: corecte 4 din 6, în 38 s").
  std::string result;
  friend bool operator==(const ExerciseDisplay&, const ExerciseDisplay&) = default;
};

struct OnScreenDisplay {
  bool frozen = false;
  // The step of a demonstration that can go back (platform/console/move_replay.h); 0 of 0 elsewhere.
  int move = 0, moves = 0;
  // Frozen inside such a demonstration's animation, where the step keys act.
  bool stepKeys = false;
  // "viteza ×2", "fără muzică", "vector crescător"...: shown for kNoticeMicros after the change.
  std::string notice;
  bool help = false;
  ExerciseDisplay exercise;
  friend bool operator==(const OnScreenDisplay&, const OnScreenDisplay&) = default;
};

inline constexpr long long kNoticeMicros = 2000000;

// The notice for a pace of `halvings` (positive: faster) and for the music switched.
std::string SpeedNotice(int halvings);
std::string MusicNotice(bool muted);
// The notice for the lesson panel's text at `step`, `percent` as large as at the start
// ("text ×1,5", "text normal"), and for its code's language ("cod C++", "pseudo cod", the
// badge's two lines).
std::string PanelTextNotice(int step, int percent);
std::string ListingNotice(bool pseudocode);

// The badge's lines, top to bottom, at most kBadgeLines and, in an exercise, the score's two
// more ("corecte 3", "din 4"); none when nothing is to be shown. The first line ("OPRIT") is
// the heading.
inline constexpr int kBadgeLines = 5;
inline constexpr int kScoreLines = 2;
// The bar an exercise's pick takes for a click on the picture's column `x` (of 640): the one
// whose column it is on, or half a gap beside; 0 for none.
int BarUnderColumn(int x);

// "corecte 3 din 4".
std::string ScoreWords(int right, int asked);
std::vector<std::string> BadgeLines(const OnScreenDisplay& display);

// The badge on a surface: its box and its letters' size, in the surface's pixels.
struct BadgePlace {
  int x = 0, y = 0, width = 0, height = 0;
  int fontPixels = 0;  // the letters' size, at least 3 % of the picture's height
  int linePitch = 0;   // from one line's top to the next's
  int padding = 0;
};

// In the picture's own 640 by 480 pixels, the box over which the badge may lie: no screen
// of any demonstration draws there (the bars stand right of it, every text lies right of it
// or below it).
inline constexpr int kBadgeBoxLeft = 2, kBadgeBoxTop = 2, kBadgeBoxWidth = 76, kBadgeBoxHeight = 84;

// The badge for a picture shown at `picture`: in the black bar left of the picture when
// there is one wide enough, else over the free box in the picture's top left corner; its
// size scales with the picture. A line `textWidth` pixels wide (its widest) that the box
// cannot hold, as a notice's long word, widens the badge to the right to hold it.
BadgePlace PlaceBadge(const PictureRect& picture, int textWidth = 0);
