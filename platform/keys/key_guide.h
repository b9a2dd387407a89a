#pragma once
// Every key of the program, one entry each: which keys, where they act and what they do, in
// Romanian for the help screen (F1) and in English for the README's key table and the
// manual page, which a test holds to these same words.

#include <span>
#include <string_view>

struct KeyGuideEntry {
  std::string_view keys, where, what;        // on the help screen
  std::string_view keysEn, whereEn, whatEn;  // in the README and the manual page
};

std::span<const KeyGuideEntry> KeyGuide();

// The help screen's heading.
inline constexpr std::string_view kKeyGuideTitle = "Tastele programului (orice tastă închide)";
