#pragma once
// The menu's items: a label for each row and the description its status line shows.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kMenuItems = 10;
inline constexpr size_t kMenuTextLength = 50;  // a menu text holds at most this many characters

// Items are numbered 1 to 10 from the top, as on the screen.
struct MenuTexts {
  std::array<std::string, kMenuItems> labels;
  std::array<std::string, kMenuItems> descriptions;

  const std::string& Label(int item) const { return labels.at(static_cast<size_t>(item - 1)); }
  const std::string& Description(int item) const { return descriptions.at(static_cast<size_t>(item - 1)); }
};

extern MenuTexts MenuTable;
extern int16_t ItemCount;

// Cuts a text to the length a menu text can hold.
std::string MenuText(std::string_view text);

// Sets ItemCount to 10 and fills MenuTable.
void InitMenuTable();
