// The methods' code in the exam's pseudocode: every listing is laid out in the exam's
// brackets, writes ← for its assignments and none of C++'s signs, and at every view of every
// demonstration its running lines are the same lines of the same step as the C++ listing's:
// the same C++ lines always go with the same pseudocode lines, and these name no variable,
// test or assignment that those do not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/lesson.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/base/utf8_decoder.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/lesson_recording.h"

namespace {

constexpr uint8_t kSearchedValue = 40;

const std::vector<std::vector<int>> kVectors = {
    {3, 1, 2}, {90, 70, 50, 30, 10}, {40, 20, 40, 20, 40, 7}, {1, 2, 3, 4, 5}, {42},
};

const LessonScript* const kScripts[] = {
    &kBubbleLesson,          &kInterchangeLesson,     &kCountingLesson,        &kDirectInsertionLesson,
    &kDirectSelectionLesson, &kBinaryInsertionLesson, &kBinarySearchLesson,    &kQuickLesson,
    &kMergeSortLesson,       &kMergeTwoLesson,        &kSequentialSearchLesson};

const LessonScript& ScriptOf(const std::string& demonstration) {
  const std::map<std::string, const LessonScript*> scripts = {
      {"Bubble", &kBubbleLesson},
      {"Interchange", &kInterchangeLesson},
      {"Counting", &kCountingLesson},
      {"DirectInsertion", &kDirectInsertionLesson},
      {"DirectSelection", &kDirectSelectionLesson},
      {"BinaryInsertion", &kBinaryInsertionLesson},
      {"BinarySearch", &kBinarySearchLesson},
      {"Quick", &kQuickLesson},
      {"MergeSort", &kMergeSortLesson},
      {"MergeTwo", &kMergeTwoLesson},
      {"SequentialSearch", &kSequentialSearchLesson},
  };
  return *scripts.at(demonstration);
}

// The words of some lines, less the languages' own: what is left names variables. A word is
// made of letters (Romanian's too), digits and _; the brackets, arrows and signs part them.
std::set<std::u32string> NamesIn(const std::vector<std::string_view>& lines) {
  static const std::set<std::u32string> keywords = {
      U"void", U"int",  U"for",  U"while",  U"if",     U"else", U"return",     U"pentru",     U"execută",
      U"cât",  U"timp", U"dacă", U"atunci", U"altfel", U"și",   U"returnează", U"subprogram",
  };
  std::set<std::u32string> names;
  for (std::string_view line : lines) {
    std::u32string word;
    const auto flush = [&] {
      if (!word.empty() && !(word[0] >= U'0' && word[0] <= U'9') && !keywords.count(word)) names.insert(word);
      word.clear();
    };
    ForEachCodePoint(line, [&](char32_t c) {
      const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                          c == U'_' || (c >= 0xC0 && c <= 0x24F);
      if (letter)
        word += c;
      else
        flush();
    });
    flush();
  }
  return names;
}

std::string Printed(const std::set<std::u32string>& names) {
  std::string text;
  for (const std::u32string& name : names) {
    text += text.empty() ? "" : " ";
    for (const char32_t c : name) text += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return text;
}

// What some lines do, as the same words in both languages: "dacă", "altfel", "pentru", "cât
// timp", "returnează", and each variable or element they assign ("a[i + 1]").
std::string Trimmed(std::string_view text) {
  const char* const blanks = " \t{};,";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::set<std::string> StatementsOf(const std::vector<std::string_view>& lines, bool cpp) {
  std::set<std::string> done;
  for (std::string_view line : lines) {
    if (!cpp) {
      while (line.starts_with("│") || line.starts_with("┌") || line.starts_with("└"))
        line.remove_prefix(std::string_view("│").size());
    }
    std::string text = Trimmed(line);
    const auto word = [&](std::string_view keyword, const char* same) {
      if (!text.starts_with(keyword)) return false;
      done.insert(same);
      text = Trimmed(std::string_view(text).substr(keyword.size()));
      return true;
    };
    if (cpp) {
      if (word("for (", "pentru") || word("while (", "cât timp")) continue;  // their own assignments aside
      word("else", "altfel");
      text = Trimmed(text);
      if (word("if (", "dacă")) text = Trimmed(std::string_view(text).substr(text.find(')') + 1));
      if (word("return", "returnează")) continue;
      if (text.starts_with("int ")) text = text.substr(4);
    } else {
      if (word("pentru ", "pentru") || word("cât timp ", "cât timp") || word("dacă ", "dacă") ||
          word("returnează", "returnează"))
        continue;
      word("altfel", "altfel");
    }
    // The assignments, one a statement (the declarations of C++ part theirs with commas).
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = std::min(text.find(';', at), text.size());
      std::string_view statement = std::string_view(text).substr(at, end - at);
      for (size_t part = 0; part < statement.size();) {
        const size_t comma =
            std::min(cpp ? statement.find(',', part) : std::string_view::npos, statement.size());
        const std::string_view piece = statement.substr(part, comma - part);
        const std::string_view sign = cpp ? " = " : " ← ";
        const size_t assigned = piece.find(sign);
        if (assigned != std::string_view::npos) {
          done.insert(Trimmed(piece.substr(0, assigned)));
        } else if (cpp && (piece.ends_with("++") || piece.ends_with("--"))) {
          done.insert(Trimmed(piece.substr(0, piece.size() - 2)));
        }
        part = comma + 1;
      }
      at = end + 1;
    }
  }
  return done;
}

std::string Printed(const std::set<std::string>& done) {
  std::string text;
  for (const std::string& one : done) text += (text.empty() ? "" : ", ") + one;
  return text;
}

std::vector<std::string_view> Lines(std::span<const std::string_view> listing, int first, int last) {
  std::vector<std::string_view> lines;
  for (int k = first; k <= last; ++k) lines.push_back(listing[static_cast<size_t>(k - 1)]);
  return lines;
}

// The exam's layout: a block opens with ┌ after the bars of the blocks around it, its lines
// stand one bar further in (altfel too), and it closes with └■ at its own depth; pentru and
// cât timp end in execută, dacă in atunci; assignments are ←, and no sign of C++ is left.
TEST(LessonPseudocode, EveryListingIsInTheExamsLayout) {
  for (const LessonScript* script : kScripts) {
    SCOPED_TRACE(std::string(script->title));
    ASSERT_FALSE(script->pseudocode.empty());
    std::vector<std::string_view> open;  // the opening word of each block around the line
    for (std::string_view line : script->pseudocode) {
      SCOPED_TRACE(std::string(line));
      size_t depth = 0;
      std::string_view rest = line;
      while (rest.starts_with("│")) rest.remove_prefix(std::string_view("│").size()), ++depth;
      if (rest.starts_with("└■")) {
        EXPECT_EQ(rest, "└■");
        ASSERT_EQ(depth + 1, open.size()) << "a block closed at another depth";
        open.pop_back();
        continue;
      }
      const bool opens = rest.starts_with("┌");
      if (opens) rest.remove_prefix(std::string_view("┌").size());
      EXPECT_EQ(depth, open.size()) << "a line at another depth than its block's";
      if (!opens && !open.empty() && rest.starts_with(" ")) rest.remove_prefix(1);
      if (rest.starts_with("pentru ") || rest.starts_with("cât timp ")) {
        EXPECT_TRUE(opens);
        EXPECT_TRUE(rest.ends_with(" execută"));
      } else if (rest.starts_with("dacă ")) {
        EXPECT_TRUE(opens);
        EXPECT_TRUE(rest.ends_with(" atunci"));
      } else if (rest == "altfel") {
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.back(), "dacă") << "altfel outside a dacă";
      } else {
        EXPECT_FALSE(opens);
        EXPECT_TRUE(rest.find('=') == std::string_view::npos) << "an assignment is written with ←";
      }
      for (std::string_view sign : {"==", "!=", "<=", ">=", "++", "--", "&&", "||", "{", "}", "/*", "//"})
        EXPECT_EQ(rest.find(sign), std::string_view::npos) << sign;
      if (opens) open.push_back(rest.substr(0, rest.find(' ')));
    }
    EXPECT_TRUE(open.empty()) << "a block left open";
  }
}

// Every step's lines lie in both listings, and a step has pseudocode lines exactly where it
// has C++ lines.
TEST(LessonPseudocode, EveryStepHasItsLinesInBothListings) {
  for (const LessonScript* script : kScripts) {
    SCOPED_TRACE(std::string(script->title));
    const auto expectLines = [&](LessonLines code, LessonLines pseudocode) {
      EXPECT_EQ(code.first == 0, pseudocode.first == 0);
      EXPECT_LE(pseudocode.first, pseudocode.last);
      EXPECT_LE(pseudocode.last, script->pseudocode.size());
    };
    for (const LessonStep& step : script->steps) {
      expectLines(step.lines, step.pseudocode);
      expectLines(step.outcome.lines, step.outcome.pseudocode);
    }
  }
}

TEST(LessonPseudocode, ItsRunningLinesAreTheSameLinesOfTheSameStepAsTheListingsAtEveryView) {
  std::map<std::string, std::map<std::pair<int, int>, std::pair<int, int>>> pairs;
  ForEveryDemonstrationOn(kVectors, [&](const NamedDemonstration& method, const std::vector<int>& values) {
    const LessonScript& script = ScriptOf(method.name);
    Harness h;
    Lesson lesson;
    const LessonListening listening(lesson);
    RecordLessonViews display;
    h.console.Type("  ");
    ElementBuffer buffer = BufferOf(values);
    method.Searching(kSearchedValue)(static_cast<uint8_t>(values.size()), buffer);
    ASSERT_GT(display.views.size(), 2u);
    for (const LessonView& view : display.views) {
      EXPECT_EQ(view.pseudocode,
                std::vector<std::string>(script.pseudocode.begin(), script.pseudocode.end()));
      const std::pair<int, int> code{view.runningLine, view.runningLast};
      const std::pair<int, int> pseudocode{view.pseudocodeLine, view.pseudocodeLast};
      SCOPED_TRACE("C++ lines " + std::to_string(code.first) + "-" + std::to_string(code.second) + ", \"" +
                   view.sentence + "\"");
      EXPECT_EQ(code.first == 0, pseudocode.first == 0);
      if (code.first == 0) continue;
      ASSERT_GE(pseudocode.first, 1);
      ASSERT_LE(pseudocode.first, pseudocode.second);
      ASSERT_LE(pseudocode.second, static_cast<int>(script.pseudocode.size()));
      const auto [known, added] = pairs[method.name].emplace(code, pseudocode);
      EXPECT_EQ(known->second, pseudocode) << "the same C++ lines went with other pseudocode lines";
      const std::set<std::u32string> named = NamesIn(Lines(script.listing, code.first, code.second));
      const std::set<std::u32string> pseudoNamed =
          NamesIn(Lines(script.pseudocode, pseudocode.first, pseudocode.second));
      EXPECT_TRUE(std::includes(named.begin(), named.end(), pseudoNamed.begin(), pseudoNamed.end()))
          << "C++ names " << Printed(named) << ", pseudocode " << Printed(pseudoNamed);
      EXPECT_EQ(named.empty(), pseudoNamed.empty()) << Printed(named);
      const std::set<std::string> done = StatementsOf(Lines(script.listing, code.first, code.second), true);
      const std::set<std::string> pseudoDone =
          StatementsOf(Lines(script.pseudocode, pseudocode.first, pseudocode.second), false);
      EXPECT_TRUE(std::includes(done.begin(), done.end(), pseudoDone.begin(), pseudoDone.end()))
          << "C++ does " << Printed(done) << "; pseudocode " << Printed(pseudoDone);
      EXPECT_EQ(done.empty(), pseudoDone.empty()) << Printed(done);
    }
  });
}

}  // namespace
