#pragma once
// Text laid out in lines no wider than a width, broken only where a space stands, so that no
// word is ever cut: the lesson panel's sentences, counts, costs and code. A formula keeps
// together where it can: a line breaks first outside brackets and away from an operator
// ("n(n − 1)/2 = 45", "7 > 3", "i ← 1"), and inside them only where nothing else fits.
// A no-break space (U+00A0) is no place for a break.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// The width of a text in pixels.
using TextWidth = std::function<int(std::string_view)>;

// A line of a wrapped text: its bytes in the text, the spaces at its break left out.
struct WrappedLine {
  size_t begin = 0, end = 0;
  friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

// The lines of `text`, the first no wider than `width` and the others than `laterWidth`
// (the same as the first where it is negative). A word wider than a whole line stands
// alone on its line, wider than it: the caller chooses letters that let every word fit.
std::vector<WrappedLine> WrapWords(std::string_view text, int width, const TextWidth& widthOf,
                                   int laterWidth = -1);

// The widest word of `text`.
int WidestWord(std::string_view text, const TextWidth& widthOf);
