#include "platform/keys/key_guide.h"

#include <array>

namespace {

constexpr std::array<KeyGuideEntry, 22> kGuide = {{
    {"↑ ↓ (sau H, P)", "meniu", "mută selecția, de la un capăt la celălalt",  //
     "Up and Down arrows, or capital \"H\" and \"P\"", "menu",
     "move the highlight (it wraps around at both ends)"},
    {"Enter", "meniu", "pornește opțiunea selectată",  //
     "Enter", "menu", "runs the highlighted item"},
    {"Esc", "meniu", "încheie programul",  //
     "Esc", "menu", "ends the program (from anywhere in the menu, however many items were run)"},
    {"1, 2", "meniu", "vector crescător, descrescător",  //
     "1 and 2", "menu",
     "the vector becomes sorted ascending or descending, its size kept (10 when none was typed)"},
    {"3, 4, 5", "meniu", "valori egale, repetate, aleatoare",  //
     "3, 4 and 5", "menu",
     "the vector becomes all equal, with repeated values, or random values from 1 to 99 (a new draw each "
     "time)"},
    {"0–9, Backspace, Enter", "număr", "cifră, șterge ultima cifră, acceptă numărul",  //
     "0 to 9, Backspace, Enter", "number entry",
     "type a number, remove its last digit, accept it (Enter needs a digit)"},
    {"orice tastă", "„press any key”, Despre", "înapoi la meniu",  //
     "any key", "\"press any key\" and the information screen", "returns to the menu"},
    {"Pause", "oriunde", "oprește totul până la tasta următoare",  //
     "Pause", "anywhere",
     "freezes the program, animations included, until the next key (which is swallowed)"},
    {"Pause, Spațiu", "animație", "oprește animația",  //
     "Pause or Space", "animation", "freezes the animation, so that the class can look at one moment of it"},
    {"Pause, Spațiu", "animație oprită", "rulează mișcarea următoare și oprește iar",  //
     "Pause or Space", "frozen animation",
     "runs the animation through its next move (a lift, an exchange, a drop, a carry, a slide of the "
     "search, the bars shown) and freezes it again, to explain a method one step at a time; any other key "
     "ends the freeze"},
    {"←, Backspace, Page Up", "animație", "înapoi o mișcare, oprit acolo",  //
     "Left arrow, Backspace or Page Up", "animation",
     "goes back one move and freezes there, the screen exactly as that move showed it (back from the first "
     "move stays on it)"},
    {"→, Page Down", "animație", "înainte o mișcare, oprit acolo",  //
     "Right arrow or Page Down", "animation",
     "runs on through one move and freezes where the next begins, as Space does while frozen; each press "
     "made while the moves run adds one more move, up to the last one"},
    {"Home, End", "animație", "la prima mișcare, la ultima, oprit acolo",  //
     "Home and End", "animation",
     "back to the first move, or on to the last before the closing prompt, frozen"},
    {"+ și -", "oriunde", "mai repede, mai încet (de la ×8 la ×1/8)",  //
     "+ and - (main keys or keypad; \"=\" counts as +)", "anywhere",
     "halve or double every pause, between 8 times faster and 8 times slower, to show a method slowly or "
     "hurry past what the class has seen"},
    {"Esc", "animație", "încheie demonstrația, înapoi la meniu",  //
     "Esc", "animation",
     "ends the demonstration and returns to the menu at once, so that the lesson need not wait for the end "
     "of a long animation"},
    {"M", "oriunde", "muzica oprită și pornită",  //
     "M", "anywhere", "music off and on, for speaking over it or a quiet room"},
    {"C", "oriunde", "panoul lecției, afișat sau ascuns",  //
     "C", "anywhere", "the lesson panel beside the picture on and off (see \"The lesson panel\")"},
    {"Ctrl+= și Ctrl+-", "oriunde", "textul panoului mai mare, mai mic",  //
     "Ctrl+= (or Ctrl++) and Ctrl+-", "anywhere",
     "the lesson panel's text larger or smaller, in steps; a larger step takes room from the picture, which "
     "stays whole and 4:3 (the pace stays as it is)"},
    {"L", "animație", "codul din panou în C++ sau în pseudocod",  //
     "L", "animation",
     "the lesson panel's code in C++ or in the exam's pseudocode, with the same running line"},
    {"F1", "oriunde", "acest ajutor; programul stă oprit",  //
     "F1", "anywhere", "shows every key over the picture, the program frozen; any key closes it"},
    {"Alt+Enter, F11", "oriunde", "ecran complet și înapoi",  //
     "Alt+Enter, or F11", "anywhere", "full screen and back (a freeze stays)"},
    {"Ctrl+C, Ctrl+Break", "oriunde", "oprește programul (codul 255)",  //
     "Ctrl+C or Ctrl+Break", "anywhere", "stops the program at its next key read (exit code 255)"},
}};

}  // namespace

std::span<const KeyGuideEntry> KeyGuide() { return kGuide; }
