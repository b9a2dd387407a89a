// The lesson panel's page, laid out with letters of a plain measure: which rows of a long
// listing it shows, the pseudocode where it is chosen and there, and what gives up its room
// first when not all fits.

#include "platform/sdl/lesson_panel_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Letters six tenths of their size wide, lines their size and a fifth high.
class PlainMeasure final : public PanelMeasure {
 public:
  int Width(PanelFace, int pixels, std::string_view text) override {
    int letters = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return letters * pixels * 6 / 10;
  }
  int Height(PanelFace, int pixels) override { return pixels * 6 / 5; }
  int LineSkip(PanelFace, int pixels) override { return pixels * 6 / 5; }
};

TEST(LessonPanelPage, TheCodesWindowKeepsTheRunningRowsAThirdDown) {
  struct Case {
    int rows, first, last, room;
    PanelCodeWindow window;
  } cases[] = {
      {10, 4, 4, 20, {0, 10, 10, 4, 4}},  // all fits
      {20, 10, 10, 7, {8, 7, 20, 10, 10}},  {20, 10, 12, 7, {9, 7, 20, 10, 12}},
      {20, 1, 1, 7, {0, 7, 20, 1, 1}},                                            // near the top
      {20, 19, 19, 7, {13, 7, 20, 19, 19}},                                       // at the bottom
      {20, 10, 10, 3, {9, 3, 20, 10, 10}},                                        // one row above, one below
      {20, 10, 10, 1, {10, 1, 20, 10, 10}}, {20, -1, -1, 5, {0, 5, 20, -1, -1}},  // nothing runs: the top
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseCodeRows(c.rows, c.first, c.last, c.room), c.window)
        << c.rows << " rows, " << c.first << " to " << c.last << " running, room for " << c.room;
}

LessonView Listed(int lines, int running) {
  LessonView view;
  view.active = true;
  view.title = "Proba";
  for (int i = 1; i <= lines; ++i) view.listing.push_back("  linia " + std::to_string(i) + ";");
  view.runningLine = view.runningLast = running;
  view.values = {3, 1, 2};
  view.counts = "1 comparație";
  view.sentence = "Compar a[1]=3 cu a[2]=1.";
  return view;
}

std::vector<std::string> Code(const PanelPage& page) {
  std::vector<std::string> code;
  for (const PanelText& text : page.texts)
    if (text.field == PanelField::Code) code.push_back(text.text);
  return code;
}

TEST(LessonPanelPage, ALongListingShowsTheRowsAroundItsRunningLineWithABarBeside) {
  PlainMeasure measure;
  const PictureRect area{0, 0, 300, 400};
  const PanelPage page = LayOutLessonPanel(Listed(40, 30), area, {16, 16, 14, 18}, false, measure);
  EXPECT_FALSE(page.overflowed);
  ASSERT_LT(page.code.shown, 40);
  EXPECT_LE(page.code.first, 29);
  EXPECT_GT(page.code.first + page.code.shown, 29);
  const std::vector<std::string> code = Code(page);
  EXPECT_EQ(code.size(), static_cast<size_t>(page.code.shown));
  EXPECT_EQ(code.front(), "linia " + std::to_string(page.code.first + 1) + ";");
  // The bar's track and its thumb, at the code box's right edge.
  int atRight = 0;
  for (const PanelBox& box : page.boxes)
    if (box.x + box.width == area.width - 14 - 1 && box.width < 10) ++atRight;
  EXPECT_EQ(atRight, 2);
  // A listing that fits has no bar.
  const PanelPage whole = LayOutLessonPanel(Listed(5, 3), area, {16, 16, 14, 18}, false, measure);
  EXPECT_EQ(Code(whole).size(), 5u);
  for (const PanelBox& box : whole.boxes) EXPECT_GE(box.width, 10);
}

TEST(LessonPanelPage, LShowsThePseudocodeWithItsOwnRunningLinesWhereTheViewHasOne) {
  PlainMeasure measure;
  const PictureRect area{0, 0, 400, 700};
  LessonView view = Listed(4, 2);
  view.pseudocode = {"pentru i ← 1, n execută", "  dacă a[i] > a[i + 1] atunci", "sfârșit"};
  view.pseudocodeLine = view.pseudocodeLast = 3;
  const auto running = [](const PanelPage& page) {
    for (const PanelText& text : page.texts)
      if (text.field == PanelField::Code && text.colour == PanelColour{255, 255, 85}) return text.text;
    return std::string();
  };
  const auto language = [](const PanelPage& page) {
    for (const PanelText& text : page.texts)
      if (text.field == PanelField::Language) return text.text;
    return std::string();
  };
  const PanelPage cpp = LayOutLessonPanel(view, area, {16, 16, 14, 18}, false, measure);
  EXPECT_EQ(Code(cpp).size(), 4u);
  EXPECT_EQ(running(cpp), "linia 2;");
  EXPECT_EQ(language(cpp), "Codul în C++ (L: pseudocod)");
  EXPECT_FALSE(cpp.pseudocode);
  const PanelPage pseudocode = LayOutLessonPanel(view, area, {16, 16, 14, 18}, true, measure);
  EXPECT_EQ(Code(pseudocode),
            (std::vector<std::string>{"pentru i ← 1, n execută", "dacă a[i] > a[i + 1] atunci", "sfârșit"}));
  EXPECT_EQ(running(pseudocode), "sfârșit");
  EXPECT_EQ(language(pseudocode), "Codul în pseudocod (L: C++)");
  EXPECT_TRUE(pseudocode.pseudocode);
  // A method with no pseudocode keeps its C++, and says nothing of a choice.
  view.pseudocode.clear();
  const PanelPage none = LayOutLessonPanel(view, area, {16, 16, 14, 18}, true, measure);
  EXPECT_EQ(Code(none).size(), 4u);
  EXPECT_EQ(language(none), "");
}

// At the end the cost gives up some of its size before the listing gives up its rows.
TEST(LessonPanelPage, TheCostGetsSmallerBeforeTheCodeGetsAWindow) {
  PlainMeasure measure;
  LessonView view = Listed(12, 12);
  view.finished = true;
  view.cost = {"Costul pentru n = 3:", "cel mai bun caz (vector sortat), O(n): comparații n − 1 = 2",
               "în medie, O(n²): comparații aproape n(n − 1)/2",
               "cel mai rău caz, O(n²): comparații n(n − 1)/2 = 3"};
  const PanelTextSizes sizes{16, 16, 16, 18};
  int costPixels = 0;
  for (int height = 700; height >= 420; height -= 20) {
    const PanelPage page = LayOutLessonPanel(view, PictureRect{0, 0, 300, height}, sizes, false, measure);
    if (page.code.shown < page.code.rows) break;
    for (const PanelText& text : page.texts)
      if (text.field == PanelField::Cost) costPixels = text.pixels;
    EXPECT_EQ(page.sizes.text, 16) << height;
  }
  EXPECT_LT(costPixels, 16);
  EXPECT_GE(costPixels, 10);
}

// At the end the comparison of every method comes last: it gives up its size first, and where
// it has no room even at the least letters it is left out, the lesson's own letters kept at
// their size, the code whole or in its window.
TEST(LessonPanelPage, TheComparisonGivesWayToTheLessonsOwnTexts) {
  PlainMeasure measure;
  LessonView view = Listed(10, 10);
  view.finished = true;
  view.cost = {"Costul pentru n = 3:", "cel mai rău caz, O(n²): comparații n(n − 1)/2 = 3"};
  view.comparison = {"Toate metodele pe acest vector (viteza x1):"};
  for (int i = 0; i < 6; ++i)
    view.comparison.push_back("Metoda" + std::to_string(i) + ": 3 comparații, 2 mutări, 4,2 s");
  const PanelTextSizes sizes{16, 16, 16, 18};
  struct Case {
    int height;
    bool compared;         // every line of the comparison there
    bool smallerThanCost;  // at letters smaller than the cost's
  } cases[] = {{900, true, false}, {320, true, true}, {260, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const PanelPage page = LayOutLessonPanel(view, PictureRect{0, 0, 300, c.height}, sizes, false, measure);
    EXPECT_FALSE(page.overflowed);
    EXPECT_EQ(page.sizes.text, 16);
    EXPECT_EQ(page.sizes.code, 16);
    int costPixels = 0, comparisonPixels = 0;
    std::vector<int> compared;
    for (const PanelText& text : page.texts) {
      if (text.field == PanelField::Cost) costPixels = text.pixels;
      if (text.field == PanelField::Comparison) {
        comparisonPixels = text.pixels;
        if (compared.empty() || compared.back() != text.source) compared.push_back(text.source);
      }
    }
    EXPECT_EQ(compared.size(), c.compared ? view.comparison.size() : 0u);
    if (c.compared) {
      EXPECT_EQ(comparisonPixels < costPixels, c.smallerThanCost);
    }
  }
}

}  // namespace
