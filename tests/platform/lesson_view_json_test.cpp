// The lesson as the page receives it: one JSON object, UTF-8 kept, quotes, backslashes and
// control characters escaped.

#include "platform/ports/lesson_view_json.h"

#include <gtest/gtest.h>

#include "platform/keys/key_guide.h"

// Two LessonView values, one filled and one left at its defaults, go through LessonViewJson, and
// each result is compared with one complete string. That fixes the order of the keys, the absence
// of spaces between them and the form of each escape, so adding or moving a field means changing
// both expected strings. The last test reads KeyGuideJson, a separate list of rows, and checks its
// start, two entries and its length against KeyGuide.
TEST(LessonViewJson, WritesEveryFieldWithTextsEscaped) {
  LessonView view;
  view.active = true;
  view.title = "Metoda bulelor";
  view.listing = {"if (a[i] > a[i + 1])", "s = \"\\\";\t"};
  view.runningLine = 1;
  view.runningLast = 2;
  view.pseudocode = {"┌dacă a[i] > a[i + 1] atunci", "│ aux ← a[i]"};
  view.pseudocodeLine = 2;
  view.pseudocodeLast = 2;
  view.variables = {{"i", 2}, {"k[i]", -1}};
  view.values = {3, 1};
  view.first = 1;
  view.second = 2;
  view.markedFirst = 3;
  view.markedLast = 3;
  view.markedMeaning = "la locul final";
  view.counts = "1 comparație";
  view.sentence = "a[1]=1 ≤ a[2]=2: rămân pe loc.\n";
  view.finished = false;
  view.cost = {"Costul pentru n = 2:"};
  // The no-break spaces and the star are above the control range, so they pass through as UTF-8
  // bytes.
  view.comparison = {"Toate metodele:", "Bule: 1\u00a0comparație\u00a0★"};
  EXPECT_EQ(LessonViewJson(view),
            "{\"active\":true,\"preview\":false,\"title\":\"Metoda bulelor\","
            "\"listing\":[\"if (a[i] > a[i + 1])\",\"s = "
            "\\\"\\\\\\\";\\u0009\"],\"runningLine\":1,\"runningLast\":2,"
            "\"pseudocode\":[\"┌dacă a[i] > a[i + 1] atunci\",\"│ aux ← a[i]\"],\"pseudocodeLine\":2,"
            "\"pseudocodeLast\":2,"
            "\"variables\":[[\"i\",2],[\"k[i]\",-1]],\"values\":[3,1],\"first\":1,\"second\":2,"
            "\"markedFirst\":3,\"markedLast\":3,\"markedMeaning\":\"la locul final\","
            "\"counts\":\"1 comparație\",\"replayStep\":\"\",\"sentence\":\"a[1]=1 ≤ a[2]=2: rămân pe "
            "loc.\\u000a\","
            "\"finished\":false,\"cost\":[\"Costul pentru n = 2:\"],"
            "\"comparison\":[\"Toate metodele:\",\"Bule: 1\u00a0comparație\u00a0★\"]}");
}

// Empty lists become [] and empty texts "", with no key left out.
TEST(LessonViewJson, AnEmptyViewIsStillAWholeObject) {
  EXPECT_EQ(
      LessonViewJson(LessonView{}),
      "{\"active\":false,\"preview\":false,\"title\":\"\",\"listing\":[],\"runningLine\":0,\"runningLast\":0,"
      "\"pseudocode\":[],\"pseudocodeLine\":0,\"pseudocodeLast\":0,"
      "\"variables\":[],"
      "\"values\":[],"
      "\"first\":0,\"second\":0,\"markedFirst\":0,\"markedLast\":0,\"markedMeaning\":\"\",\"counts\":\"\","
      "\"replayStep\":\"\",\"sentence\":\"\",\"finished\":false,\"cost\":[],\"comparison\":[]}");
}

// The page's panel lists the keys of the one key guide, in the help screen's words.
TEST(LessonViewJson, TheKeyGuideAsRowsOfKeysWhereAndWhat) {
  const std::string json = KeyGuideJson();
  // rfind with position 0 can match only at the very start, so this is a prefix check.
  EXPECT_EQ(json.rfind("[[\"↑ ↓ (sau H, P)\",\"meniu\",\"mută selecția, de la un capăt la celălalt\"],", 0),
            0u);
  EXPECT_NE(json.find("[\"F1\",\"oriunde\",\"acest ajutor; programul stă oprit\"]"), std::string::npos);
  EXPECT_NE(json.find("[\"L\",\"animație\","), std::string::npos);
  size_t rows = 0;
  // Counts the separators between rows: three rows hold two, hence the +1 below. A text containing
  // "],[" would upset the count.
  for (size_t at = json.find("],["); at != std::string::npos; at = json.find("],[", at + 1)) ++rows;
  EXPECT_EQ(rows + 1, KeyGuide().size());
}
