// The desktop's lesson panel laid out for every view of every method over a vector of ten
// values (its code, variables, vector, counts, sentence, the end's totals and cost), the
// menu's previews and the keys between lessons, at every panel size the window and a full
// screen give it, from the narrowest (280 pixels) to the widest, at every step of its text:
// no line of text reaches past the panel, no word is ever split, every text is there whole,
// and the running lines of the code are in view; and at the largest step at full screen on a
// projector's 1366 by 768 and on 1920 by 1080 the capitals of the code and of the sentence
// stand a fortieth of the screen's height or more.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys/key_guide.h"
#include "platform/picture/lesson_panel_layout.h"
#include "platform/sdl/lesson_panel_page.h"
#include "platform/sdl/sdl_panel_fonts.h"
#include "tests/harness/lesson_views.h"

namespace {

struct Surface {
  int width, height;
};

// Windows and full screens, 4:3 ones with the panel shown by C; their panels go from 280
// pixels wide to over 1200.
constexpr Surface kSurfaces[] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 800},
                                 {1320, 720},  {1366, 768},  {1600, 900},  {1760, 960},
                                 {1920, 1080}, {2560, 1440}, {1000, 1000}, {2000, 700}};

// The pseudocode of the bubble sort, written here by hand, with the line of it that each line
// of the C++ listing stands for: a view with a second listing, longer lines among them.
const std::vector<std::string> kBubblePseudocode = {
    "subalgoritm bule(a, n) este:",
    "  m ← n",
    "  cât timp m ≠ 0 execută",
    "    ultim ← 0",
    "    pentru i ← 1, m − 1 execută",
    "      dacă a[i] > a[i + 1] atunci",
    "        aux ← a[i]; a[i] ← a[i + 1]; a[i + 1] ← aux",
    "        ultim ← i",
    "      sfârșit dacă",
    "    sfârșit pentru",
    "    m ← ultim",
    "  sfârșit cât timp",
    "sfârșit subalgoritm",
};
constexpr int kPseudocodeOfCpp[] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 9, 11, 12, 13};

LessonView WithPseudocode(LessonView view) {
  view.pseudocode = kBubblePseudocode;
  view.pseudocodeLine = view.runningLine > 0 ? kPseudocodeOfCpp[view.runningLine] : 0;
  view.pseudocodeLast = view.runningLast > 0 ? kPseudocodeOfCpp[view.runningLast] : 0;
  return view;
}

const std::vector<NamedLessonView>& Views() {
  static const std::vector<NamedLessonView> views = [] {
    std::vector<NamedLessonView> all = EveryLessonView();
    const size_t count = all.size();
    for (size_t i = 0; i < count; ++i)
      if (all[i].name.rfind("Bubble", 0) == 0)
        all.push_back({all[i].name + " pseudocode", WithPseudocode(all[i].view)});
    return all;
  }();
  return views;
}

SdlPanelFonts& Fonts() {
  static SdlPanelFonts fonts;
  return fonts;
}

size_t Columns(const std::vector<std::string>& listing) {
  size_t columns = 0;
  for (const std::string& line : listing) columns = std::max(columns, line.size());
  return columns;
}

// The page of `view` as the window lays it out on a surface at a step.
PanelPage PageOf(const LessonView& view, const PanelLayout& layout) {
  const bool pseudocode = !view.pseudocode.empty();
  const PanelTextSizes sizes =
      PanelTextSizesFor(layout, static_cast<int>(Columns(pseudocode ? view.pseudocode : view.listing)));
  return LayOutLessonPanel(view, layout.panel, sizes, pseudocode, Fonts());
}

// The texts each part of a page comes from.
std::map<std::pair<PanelField, int>, std::string> SourcesOf(const LessonView& view) {
  std::map<std::pair<PanelField, int>, std::string> sources;
  const auto add = [&](PanelField part, int source, const std::string& text) {
    if (!text.empty()) sources[{part, source}] = text;
  };
  if (!view.active && !view.preview) {
    add(PanelField::Title, 0, std::string(kPanelKeysTitle));
    const auto guide = KeyGuide();
    for (size_t i = 0; i < guide.size(); ++i)
      add(PanelField::Keys, static_cast<int>(i), PanelKeyText(guide[i]));
    return sources;
  }
  add(PanelField::Title, 0, view.title);
  if (!view.pseudocode.empty()) add(PanelField::Language, 0, PanelLanguageText(true));
  const std::vector<std::string>& listing = view.pseudocode.empty() ? view.listing : view.pseudocode;
  for (size_t i = 0; i < listing.size(); ++i) add(PanelField::Code, static_cast<int>(i) + 1, listing[i]);
  const bool cost = view.preview || view.finished;
  for (size_t i = 0; cost && i < view.cost.size(); ++i)
    add(PanelField::Cost, static_cast<int>(i), view.cost[i]);
  if (view.preview) {
    add(PanelField::Hint, 0, std::string(kPanelStartHint));
    return sources;
  }
  add(PanelField::Variables, 0, PanelVariablesText(view));
  for (size_t i = 0; i < view.values.size(); ++i)
    add(PanelField::Vector, static_cast<int>(i) + 1, std::to_string(view.values[i]));
  add(PanelField::Counts, 0, view.counts);
  add(PanelField::Step, 0, view.replayStep);
  add(PanelField::Sentence, 0, view.sentence);
  return sources;
}

bool Spaces(const std::string& text, size_t from, size_t to) {
  return std::all_of(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(to),
                     [](char c) { return c == ' '; });
}

// What is wrong with a page, in a few words; "" when nothing.
std::string FaultsOf(const LessonView& view, const PictureRect& area, const PanelPage& page) {
  if (page.overflowed) return "something did not fit at all";
  for (const PanelText& t : page.texts) {
    if (t.x < area.left || t.x + t.width > area.left + area.width || t.y < area.top ||
        t.y + t.height > area.top + area.height)
      return "\"" + t.text + "\" reaches past the panel (x " + std::to_string(t.x) + " to " +
             std::to_string(t.x + t.width) + ", y " + std::to_string(t.y) + ")";
  }
  std::map<std::pair<PanelField, int>, std::vector<const PanelText*>> written;
  for (const PanelText& t : page.texts) written[{t.field, t.source}].push_back(&t);
  const auto sources = SourcesOf(view);
  for (const auto& [key, pieces] : written)
    if (!sources.contains(key)) return "\"" + pieces.front()->text + "\" comes from nothing the view says";
  for (const auto& [key, source] : sources) {
    auto found = written.find(key);
    const bool code = key.first == PanelField::Code;
    if (found == written.end()) {
      if (code) continue;  // a line out of the code's window: it is looked at below
      return "\"" + source + "\" is missing";
    }
    std::vector<const PanelText*> pieces = found->second;
    std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
    const size_t first = source.find_first_not_of(' ');
    const size_t last = source.find_last_not_of(' ') + 1;
    if (pieces.front()->begin != first || pieces.back()->end != last)
      return "\"" + source + "\" is not all there";
    for (size_t i = 0; i < pieces.size(); ++i) {
      const PanelText& t = *pieces[i];
      if (source.substr(t.begin, t.end - t.begin) != t.text) return "\"" + t.text + "\" is not its source's";
      if (i == 0) continue;
      const PanelText& before = *pieces[i - 1];
      if (t.begin < before.end || !Spaces(source, before.end, t.begin))
        return "\"" + source + "\" lost words between \"" + before.text + "\" and \"" + t.text + "\"";
      // A new line begins only after a space: no word is ever split.
      if (t.y != before.y && (t.begin == before.end || source[t.begin - 1] != ' '))
        return "a word of \"" + source + "\" is split at \"" + t.text + "\"";
      if (t.y != before.y && t.y < before.y) return "\"" + source + "\" goes up the panel";
    }
  }
  // The running lines of the code shown whole.
  const bool pseudocode = !view.pseudocode.empty();
  const int running = pseudocode ? view.pseudocodeLine : view.runningLine;
  const int runningLast = pseudocode ? view.pseudocodeLast : view.runningLast;
  for (int line = running; view.active && line > 0 && line <= runningLast; ++line)
    if (!written.contains({PanelField::Code, line}))
      return "the running line " + std::to_string(line) + " is not in view";
  if (page.code.shown < page.code.rows && view.active && running > 0 &&
      (page.code.runningFirst < page.code.first ||
       page.code.runningLast >= page.code.first + page.code.shown))
    return "the code's window leaves out its running rows";
  return "";
}

TEST(LessonPanelFit, EveryViewAtEveryPanelSizeAndStepIsWholeInsideThePanel) {
  ASSERT_TRUE(Fonts().Usable()) << "DejaVu's fonts (fonts-dejavu-core) are needed";
  int pages = 0, narrowest = 100000, widest = 0;
  for (const Surface& surface : kSurfaces) {
    for (int step = 0; step <= kLargestPanelTextStep; ++step) {
      const PanelLayout layout = PlacePictureAndPanel(surface.width, surface.height, true, step);
      ASSERT_GT(layout.panel.width, 0) << surface.width << "x" << surface.height;
      narrowest = std::min(narrowest, layout.panel.width);
      widest = std::max(widest, layout.panel.width);
      int faults = 0;
      for (const NamedLessonView& named : Views()) {
        const PanelPage page = PageOf(named.view, layout);
        const std::string fault = FaultsOf(named.view, layout.panel, page);
        ++pages;
        if (!fault.empty() && ++faults <= 3)
          ADD_FAILURE() << named.name << " at " << surface.width << "x" << surface.height << ", step " << step
                        << " (panel " << layout.panel.width << " wide): " << fault;
      }
      EXPECT_EQ(faults, 0) << surface.width << "x" << surface.height << ", step " << step;
    }
  }
  EXPECT_EQ(narrowest, kMinimumPanelWidth);
  EXPECT_GT(widest, 1000);
  EXPECT_GT(pages, 10000);
}

// The height of DejaVu's capital H at `pixels`, as SDL2_ttf draws it.
int CapitalHeight(PanelFace face, int pixels) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics(Fonts().Font(face, pixels), 'H', &minx, &maxx, &miny, &maxy, &advance);
  return maxy - miny;
}

TEST(LessonPanelFit, AtTheLargestStepAtFullScreenTheCodeAndTheSentenceAreAFortiethOfTheScreen) {
  ASSERT_TRUE(Fonts().Usable());
  for (const Surface surface : {Surface{1366, 768}, Surface{1920, 1080}}) {
    const int least = (surface.height * 25 + 999) / 1000;  // 19 and 27 pixels
    const PanelLayout layout =
        PlacePictureAndPanel(surface.width, surface.height, true, kLargestPanelTextStep);
    int checked = 0;
    for (const NamedLessonView& named : Views()) {
      if (!named.view.active) continue;
      const PanelPage page = PageOf(named.view, layout);
      for (const PanelText& t : page.texts) {
        if (t.field != PanelField::Code && t.field != PanelField::Sentence) continue;
        ++checked;
        ASSERT_GE(CapitalHeight(t.face, t.pixels), least)
            << named.name << " at " << surface.width << "x" << surface.height << ": \"" << t.text << "\" at "
            << t.pixels << " pixels";
      }
    }
    EXPECT_GT(checked, 1000);
  }
}

// At step 0 the letters are as they always were: the code as large as lets its longest line
// fit the panel, from 10 to 22 pixels, the rest 2 pixels larger; no step makes them smaller.
TEST(LessonPanelFit, EachStepIsLargerAndStepZeroIsAsItWas) {
  struct Case {
    Surface surface;
    int columns;
    PanelTextSizes atZero;
  } cases[] = {
      {{1366, 768}, 27, {18, 20, 17, 22}},  // the bubble sort's listing, on a projector
      {{1920, 1080}, 27, {22, 24, 21, 26}},
      {{1920, 1080}, 50, {14, 16, 13, 18}},
      {{1024, 768}, 40, {10, 12, 10, 14}},  // the least
  };
  for (const Case& c : cases) {
    PanelTextSizes before{};
    for (int step = 0; step <= kLargestPanelTextStep; ++step) {
      const PanelLayout layout = PlacePictureAndPanel(c.surface.width, c.surface.height, true, step);
      const PanelTextSizes sizes = PanelTextSizesFor(layout, c.columns);
      if (step == 0) {
        EXPECT_EQ(sizes, c.atZero) << c.surface.width << "x" << c.surface.height;
      } else {
        EXPECT_GT(sizes.code, before.code) << c.surface.width << ", step " << step;
        EXPECT_GT(sizes.text, before.text) << c.surface.width << ", step " << step;
      }
      before = sizes;
    }
  }
}

}  // namespace
