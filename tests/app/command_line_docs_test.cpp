// The README's option table and the manual page's OPTIONS say what --help says: one row or
// entry for each option --help lists, in the same order and the same words.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;  // synopsis, description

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

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The options --help lists: a line "  --name ARG   words" for each, its words going on in
// the indented lines under it.
Options HelpOptions() {
  char name[] = "algoritmi", help[] = "--help";
  char* argv[] = {name, help, nullptr};
  std::istringstream lines(Between(ParseCommandLine(2, argv).out, "Options:\n", "\n\n") + "\n");
  Options options;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  -", 0) == 0) {
      const size_t gap = line.find("  ", 2);
      options.emplace_back(line.substr(2, gap - 2),
                           gap == std::string::npos ? "" : Trimmed(line.substr(gap)));
    } else if (!options.empty()) {
      std::string& words = options.back().second;
      words += (words.empty() ? "" : " ") + Trimmed(line);
    }
  }
  return options;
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

// An option's synopsis as the manual page marks it up: the names bold, the value italic.
std::string RoffSynopsis(const std::string& synopsis) {
  const size_t comma = synopsis.find(", ");
  if (comma != std::string::npos)
    return ".BR " + Roff(synopsis.substr(0, comma)) + " \", \" " + Roff(synopsis.substr(comma + 2));
  const size_t blank = synopsis.find(' ');
  if (blank != std::string::npos)
    return ".BI " + Roff(synopsis.substr(0, blank)) + " \" " + synopsis.substr(blank + 1) + "\"";
  return ".B " + Roff(synopsis);
}

TEST(CommandLineDocs, HelpListsEveryOptionWithItsWords) {
  const Options options = HelpOptions();
  std::vector<std::string> synopses;
  for (const auto& [synopsis, words] : options) {
    synopses.push_back(synopsis);
    EXPECT_FALSE(words.empty()) << synopsis;
  }
  EXPECT_EQ(synopses, (std::vector<std::string>{"--vector LIST", "--method NAME", "--exercise NAME",
                                                "--full-screen", "--speed FACTOR", "--no-music",
                                                "--export FILE", "-h, --help", "-V, --version"}));
}

TEST(CommandLineDocs, TheReadmesOptionTableHasOneRowForEachOptionOfHelpInTheSameWords) {
  const std::string table =
      Between(Read("README.md"), "| Option | What it does |\n|---|---|\n", "\n\n") + "\n";
  std::string expected;
  for (const auto& [synopsis, words] : HelpOptions()) expected += "| `" + synopsis + "` | " + words + " |\n";
  EXPECT_EQ(table, expected);
}

TEST(CommandLineDocs, TheManualPagesOptionsHaveOneEntryForEachOptionOfHelpInTheSameWords) {
  const std::string section = Between(Read("packaging/algoritmi.6.in"), ".SH OPTIONS\n", "\n.SH ") + "\n";
  const size_t first = section.find(".TP\n");
  ASSERT_NE(first, std::string::npos);
  std::string expected;
  for (const auto& [synopsis, words] : HelpOptions())
    expected += ".TP\n" + RoffSynopsis(synopsis) + "\n" + Roff(words) + ".\n";
  EXPECT_EQ(section.substr(first), expected);
}

}  // namespace
