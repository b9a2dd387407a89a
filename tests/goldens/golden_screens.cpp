/*
 * Plays a scripted run of the whole program in the harness, stops it at a chosen moment and turns
 * the screen into text and back. The table of screens gives the keys and the time; rendering one
 * yields palette indices row by row, which the text writer spells as hex digits and the parser
 * reads again, so the two must keep the same order and digits. A run is left by exceptions, and
 * which one arrives decides whether the picture counts.
 */
#include "tests/goldens/golden_screens.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/program.h"
#include "platform/bgi/graphics.h"
#include "tests/harness/harness.h"

namespace {

// Item 1 with ten values, two of them twice, so that the sorts meet equal values as well.
const std::string kTypeVector = "\r10\r42\r17\r88\r17\r5\r63\r30\r99\r51\r30\r";

// After a vector entry the new menu level starts at item 1 again.
std::string RunItem(int item) { return kTypeVector + std::string(static_cast<size_t>(item - 1), 'P') + "\r"; }

// Item 9 by the menu's wrap from item 1 upwards, then the value searched.
std::string SearchFor(const std::string& value) { return kTypeVector + "HH\r" + value + "\r"; }

// "Alte metode" by the Right arrow from the main menu, and `downs` items down there.
constexpr char kExtendedKey = '\xe0';
// No Enter at the end: the menu pictures stop with the item highlighted, and the entries that run
// a method add "\r" themselves. The escape stops before M because M is no hex digit; a letter from
// a to f there would be taken into it.
std::string OtherMethod(int downs) { return "\xe0M" + std::string(static_cast<size_t>(downs), 'P'); }

// Ends the run at the chosen virtual moment.
struct MomentReached {};

// The mask keeps the index inside the string, so 16 would be written as 0: only indices 0 to 15
// survive the round trip.
char HexDigit(uint8_t v) { return "0123456789abcdef"[v & 15]; }

// Takes lower case alone, as HexDigit writes it; 'A' gives -1.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

const std::vector<GoldenScreen>& GoldenScreens() {
  // The times are virtual milliseconds from start-up; the menu and the entry screens do
  // not pause, so they are times into the demonstration, whose bars stand after 2800.
  static const std::vector<GoldenScreen> screens{
      {"menu", "the main menu at start-up, item 1 highlighted", "", -1},
      {"info", "the information screen (Despre)", "H\r", -1},
      {"vector_display", "Afisare with the vector 42 17 88 17 5 63 30 99 51 30", RunItem(2), -1},
      {"interchange_mid", "Interschimb at 4500 ms: 17 and 5 lifted, carried past each other", RunItem(3),
       4500},
      {"bubble_mid", "Bule at 3050 ms: 42 and 17 lifted, carried past each other", RunItem(4), 3050},
      {"counting_mid", "Numarare at 3300 ms: 42 and 88 lifted to be compared", RunItem(5), 3300},
      {"direct_insertion_mid", "InsertieDir at 3325 ms: 17 carried to temp", RunItem(6), 3325},
      {"direct_selection_mid", "SelectieDir at 5225 ms: 17 carried to min, where 42 stood", RunItem(7), 5225},
      {"binary_insertion_mid", "InsertieBin at 5525 ms: 17 carried from temp to position 1", RunItem(8),
       5525},
      {"binary_search_mid", "CautareBin for 50 at 3200 ms: 30 and 50 lifted, sliding together",
       SearchFor("50"), 3200},
      {"binary_search_found", "CautareBin for 63: found at position 8, the prompt", SearchFor("63"), -1},
      {"binary_search_not_found", "CautareBin for 50: not found, the prompt", SearchFor("50"), -1},
      {"other_methods_quicksort", "Alte metode, QuickSort highlighted", OtherMethod(0), -1},
      {"other_methods_mergesort", "Alte metode, MergeSort highlighted", OtherMethod(1), -1},
      {"other_methods_merge", "Alte metode, Interclasare highlighted", OtherMethod(2), -1},
      {"other_methods_sequential_search", "Alte metode, CautareSecv highlighted", OtherMethod(3), -1},
      {"quicksort_mid", "QuickSort at 9000 ms: 30 and 5 lifted in a[1..5], 42 settled, a[7..10] waiting",
       kTypeVector + OtherMethod(0) + "\r", 9000},
      {"merge_sort_mid", "MergeSort at 19500 ms: the last merge, 5 in b, 17 and 30 rising in front of it",
       kTypeVector + OtherMethod(1) + "\r", 19500},
      {"merge_two_mid", "Interclasare at 9000 ms: five values in c, 42 and 51 rising in front of it",
       kTypeVector + OtherMethod(2) + "\r", 9000},
      {"sequential_search_mid", "CautareSecv for 63 at 5000 ms: 63 and 63 lifted, i under position 6",
       kTypeVector + OtherMethod(3) + "\r63\r", 5000},
      {"sequential_search_not_found", "CautareSecv for 50: not found, the prompt",
       kTypeVector + OtherMethod(3) + "\r50\r", -1},
  };
  return screens;
}

bool RenderGoldenScreen(const GoldenScreen& screen, std::vector<uint8_t>& pixels, std::string& error) {
  Harness h(Harness::Screen::Closed);
  for (size_t i = 0; i < screen.keys.size(); ++i) {
    // The increment inside the call consumes the second byte too: "\xe0MP" becomes the extended
    // key M, then a plain P. A prefix with nothing after it is typed as an ordinary key.
    if (screen.keys[i] == kExtendedKey && i + 1 < screen.keys.size())
      h.console.TypeExtended(static_cast<uint8_t>(screen.keys[++i]));
    else
      h.console.Type(screen.keys.substr(i, 1));
  }
  if (screen.atMs >= 0)
    h.console.onPause = [at = static_cast<uint64_t>(screen.atMs)](uint64_t start, uint16_t) {
      // A pause need not begin on the exact millisecond: for 4500, with pauses starting at 4490
      // and 4510, the run stops at 4510.
      if (start >= at) throw MomentReached{};
    };
  bool atMoment = false;
  // Running out of keys is the expected end for a screen without a time, so that catch does
  // nothing; for a timed screen the flag stays false and the check below refuses it.
  try {
    RunProgram();
  } catch (const MomentReached&) {
    atMoment = true;
  } catch (const KeyScriptEnded&) {
  } catch (const ProgramExit& exit) {
    // Any exit is a failure here, even with code 0.
    error = "the program ended with exit code " + std::to_string(exit.code);
    return false;
  }
  // Past the moment the hook would throw at every further pause, now outside the try block.
  h.console.onPause = nullptr;
  if (screen.atMs >= 0 && !atMoment) {
    error = "the program waited for a key at " + std::to_string(h.console.elapsedMs) + " ms, before " +
            std::to_string(screen.atMs) + " ms";
    return false;
  }
  // Unread keys mean the script and the program's screens are out of step, so the picture would
  // show some other place. Timed screens are held to this as well.
  if (h.console.KeysLeft() != 0) {
    error = std::to_string(h.console.KeysLeft()) + " keys of the script were never read";
    return false;
  }
  // Taken while the harness still exists, and written on success alone.
  pixels = Snapshot();
  return true;
}

// The pixels are indexed unchecked, so a full screen of them is required. The description must
// hold no line break, as the parser skips just one header line.
std::string GoldenText(const GoldenScreen& screen, const std::vector<uint8_t>& pixels) {
  std::string text = "# " + std::string(screen.name) + ": " + std::string(screen.what) + "\n";
  text.reserve(text.size() + static_cast<size_t>((kScreenWidth + 1) * kScreenHeight));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      text += HexDigit(pixels[static_cast<size_t>(y * kScreenWidth + x)]);
    text += '\n';
  }
  return text;
}

bool ParseGoldenText(std::string_view text, std::vector<uint8_t>& pixels, std::string& error) {
  if (!text.empty() && text.front() == '#') {
    const size_t end = text.find('\n');
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  // From here on a failure leaves the caller's pixels overwritten, in part or whole.
  pixels.assign(static_cast<size_t>(kScreenWidth * kScreenHeight), 0);
  for (int y = 0; y < kScreenHeight; ++y) {
    // Without a newline the row is all that remains, so the last one may lack it. A missing row
    // comes out as 0 digits, and a carriage return counts as one digit too many.
    const size_t end = text.find('\n');
    const std::string_view row = text.substr(0, end);
    if (row.size() != static_cast<size_t>(kScreenWidth)) {
      error = "row " + std::to_string(y) + " has " + std::to_string(row.size()) + " digits, not " +
              std::to_string(kScreenWidth);
      return false;
    }
    for (int x = 0; x < kScreenWidth; ++x) {
      const int v = HexValue(row[static_cast<size_t>(x)]);
      if (v < 0) {
        error = "row " + std::to_string(y) + " column " + std::to_string(x) + " is not a hex digit";
        return false;
      }
      pixels[static_cast<size_t>(y * kScreenWidth + x)] = static_cast<uint8_t>(v);
    }
    // The test for npos matters: npos + 1 wraps to 0, which would remove nothing.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  // Even one extra newline after the last row is refused.
  if (!text.empty()) {
    error = "more than " + std::to_string(kScreenHeight) + " rows";
    return false;
  }
  return true;
}

std::string GoldenPath(const GoldenScreen& screen) {
  return (std::filesystem::path(ALGORITMI_GOLDENS_DIR) / (std::string(screen.name) + ".txt")).string();
}

// If the file cannot be opened, the text keeps what it held; an empty file is a success.
bool ReadTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// Opening empties an existing file, so a failed write has already lost the old content.
bool WriteTextFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closed before the check because buffered bytes may be written only now, and a full disk would
  // show here.
  out.close();
  return !out.fail();
}
