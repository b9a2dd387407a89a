#include "platform/sdl/text_wrap.h"

#include <algorithm>
#include <string_view>

namespace {

struct Word {
  size_t begin, end;
};

std::vector<Word> WordsOf(std::string_view text) {
  std::vector<Word> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == text.size()) break;
    const size_t end = std::min(text.find(' ', at), text.size());
    words.push_back({at, end});
    at = end;
  }
  return words;
}

// A word made only of an operator: a break beside it would part a formula.
bool IsOperator(std::string_view word) {
  static constexpr std::string_view kOperators[] = {"=", "==", "!=", "<",  ">",  "<=", ">=", "≤",
                                                    "≥", "≠",  "+",  "-",  "−",  "*",  "×",  "/",
                                                    "%", "←",  "+=", "-=", "&&", "||"};
  return std::find(std::begin(kOperators), std::end(kOperators), word) != std::end(kOperators);
}

// How deep inside brackets the text stands after `word`, from `depth` before it.
int DepthAfter(std::string_view word, int depth) {
  static constexpr std::string_view kOpen[] = {"(", "[", "⌊", "⌈"};
  static constexpr std::string_view kClose[] = {")", "]", "⌋", "⌉"};
  for (size_t at = 0; at < word.size(); ++at) {
    for (const std::string_view open : kOpen)
      if (word.substr(at, open.size()) == open) ++depth;
    for (const std::string_view close : kClose)
      if (word.substr(at, close.size()) == close && depth > 0) --depth;
  }
  return depth;
}

}  // namespace

std::vector<WrappedLine> WrapWords(std::string_view text, int width, const TextWidth& widthOf,
                                   int laterWidth) {
  std::vector<WrappedLine> lines;
  const std::vector<Word> words = WordsOf(text);
  if (words.empty()) return lines;
  // good[i]: a break after word i keeps formulas whole.
  std::vector<bool> good(words.size(), true);
  int depth = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    depth = DepthAfter(text.substr(words[i].begin, words[i].end - words[i].begin), depth);
    const auto word = [&](size_t k) { return text.substr(words[k].begin, words[k].end - words[k].begin); };
    good[i] = depth == 0 && !IsOperator(word(i)) && (i + 1 == words.size() || !IsOperator(word(i + 1)));
  }
  const auto fits = [&](size_t first, size_t last, int room) {
    return widthOf(text.substr(words[first].begin, words[last].end - words[first].begin)) <= room;
  };
  size_t first = 0;
  while (first < words.size()) {
    const int room = lines.empty() || laterWidth < 0 ? width : laterWidth;
    // The farthest break that fits: a good one if any fits, else any.
    size_t lastGood = words.size(), lastAny = words.size();
    for (size_t last = first; last < words.size(); ++last) {
      if (!fits(first, last, room)) break;
      lastAny = last;
      if (good[last]) lastGood = last;
    }
    // A formula kept whole is worth a shorter line, not one left more than half empty.
    const bool goodEnough =
        lastGood != words.size() &&
        (lastGood == lastAny ||
         2 * widthOf(text.substr(words[first].begin, words[lastGood].end - words[first].begin)) >= room);
    const size_t last = goodEnough ? lastGood : lastAny != words.size() ? lastAny : first;
    lines.push_back({words[first].begin, words[last].end});
    first = last + 1;
  }
  return lines;
}

int WidestWord(std::string_view text, const TextWidth& widthOf) {
  int widest = 0;
  for (const Word& word : WordsOf(text))
    widest = std::max(widest, widthOf(text.substr(word.begin, word.end - word.begin)));
  return widest;
}
