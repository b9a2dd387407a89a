#pragma once
// Golden screens: pictures of chosen moments of the whole program, stored in the repository
// as text, one hex digit (the palette index) a pixel and one line a row, so that a change
// to any pixel of them shows in `git diff` as the rows it touched. The pictures the other
// tests compare with are drawn at test time by the same fonts and OutTextXY as the code
// under test; these are not, so a change of the fonts or of the text drawing shows here.
//
// `make goldens` re-makes them (tests/tools/remake_goldens) after an intended change.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GoldenScreen {
  std::string_view name;  // also the file's name, without ".txt"
  std::string_view what;  // the header line's description
  // Typed from the program's start, as they are: Enter is '\r'; the menu also takes "H"
  // and "P" for its arrows. '\xe0' and the byte after it are an extended key, 0 and that
  // scan code ("\xe0M" the Right arrow), as the keyboard's grey keys once announced it.
  std::string keys;
  // The picture is taken at the first pause that starts at this virtual time (ms) or
  // later; below zero, when the program waits for a key beyond the script.
  long long atMs = -1;
};

// The screens kept as goldens.
const std::vector<GoldenScreen>& GoldenScreens();

// The program run in the harness with the screen's keys. The picture is returned in
// `pixels` (kScreenWidth by kScreenHeight palette indices); false, with the reason in
// `error`, when the moment never came or the keys were not all read by then.
bool RenderGoldenScreen(const GoldenScreen& screen, std::vector<uint8_t>& pixels, std::string& error);

// The stored form: a header line naming the screen, then one line of hex digits a row.
std::string GoldenText(const GoldenScreen& screen, const std::vector<uint8_t>& pixels);
// Reads the stored form back; false, with the reason in `error`, unless it holds exactly
// kScreenHeight rows of kScreenWidth hex digits.
bool ParseGoldenText(std::string_view text, std::vector<uint8_t>& pixels, std::string& error);

// The file of a golden in the repository's goldens folder.
std::string GoldenPath(const GoldenScreen& screen);
bool ReadTextFile(const std::string& path, std::string& text);
bool WriteTextFile(const std::string& path, std::string_view text);
