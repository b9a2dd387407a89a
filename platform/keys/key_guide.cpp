/*
 * Keeps the texts as one constant table and hands out a read-only view of it. Nothing here reads a
 * key or acts on one: the words are written by hand, apart from the code that maps keys, such as
 * ControlOfKey. A key given another meaning there keeps its old description here until its entry
 * is edited too; moving WriteGif off hid::kF1 + 8, for example, leaves the F9 entry as it was. One
 * key may stand in several entries, told apart by the place where it acts: Esc is in one for the
 * menu, one for the second menu and one for an animation.
 */
#include "platform/keys/key_guide.h"

#include <array>

namespace {

constexpr std::array<KeyGuideEntry, 33> kGuide = {{
    {"↑ ↓ (sau H, P)", "meniu", "mută selecția, de la un capăt la celălalt",  //
     "Up and Down arrows, or capital \"H\" and \"P\"", "menu",
     "move the highlight (it wraps around at both ends)"},
    {"Enter", "meniu", "pornește opțiunea selectată",  //
     "Enter", "menu", "runs the highlighted item"},
    {"E", "meniu", "exersează metoda selectată: o întrebare înaintea fiecărei mișcări",  //
     "E", "menu",
     "runs the highlighted method as an exercise: before each move a question over the picture, answered "
     "with the keys below, the score \"corecte k din q\" beside the picture"},
    {"← →, Spațiu, Enter, 1–9, 0", "întrebare", "alege o bară (0 e a zecea); aleasă din nou, renunță",  //
     "Left and Right arrows, Space or Enter, 1 to 9 and 0", "exercise question",
     "move the marker under the bars and pick the bar it stands under, or pick a position at once (0 for "
     "the tenth); a bar picked again is taken back"},
    {"D, N", "întrebare", "da, nu",  //
     "D and N", "exercise question", "answer yes and no"},
    {"0–9, Backspace, Enter", "întrebare", "scrie un număr, șterge o cifră, răspunde",  //
     "0 to 9, Backspace, Enter", "exercise question", "type a count, remove its last digit, answer with it"},
    {"←, →, Enter", "întrebare", "căutarea merge la stânga, la dreapta, se încheie aici",  //
     "Left arrow, Right arrow, Enter", "exercise question",
     "where a search goes on: in the left half, in the right half, or nowhere, as it ends here"},
    {"Home, End, ←, →", "sfârșitul exercițiului", "revezi pașii, oprit acolo; altă tastă: meniul",  //
     "Home, End, Left and Right arrows", "end of an exercise",
     "reach its moves again, frozen, as in an animation (the summary names the moves answered wrong); any "
     "other key returns to the menu"},
    {"Esc", "meniu", "încheie programul",  //
     "Esc", "menu", "ends the program (from anywhere in the menu, however many items were run)"},
    {"→", "meniu", "deschide „Alte metode”",  //
     "Right arrow", "menu", "opens the second menu, \"Alte metode\""},
    {"←, Esc", "Alte metode", "înapoi la meniu, pe opțiunea de dinainte",  //
     "Left arrow or Esc", "\"Alte metode\"", "back to the main menu, on the item it had"},
    {"1, 2", "meniu", "vector crescător, descrescător",  //
     "1 and 2", "menu",
     "the vector becomes sorted ascending or descending, its size kept (10 when none was typed)"},
    {"3, 4, 5", "meniu", "valori egale, repetate, aleatoare",  //
     "3, 4 and 5", "menu",
     "the vector becomes all equal, with repeated values, or random values from 1 to 99 (a new draw each "
     "time)"},
    {"6", "meniu", "toate metodele comparate pe acest vector",  //
     "6", "menu",
     "every sorting method compared on the vector, in the lesson panel: its comparisons, its exchanges, "
     "shifts or assignments and its time at the pace in force, the least work marked"},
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
    {"F9", "animație", "GIF al demonstrației, de la mișcarea arătată",  //
     "F9", "animation",
     "writes the demonstration as an animated GIF, from the move shown to its end, into the Pictures "
     "folder, and freezes at that move; a notice says where"},
    {"Print Screen, F10", "oriunde (F10: animație)", "imaginea ecranului, ca PNG",  //
     "Print Screen, or F10", "anywhere (F10 in an animation)",
     "writes the screen as shown, the lesson panel included, as a PNG into the Pictures folder; a notice "
     "says where"},
    {"F1", "oriunde", "acest ajutor; programul stă oprit",  //
     "F1", "anywhere", "shows every key over the picture, the program frozen; any key closes it"},
    {"Alt+Enter, F11", "oriunde", "ecran complet și înapoi",  //
     "Alt+Enter, or F11", "anywhere", "full screen and back (a freeze stays)"},
    {"Ctrl+C, Ctrl+Break", "oriunde", "oprește programul (codul 255)",  //
     "Ctrl+C or Ctrl+Break", "anywhere", "stops the program at its next key read (exit code 255)"},
}};

}  // namespace

// The array converts to a span of its address and length, so no entry is copied and the caller
// gets the table's own order. The array and the literals its views point to live as long as the
// program: a caller may keep the span, an entry or a single view. The table is a compile-time
// constant, so the call also works while other static objects are being initialised. Callers that
// loop over the span take in a new entry unaided. A view's size counts bytes, not characters: in
// UTF-8 a lone → has size 3, not 1.
std::span<const KeyGuideEntry> KeyGuide() { return kGuide; }
