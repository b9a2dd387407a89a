// The README's key table and the manual page's KEYS say what the help screen says: one
// entry of the key guide for each of their rows, in the same order and the same words.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys/key_guide.h"

namespace {

std::string Read(const std::string& name) {
  std::ifstream in(std::string(ALGORITMI_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The text between `from` and the first `to` after it; "" when either is missing.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t start = text.find(from);
  if (start == std::string::npos) return "";
  const size_t end = text.find(to, start + from.size());
  if (end == std::string::npos) return "";
  return text.substr(start + from.size(), end - start - from.size());
}

// Written as the manual page's roff writes text: a minus sign and straight quotes escaped.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '-')
      out += "\\-";
    else if (c == '"')
      out += "\\(dq";
    else
      out += c;
  }
  return out;
}

TEST(KeyGuide, TheReadmesKeyTableHasOneRowForEachEntryInTheSameWords) {
  const std::string table =
      Between(Read("README.md"), "| Key | Where | What it does |\n|---|---|---|\n", "\n\n") + "\n";
  std::string expected;
  for (const KeyGuideEntry& e : KeyGuide())
    expected += "| " + std::string(e.keysEn) + " | " + std::string(e.whereEn) + " | " +
                std::string(e.whatEn) + " |\n";
  EXPECT_EQ(table, expected);
}

TEST(KeyGuide, TheManualPagesKeysSectionHasOneEntryForEachInTheSameWords) {
  const std::string keys = Between(Read("packaging/algoritmi.6.in"), ".SH KEYS\n", ".PP\n");
  std::string expected;
  for (const KeyGuideEntry& e : KeyGuide())
    expected += ".TP\n.B " + Roff(e.keysEn) + "\n" + Roff(e.whereEn) + ": " + Roff(e.whatEn) + ".\n";
  EXPECT_EQ(keys, expected);
}

}  // namespace
