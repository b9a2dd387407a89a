#include "platform/sdl/lesson_panel_page.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/keys/key_guide.h"
#include "platform/sdl/text_wrap.h"

namespace {

constexpr PanelColour kWhite{255, 255, 255};
constexpr PanelColour kGrey{190, 190, 190};
constexpr PanelColour kDimGrey{150, 150, 150};
constexpr PanelColour kYellow{255, 255, 85};
constexpr PanelColour kCyan{85, 255, 255};
constexpr PanelColour kGreen{0, 170, 0};
constexpr PanelColour kCellBorder{85, 85, 85};
constexpr PanelColour kBlack{0, 0, 0};
constexpr PanelColour kMarkedFill{0, 51, 0};
constexpr PanelColour kCodeBack{10, 10, 20};
constexpr PanelColour kRunning{0, 0, 170};
constexpr PanelColour kBarTrack{45, 45, 70};
constexpr PanelColour kBarThumb{140, 140, 180};

constexpr int kSideMargin = 14;
constexpr int kTopMargin = 12;
// Letters are never made smaller than this to fit.
constexpr int kLeastPixels = 7;
// The cost, which the class reads last and least, gives up its size first, down to this.
constexpr int kLeastCostPixels = 10;
// Inside the code's box: the text's distance from its left edge, and the bar's width.
constexpr int kCodeInset = 6;
constexpr int kBarWidth = 4;

// A paragraph's colours: each from where the one before ends to `end`.
struct Run {
  size_t end;
  PanelColour colour;
};

// A row of the listing: a line, or the part of one that goes on below it.
struct CodeRow {
  int x = 0;  // from the code's left edge
  int line = 0;
  size_t begin = 0, end = 0;  // in the line
};

void Pick(const LessonView& view, bool pseudocode, int& first, int& last,
          const std::vector<std::string>*& listing) {
  if (pseudocode && !view.pseudocode.empty()) {
    listing = &view.pseudocode;
    first = view.pseudocodeLine;
    last = view.pseudocodeLast;
    return;
  }
  listing = &view.listing;
  first = view.runningLine;
  last = view.runningLast;
}

class Writer {
 public:
  Writer(PanelMeasure& measure, const PictureRect& area, PanelPage& page, bool place)
      : measure_(measure),
        page_(page),
        place_(place),
        left_(area.left + kSideMargin),
        width_(std::max(1, area.width - 2 * kSideMargin)),
        bottom_(area.top + area.height - kTopMargin / 2),
        y_(area.top + kTopMargin) {}

  int Y() const { return y_; }
  int Bottom() const { return bottom_; }
  // What the texts written from now on come from.
  void From(PanelField field, int source = 0) {
    field_ = field;
    source_ = source;
  }
  int Width() const { return width_; }
  void Gap(int pixels) { y_ += pixels; }

  // The largest size up to `pixels` at which every word of `text` fits `room`.
  int Fitting(PanelFace face, int pixels, std::string_view text, int room) {
    while (pixels > kLeastPixels && WidestWord(text, WidthAt(face, pixels)) > room) --pixels;
    return pixels;
  }

  TextWidth WidthAt(PanelFace face, int pixels) {
    return [this, face, pixels](std::string_view text) { return measure_.Width(face, pixels, text); };
  }

  void Paragraph(PanelFace face, int pixels, std::string_view text, PanelColour colour) {
    Paragraph(face, pixels, text, {Run{text.size(), colour}});
  }

  // Words laid out over as many lines as the width needs, each run in its colour.
  void Paragraph(PanelFace face, int pixels, std::string_view text, const std::vector<Run>& runs) {
    if (text.empty()) return;
    pixels = Fitting(face, pixels, text, width_);
    const TextWidth widthOf = WidthAt(face, pixels);
    const int height = measure_.Height(face, pixels);
    const int skip = measure_.LineSkip(face, pixels);
    for (const WrappedLine& line : WrapWords(text, width_, widthOf)) {
      if (Fits(height)) {
        size_t from = line.begin;
        for (const Run& run : runs) {
          const size_t to = std::min(run.end, line.end);
          if (to > from) {
            const int x = left_ + widthOf(text.substr(line.begin, from - line.begin));
            Put(face, pixels, x, text, from, to, run.colour, height);
            from = to;
          }
        }
      }
      y_ += skip;
    }
  }

  void Box(int x, int y, int w, int h, PanelColour colour) {
    if (place_ && w > 0 && h > 0) page_.boxes.push_back(PanelBox{x, y, w, h, colour});
  }

  // Bytes `begin` to `end` of `source` at x, the spaces at either end left out.
  void Put(PanelFace face, int pixels, int x, std::string_view source, size_t begin, size_t end,
           PanelColour colour, int height) {
    while (end > begin && source[end - 1] == ' ') --end;
    const size_t spaces = std::min(source.find_first_not_of(' ', begin), end) - begin;
    if (!place_ || end == begin + spaces) return;
    x += measure_.Width(face, pixels, source.substr(begin, spaces));
    begin += spaces;
    const std::string_view text = source.substr(begin, end - begin);
    page_.texts.push_back(PanelText{face, pixels, x, y_, measure_.Width(face, pixels, text), height,
                                    std::string(text), colour, field_, source_, begin, end});
  }

  // Whether a line `height` high fits below y; one that does not is left out whole.
  bool Fits(int height) {
    if (y_ + height <= bottom_) return true;
    page_.overflowed = true;
    return false;
  }

  void Vector(const LessonView& view, int pixels) {
    if (view.values.empty()) return;
    const int gap = std::max(3, pixels / 8);
    int cell = 0;
    for (;;) {
      cell = measure_.Width(PanelFace::Mono, pixels, "99") + std::max(8, pixels / 2);
      if (cell <= width_ || pixels <= kLeastPixels) break;
      --pixels;
    }
    const int skip = measure_.LineSkip(PanelFace::Mono, pixels);
    const int height = skip + 4;
    int x = left_;
    for (size_t i = 0; i < view.values.size(); ++i) {
      const int p = static_cast<int>(i) + 1;
      if (x > left_ && x + cell > left_ + width_) {
        x = left_;
        y_ += height + gap;
      }
      if (Fits(height)) {
        const bool inPlay = p == view.first || p == view.second;
        const bool marked = view.markedFirst > 0 && p >= view.markedFirst && p <= view.markedLast;
        Box(x, y_, cell, height, inPlay ? kYellow : marked ? kGreen : kCellBorder);
        Box(x + 1, y_ + 1, cell - 2, height - 2, marked ? kMarkedFill : kBlack);
        const std::string value = std::to_string(view.values[i]);
        const int w = measure_.Width(PanelFace::Mono, pixels, value);
        y_ += 2;
        From(PanelField::Vector, p);
        Put(PanelFace::Mono, pixels, x + (cell - w) / 2, value, 0, value.size(), inPlay ? kYellow : kWhite,
            measure_.Height(PanelFace::Mono, pixels));
        y_ -= 2;
      }
      x += cell + gap;
    }
    y_ += height + 2 * gap;
  }

  // The listing's rows at `pixels`, made smaller until every word of it fits its row.
  std::vector<CodeRow> CodeRows(const std::vector<std::string>& listing, int& pixels) {
    const int room = width_ - 2 * kCodeInset - kBarWidth;
    for (;; --pixels) {
      const int space = measure_.Width(PanelFace::Mono, pixels, " ");
      bool fits = true;
      for (const std::string& line : listing) {
        const size_t indent = std::min(line.find_first_not_of(' '), line.size());
        const int left = static_cast<int>(indent) * space + 2 * space;
        if (WidestWord(line, WidthAt(PanelFace::Mono, pixels)) > room - left) fits = false;
      }
      if (fits || pixels <= kLeastPixels) break;
    }
    const int space = measure_.Width(PanelFace::Mono, pixels, " ");
    const TextWidth widthOf = WidthAt(PanelFace::Mono, pixels);
    std::vector<CodeRow> rows;
    for (size_t i = 0; i < listing.size(); ++i) {
      const std::string& line = listing[i];
      const size_t indent = std::min(line.find_first_not_of(' '), line.size());
      const std::string_view content = std::string_view(line).substr(indent);
      const int x = static_cast<int>(indent) * space;
      const int line1 = static_cast<int>(i) + 1;
      if (content.empty()) {
        rows.push_back({x, line1, indent, indent});
        continue;
      }
      // A line too long for the panel goes on below, two places further in.
      const std::vector<WrappedLine> parts = WrapWords(content, room - x, widthOf, room - x - 2 * space);
      for (size_t k = 0; k < parts.size(); ++k)
        rows.push_back({x + (k > 0 ? 2 * space : 0), line1, indent + parts[k].begin, indent + parts[k].end});
    }
    return rows;
  }

  void Code(const std::vector<std::string>& listing, const std::vector<CodeRow>& rows,
            const PanelCodeWindow& window, int pixels) {
    if (rows.empty()) return;
    const int skip = measure_.LineSkip(PanelFace::Mono, pixels);
    const int height = measure_.Height(PanelFace::Mono, pixels);
    const int top = y_;
    const int boxHeight = window.shown * skip + 8;
    Box(left_, top, width_, boxHeight, kCodeBack);
    y_ += 4;
    for (int r = window.first; r < window.first + window.shown; ++r) {
      if (!Fits(skip)) break;
      const bool running = r >= window.runningFirst && r <= window.runningLast && window.runningFirst >= 0;
      if (running) Box(left_, y_, width_, skip, kRunning);
      const CodeRow& row = rows[static_cast<size_t>(r)];
      From(PanelField::Code, row.line);
      Put(PanelFace::Mono, pixels, left_ + kCodeInset + row.x, listing[static_cast<size_t>(row.line - 1)],
          row.begin, row.end, running ? kYellow : kGrey, height);
      y_ += skip;
    }
    if (window.shown < window.rows) {
      // Where the rows shown lie in the whole listing.
      const int track = boxHeight - 4;
      const int x = left_ + width_ - kBarWidth - 1;
      Box(x, top + 2, kBarWidth, track, kBarTrack);
      Box(x, top + 2 + track * window.first / window.rows, kBarWidth,
          std::max(4, track * window.shown / window.rows), kBarThumb);
    }
    y_ = top + boxHeight;
  }

 private:
  PanelMeasure& measure_;
  PanelPage& page_;
  bool place_;
  int left_, width_, bottom_, y_;
  PanelField field_ = PanelField::Title;
  int source_ = 0;
};

class PanelLayoutRun {
 public:
  PanelLayoutRun(const LessonView& view, const PictureRect& area, bool pseudocode, PanelMeasure& measure)
      : view_(view), area_(area), measure_(measure) {
    Pick(view, pseudocode, runningFirst_, runningLast_, listing_);
    choice_ = !view.pseudocode.empty();
    pseudocode_ = pseudocode && choice_;
  }

  // Everything laid out with letters of `sizes` and `codeRoom` rows of code at most (all of
  // them where negative); the rows of code the space left over would take.
  int Lay(PanelTextSizes sizes, int codeRoom, PanelPage& page, bool place) {
    page = PanelPage{};
    page.pseudocode = pseudocode_;
    Writer out(measure_, area_, page, place);
    const bool lesson = view_.active || view_.preview;
    int codePixels = sizes.code;
    std::vector<CodeRow> rows;
    if (lesson) rows = out.CodeRows(*listing_, codePixels);
    PanelCodeWindow window = CodeWindow(rows, codeRoom);
    page.code = window;
    page.sizes = sizes;
    page.sizes.code = codePixels;
    int leftOver = 0;
    if (view_.preview) {
      Title(out, sizes);
      leftOver = CodeAndRoom(out, rows, window, codePixels, sizes, [&] {
        Cost(out, sizes);
        if (view_.listing.empty()) return;  // every method compared: nothing to start
        out.Gap(sizes.small / 2);
        out.From(PanelField::Hint);
        out.Paragraph(PanelFace::Sans, sizes.text, kPanelStartHint, kDimGrey);
      });
    } else if (!view_.active) {
      out.From(PanelField::Title);
      out.Paragraph(PanelFace::Bold, sizes.title, kPanelKeysTitle, kWhite);
      out.Gap(sizes.text / 3);
      const auto guide = KeyGuide();
      for (size_t i = 0; i < guide.size(); ++i) {
        const KeyGuideEntry& e = guide[i];
        const std::string text = PanelKeyText(e);
        const size_t keys = e.keys.size();
        const size_t what = text.size() - e.what.size();
        out.From(PanelField::Keys, static_cast<int>(i));
        out.Paragraph(PanelFace::Sans, sizes.small, text,
                      {Run{keys, kYellow}, Run{what, kCyan}, Run{text.size(), kGrey}});
        out.Gap(sizes.small / 5);
      }
      leftOver = out.Bottom() - out.Y() >= 0 ? 0 : -1;
    } else {
      Title(out, sizes);
      leftOver = CodeAndRoom(out, rows, window, codePixels, sizes, [&] {
        out.From(PanelField::Variables);
        out.Paragraph(PanelFace::Mono, sizes.code, PanelVariablesText(view_), kCyan);
        out.Gap(sizes.code / 3);
        out.Vector(view_, sizes.code);
        out.From(PanelField::Counts);
        out.Paragraph(PanelFace::Sans, sizes.text, view_.counts, kWhite);
        out.From(PanelField::Step);
        out.Paragraph(PanelFace::Sans, sizes.text, view_.replayStep, kDimGrey);
        out.Gap(sizes.text / 5);
        out.From(PanelField::Sentence);
        out.Paragraph(PanelFace::Sans, sizes.text, view_.sentence, kYellow);
        if (view_.finished) {
          out.Gap(sizes.text / 3);
          Cost(out, sizes);
        }
      });
    }
    return leftOver;
  }

  // The comparison of every method at `pixels` at most (0: the cost's size).
  void SetComparisonPixels(int pixels) { comparisonPixels_ = pixels; }
  bool Compares() const { return !view_.comparison.empty() && !comparisonLeftOut_; }
  void LeaveOutComparison() {
    comparisonLeftOut_ = true;
    comparisonPixels_ = 0;
  }

  // The fewest rows of code that still show the running lines with a row on either side.
  int LeastCodeRows(const PanelPage& page) const {
    const PanelCodeWindow& code = page.code;
    if (code.rows == 0) return 0;
    const int running = code.runningFirst >= 0 ? code.runningLast - code.runningFirst + 1 : 1;
    return std::min(code.rows, running + 2);
  }

 private:
  PanelCodeWindow CodeWindow(const std::vector<CodeRow>& rows, int room) const {
    const int count = static_cast<int>(rows.size());
    int first = -1, last = -1;
    for (int r = 0; r < count; ++r) {
      const int line = rows[static_cast<size_t>(r)].line;
      if (runningFirst_ > 0 && line >= runningFirst_ && line <= std::max(runningFirst_, runningLast_)) {
        if (first < 0) first = r;
        last = r;
      }
    }
    PanelCodeWindow window = ChooseCodeRows(count, first, last, room < 0 ? count : std::min(room, count));
    // Whole lines only: a line that goes on below shows all its rows or none.
    const auto continues = [&](int r) {
      return r > 0 && r < count && rows[static_cast<size_t>(r)].line == rows[static_cast<size_t>(r) - 1].line;
    };
    while (window.shown > 0 && continues(window.first)) {
      ++window.first;
      --window.shown;
    }
    while (window.shown > 0 && continues(window.first + window.shown)) --window.shown;
    return window;
  }

  void Title(Writer& out, const PanelTextSizes& sizes) {
    out.From(PanelField::Title);
    out.Paragraph(PanelFace::Bold, sizes.title, view_.title, kWhite);
    if (choice_) {
      out.From(PanelField::Language);
      out.Paragraph(PanelFace::Sans, sizes.small, PanelLanguageText(pseudocode_), kDimGrey);
    }
    out.Gap(4);
  }

  // The cost, then every method compared, which gives up its size with it.
  void Cost(Writer& out, const PanelTextSizes& sizes) {
    for (size_t i = 0; i < view_.cost.size(); ++i) {
      out.From(PanelField::Cost, static_cast<int>(i));
      out.Paragraph(PanelFace::Sans, sizes.small, view_.cost[i], i == 0 ? kWhite : kGrey);
    }
    if (!Compares()) return;
    if (!view_.cost.empty()) out.Gap(sizes.small / 2);
    const int pixels = comparisonPixels_ > 0 ? std::min(comparisonPixels_, sizes.small) : sizes.small;
    for (size_t i = 0; i < view_.comparison.size(); ++i) {
      out.From(PanelField::Comparison, static_cast<int>(i));
      out.Paragraph(PanelFace::Sans, pixels, view_.comparison[i], i == 0 ? kWhite : kCyan);
    }
  }

  // The code, then what comes after it; the rows of code more that the room left would hold
  // (negative: rows too many).
  template <typename After>
  int CodeAndRoom(Writer& out, const std::vector<CodeRow>& rows, const PanelCodeWindow& window,
                  int codePixels, const PanelTextSizes& sizes, After after) {
    out.Code(*listing_, rows, window, codePixels);
    if (!rows.empty()) out.Gap(sizes.text / 2);
    after();
    const int skip = measure_.LineSkip(PanelFace::Mono, codePixels);
    return (out.Bottom() - out.Y()) / std::max(1, skip) - (out.Bottom() < out.Y() ? 1 : 0);
  }

  const LessonView& view_;
  const PictureRect& area_;
  PanelMeasure& measure_;
  const std::vector<std::string>* listing_ = nullptr;
  int runningFirst_ = 0, runningLast_ = 0;
  bool choice_ = false;
  bool pseudocode_ = false;
  int comparisonPixels_ = 0;
  bool comparisonLeftOut_ = false;
};

PanelTextSizes Smaller(PanelTextSizes sizes) {
  const auto less = [](int pixels) { return std::max(kLeastPixels, pixels * 11 / 12); };
  return PanelTextSizes{less(sizes.code), less(sizes.text), less(sizes.small), less(sizes.title)};
}

}  // namespace

std::string PanelVariablesText(const LessonView& view) {
  std::string text;
  for (const auto& [name, value] : view.variables)
    text += (text.empty() ? "" : "   ") + name + "\u00a0=\u00a0" + std::to_string(value);
  return text;
}

std::string PanelKeyText(const KeyGuideEntry& entry) {
  return std::string(entry.keys) + " (" + std::string(entry.where) + "): " + std::string(entry.what);
}

std::string PanelLanguageText(bool pseudocode) {
  return pseudocode ? "Codul în pseudocod (L: C++)" : "Codul în C++ (L: pseudocod)";
}

PanelCodeWindow ChooseCodeRows(int rows, int runningFirst, int runningLast, int room) {
  PanelCodeWindow window{0, std::clamp(room, 0, rows), rows, runningFirst, runningLast};
  if (window.shown == rows || runningFirst < 0) return window;
  const int running = runningLast - runningFirst + 1;
  // At least one row above them, where there is room for one below too.
  const int spare = window.shown - running;
  const int above = spare >= 2 ? std::max(1, spare / 3) : 0;
  window.first = std::clamp(runningFirst - above, 0, rows - window.shown);
  return window;
}

PanelPage LayOutLessonPanel(const LessonView& view, const PictureRect& area, const PanelTextSizes& sizes,
                            bool pseudocode, PanelMeasure& measure) {
  PanelLayoutRun run(view, area, pseudocode, measure);
  PanelPage page;
  // Laid out first with no code, to see how many rows of it the rest leaves room for; the
  // sizes last laid out so are not laid out again while nothing else of the run changed.
  std::optional<PanelTextSizes> laid;
  int laidRoom = 0;
  const auto roomAt = [&](const PanelTextSizes& tried, bool whole) -> std::optional<int> {
    if (!laid || !(*laid == tried)) {
      laidRoom = run.Lay(tried, 0, page, false);
      laid = tried;
    }
    const int room = laidRoom;
    if (page.overflowed || room < (whole ? page.code.rows : run.LeastCodeRows(page))) return std::nullopt;
    return room;
  };
  const auto done = [&](const PanelTextSizes& tried, int room) {
    run.Lay(tried, room, page, true);
    return page;
  };
  // The cost's sizes from its own down to the least it is given up to, one tenth at a time.
  const bool withCost = view.finished || view.preview;
  const auto costSizes = [&](PanelTextSizes tried) {
    std::vector<PanelTextSizes> smaller;
    // Two thirds of its size at least, where that is more than the least of all.
    const int least = std::min(std::max(kLeastCostPixels, tried.small * 2 / 3), tried.small);
    while (withCost && tried.small > least) {
      tried.small = std::max(least, tried.small * 9 / 10);
      smaller.push_back(tried);
    }
    return smaller;
  };
  // The comparison of every method, read last of all, gives up its size after the cost's and
  // before anything else: down to the least of all letters.
  const auto comparisonRoom = [&](const PanelTextSizes& tried, bool whole) -> std::optional<int> {
    for (int pixels = tried.small; run.Compares() && pixels > kLeastPixels;) {
      pixels = std::max(kLeastPixels, pixels * 9 / 10);
      run.SetComparisonPixels(pixels);
      laid.reset();
      if (auto room = roomAt(tried, whole)) return room;
    }
    run.SetComparisonPixels(0);
    laid.reset();
    return std::nullopt;
  };
  // The whole listing where the cost can give it room; else the part around its running
  // lines, the cost as large as leaves them room; else every letter smaller.
  const auto attempt = [&](const PanelTextSizes& tried) -> std::optional<PanelPage> {
    if (auto room = roomAt(tried, true)) return done(tried, *room);
    for (const PanelTextSizes& cost : costSizes(tried))
      if (auto room = roomAt(cost, true)) return done(cost, *room);
    const PanelTextSizes leastCost = costSizes(tried).empty() ? tried : costSizes(tried).back();
    if (auto room = comparisonRoom(leastCost, true)) return done(leastCost, *room);
    if (auto room = roomAt(tried, false)) return done(tried, *room);
    for (const PanelTextSizes& cost : costSizes(tried))
      if (auto room = roomAt(cost, false)) return done(cost, *room);
    if (auto room = comparisonRoom(leastCost, false)) return done(leastCost, *room);
    return std::nullopt;
  };
  // At the end of a demonstration the comparison comes after the lesson's own texts: where
  // it has no room beside them at their sizes, even at the least letters, it is left out
  // (6 at the menu shows it on a panel of its own).
  if (view.active && run.Compares()) {
    if (auto fitted = attempt(sizes)) return *fitted;
    run.LeaveOutComparison();
    laid.reset();
  }
  for (PanelTextSizes tried = sizes;; tried = Smaller(tried)) {
    if (auto fitted = attempt(tried)) return *fitted;
    if (tried == Smaller(tried)) {
      const int room = run.Lay(tried, 0, page, false);
      return done(tried, std::max(room, run.LeastCodeRows(page)));
    }
  }
}
