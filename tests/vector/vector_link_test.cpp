// A vector in a link's fragment: what is read from it, what is left out and said so, and
// the fragment written back from the working vector; a given vector as the run's own.
#include "vector/vector_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_session.h"
#include "app/program.h"
#include "tests/harness/exit_code.h"
#include "tests/harness/harness.h"
#include "vector/working_vector.h"

namespace {

using namespace std::string_literals;
using Values = std::vector<uint8_t>;
using Pieces = std::vector<std::string>;

TEST(VectorLink, ValuesReadAndPiecesLeftOut) {
  struct Case {
    const char* fragment;
    Values values;
    Pieces notUnderstood;
  };
  const Case cases[] = {
      {"#v=5,3,8,1", {5, 3, 8, 1}, {}},
      {"v=5,3,8,1", {5, 3, 8, 1}, {}},
      {"#v=42", {42}, {}},
      {"#v=1,99,07", {1, 99, 7}, {}},
      {"#v= 5 , 3 ,", {5, 3}, {}},
      {"#v=5,,3", {5, 3}, {}},
      {"", {}, {}},
      {"#", {}, {}},
      {"#&&", {}, {}},
      {"#v=1,2,3,4,5,6,7,8,9,10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
      {"#v=1,2,3,4,5,6,7,8,9,10,11,12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"11", "12"}},
      {"#v=0,100,5", {5}, {"0", "100"}},
      {"#v=-3,+4,4.5,1e2,abc,7", {7}, {"-3", "+4", "4.5", "1e2", "abc"}},
      {"#v=99999999999999999999,3", {3}, {"99999999999999999999"}},
      {"#v=", {}, {}},
      {"#v", {}, {"v"}},
      {"#x=5", {}, {"x=5"}},
      {"#V=5,3", {}, {"V=5,3"}},
      {"#v=5,3&lang=ro", {5, 3}, {"lang=ro"}},
      {"#v=5&v=6", {5}, {"v=6"}},
      {"#pagina&v=8,2", {8, 2}, {"pagina"}},
      {"#v=\xc8\x9b,2", {2}, {"\xc8\x9b"}},
      // As the address holds it: each escape decoded where it stands, separators included.
      {"#v=%35,%33", {5, 3}, {}},
      {"#v%3D5%2C3%26x", {5, 3}, {"x"}},
      {"#v=5,%zz,%4,100%", {5}, {"%zz", "%4", "100%"}},
      {"#v=5,%C8%9B,%C8", {5}, {"\xc8\x9b", "\xc8"}},
      // A control character is a character of the piece, whose value is then none.
      {"#v=5,3%00&x=1", {5}, {"3\0"s, "x=1"}},
      {"#v=9%00,8,7", {8, 7}, {"9\0"s}},
      {"#v=%005,6%0A,7%7F",
       {},
       {"\0"s
        "5",
        "6\n", "7\x7f"}},
      {"#v=5&%00", {5}, {"\0"s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    const VectorLink link = ParseVectorLink(c.fragment);
    EXPECT_EQ(link.values, c.values);
    EXPECT_EQ(link.notUnderstood, c.notUnderstood);
    EXPECT_FALSE(link.cutShort);
  }
}

// Of a fragment cut short, what was read is read as ever, but its last piece may have been
// anything ("37" of "371"): it is named as cut, even when the cut left none of it.
TEST(VectorLink, TheLastPieceOfAFragmentCutShortIsNamedAsCut) {
  struct Case {
    const char* fragment;
    Values values;
    Pieces notUnderstood;
  };
  const Case cases[] = {
      {"#v=5,3,8,1&y=xxxx", {5, 3, 8, 1}, {"y=xxxx"}},
      {"#v=5,37", {5}, {"37"}},
      {"#v=5,3,", {5, 3}, {""}},
      {"#v=5,3&", {5, 3}, {""}},
      {"#v=5,3&&&&", {5, 3}, {""}},
      {"#v=5,3&x=1&v=4", {5, 3}, {"x=1", "v=4"}},
      {"#v=5,3&y=%C8%9B%C", {5, 3}, {"y=\xc8\x9b%C"}},
      {"#v=", {}, {""}},
      {"#v", {}, {"v"}},
      {"#", {}, {""}},
      {"", {}, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    const VectorLink link = ParseVectorLink(c.fragment, true);
    EXPECT_EQ(link.values, c.values);
    EXPECT_EQ(link.notUnderstood, c.notUnderstood);
    EXPECT_TRUE(link.cutShort);
  }
}

// The line is empty when nothing was left out, even if the vector is empty too. Its ending about a
// random vector appears only when no value at all could be read: "#v=abc" has it, "#v=5,100&x"
// keeps the 5 and does not.
TEST(VectorLink, OneLineSaysWhatWasLeftOut) {
  EXPECT_EQ(NotUnderstoodLine(ParseVectorLink("#v=5,3")), "");
  EXPECT_EQ(NotUnderstoodLine(ParseVectorLink("")), "");
  EXPECT_EQ(
      NotUnderstoodLine(ParseVectorLink("#v=abc")),
      "Din link nu s-a \u00een\u021beles: \u201eabc\u201d (1-10 valori, de la 1 la 99); vectorul e aleator.");
  EXPECT_EQ(
      NotUnderstoodLine(ParseVectorLink("#v=5,100&x")),
      "Din link nu s-a \u00een\u021beles: \u201e100\u201d, \u201ex\u201d (1-10 valori, de la 1 la 99).");
  // Three pieces at most, each cut to twelve bytes, never inside a character.
  EXPECT_EQ(NotUnderstoodLine(
                ParseVectorLink("#v=a,b,c,d&\xc8\x9b\xc8\x9b\xc8\x9b\xc8\x9b\xc8\x9b\xc8\x9b\xc8\x9b")),
            "Din link nu s-a \u00een\u021beles: \u201ea\u201d, \u201eb\u201d, \u201ec\u201d, ..."
            " (1-10 valori, de la 1 la 99); vectorul e aleator.");
  // Eleven letters and a two-byte character make 13 bytes. A cut at exactly twelve would split
  // that character, so the cut falls back to the eleven letters before the dots.
  const VectorLink longPiece{{}, {"aaaaaaaaaaa\xc8\x9bzzzz"}};
  EXPECT_NE(NotUnderstoodLine(longPiece).find("\u201eaaaaaaaaaaa...\u201d"), std::string::npos);
  // One piece of 100000 bytes must still give a short line, as the length of a link has no bound
  // here.
  const std::string huge(100000, 'x');
  EXPECT_LT(NotUnderstoodLine(ParseVectorLink(huge)).size(), 200u);
}

// Every piece left out is quoted in text a page can show: a control character or a byte of
// no character as the address writes it, and a piece cut short followed by "...".
TEST(VectorLink, TheLineShowsEveryPieceAndWhereTheFragmentWasCut) {
  struct Case {
    std::string fragment;
    bool cutShort;
    const char* line;
  };
  const Case cases[] = {
      {"#v=5,3%00&x=1", false,
       "Din link nu s-a \u00een\u021beles: \u201e3%00\u201d, \u201ex=1\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=9%00,8,7", false,
       "Din link nu s-a \u00een\u021beles: \u201e9%00\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=4&%C8%9B%C8%0A%C2%85%7F", false,
       "Din link nu s-a \u00een\u021beles: \u201e\u021b%C8%0A...\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=4&x%01%02%03", false,
       "Din link nu s-a \u00een\u021beles: \u201ex%01%02%03\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=4&%C2%85", false,
       "Din link nu s-a \u00een\u021beles: \u201e%C2%85\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=5,3,8,1&y=" + std::string(4083, 'x'), true,
       "Din link nu s-a \u00een\u021beles: \u201ey=xxxxxxxxxx...\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=5,37", true, "Din link nu s-a \u00een\u021beles: \u201e37...\u201d (1-10 valori, de la 1 la 99)."},
      {"#v=5,3&", true, "Din link nu s-a \u00een\u021beles: \u201e...\u201d (1-10 valori, de la 1 la 99)."},
      {"#" + std::string(4095, 'a'), true,
       "Din link nu s-a \u00een\u021beles: \u201eaaaaaaaaaaaa...\u201d (1-10 valori, de la 1 la 99); "
       "vectorul e "
       "aleator."},
      // The cut piece past the three named is among the rest.
      {"#v=a,b,c,d", true,
       "Din link nu s-a \u00een\u021beles: \u201ea\u201d, \u201eb\u201d, \u201ec\u201d, ... (1-10 valori, de "
       "la 1 "
       "la 99); vectorul e aleator."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment.substr(0, 40));
    EXPECT_EQ(NotUnderstoodLine(ParseVectorLink(c.fragment, c.cutShort)), c.line);
  }
}

TEST(VectorLink, FragmentOfTheWorkingVectorReadsBack) {
  ElementBuffer elements;
  const Values values{5, 3, 8, 1, 99, 10};
  // Element slots count from 1, the list from 0.
  for (size_t i = 0; i < values.size(); ++i) elements[static_cast<int>(i) + 1] = values[i];
  elements[7] = 44;  // past the count: not in the link
  EXPECT_EQ(VectorLinkFragment(6, elements), "v=5,3,8,1,99,10");
  EXPECT_EQ(ParseVectorLink("#" + VectorLinkFragment(6, elements)).values, values);
  // An empty vector still writes "v=", which reads back as no values and nothing left out.
  EXPECT_EQ(VectorLinkFragment(0, elements), "v=");
}

TEST(SetWorkingVector, TakesOneToTenValuesOfOneTo99AndNothingElse) {
  WorkingVector vector;
  SetWorkingVector(vector, {5, 3, 8, 1});
  EXPECT_EQ(vector.count, 4);
  EXPECT_EQ((Values{vector.elements[1], vector.elements[2], vector.elements[3], vector.elements[4]}),
            (Values{5, 3, 8, 1}));
  // A refused list must leave the vector as it was, count and slots alike. The lists tried are an
  // empty one, eleven fives, one with a 0 beside a good 5, and a lone 100; the 5 is not taken on
  // its own.
  const WorkingVector before = vector;
  for (const Values& refused : {Values{}, Values(11, 5), Values{5, 0}, Values{100}}) {
    SetWorkingVector(vector, refused);
    EXPECT_EQ(vector.count, before.count);
    EXPECT_EQ(vector.elements, before.elements);
  }
}

// The run given a vector shows it at "Afisare" as if it had been typed, and one given none
// keeps the ten random values.
TEST(SetWorkingVector, TheRunStartsWithTheGivenVector) {
  for (const Values& given : {Values{5, 3, 8, 1}, Values{}}) {
    Harness h(Harness::Screen::Closed);
    h.console.timeOfDay = TimeOfDay{9, 15, 0, 0};
    WorkingVector shown;
    h.console.Type("P\r");  // "Afisare"
    // Acts at the first wait after the script is used up, when the vector is on the screen. The
    // count of the copy doubles as the "not done yet" mark: once it is above 0, later waits add no
    // more keys.
    h.console.onKeyWait = [&] {
      if (h.console.KeysLeft() == 0 && shown.count == 0) {
        ASSERT_NE(RunningMenuSession(), nullptr);
        // Copied while the run is still going, because the checks below come after it has ended.
        shown = RunningMenuSession()->vector;
        // The space ends the display's wait and Esc leaves the menu, so the run can end with exit
        // code 0.
        h.console.Type(" \x1b");
      }
    };
    EXPECT_EQ(ExitCodeOf([&] { RunProgramStartingWith(given); }), 0);
    if (given.empty()) {
      EXPECT_EQ(shown.count, 10);
    } else {
      ASSERT_EQ(shown.count, given.size());
      for (size_t i = 0; i < given.size(); ++i) EXPECT_EQ(shown.elements[static_cast<int>(i) + 1], given[i]);
    }
  }
}

// A link made while a vector is typed carries the last vector typed whole, never the new
// one's size over the old one's values; the new vector takes its place once its last value
// is accepted.
TEST(VectorLink, WhileAVectorIsTypedTheLinkKeepsTheLastWholeOne) {
  Harness h(Harness::Screen::Closed);
  h.console.timeOfDay = TimeOfDay{9, 15, 0, 0};
  const std::string keys = "\r7\r42\r1\r2\r3\r4\r5\r6\r\x1b";  // "Introducere", 7, 42, 1 to 6
  std::vector<std::string> links;                              // the link as each key is waited for
  h.console.onKeyWait = [&] {
    if (h.console.KeysLeft() != 0 || links.size() == keys.size()) return;
    const MenuSession* menu = RunningMenuSession();
    links.push_back(menu ? VectorLinkFragment(menu->vector.count, menu->vector.elements) : "no menu");
    h.console.Type(keys.substr(links.size() - 1, 1));
  };
  EXPECT_EQ(ExitCodeOf([&] { RunProgramStartingWith({5, 3, 8, 1}); }), 0);
  std::vector<std::string> wanted(keys.size() - 1, "v=5,3,8,1");
  wanted.push_back("v=42,1,2,3,4,5,6");
  EXPECT_EQ(links, wanted);
}

}  // namespace
