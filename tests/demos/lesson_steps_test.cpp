// What the lesson says at each move of one small vector a method: the running line and the
// sentence, step by step, then the totals and the cost.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/lesson.h"
#include "demos/demos.h"
#include "tests/demos/demo_fixture.h"
#include "tests/harness/lesson_recording.h"

namespace {

// "7" for one running line, "8-10" for several.
std::string Lines(const LessonView& view) {
  // A view with no running line gives "0", as in the opening of the merging of two vectors, where
  // the sentence stands before any line of the listing runs.
  std::string lines = std::to_string(view.runningLine);
  // The range is written only when the two ends differ: 7 and 7 give "7", while 8 and 10 give
  // "8-10".
  if (view.runningLast != view.runningLine) lines += "-" + std::to_string(view.runningLast);
  return lines;
}

// "lines: sentence" for every view after the opening one.
std::vector<std::string> Told(const std::function<void(uint8_t, ElementBuffer&)>& demo,
                              const std::vector<int>& values, LessonView* last = nullptr) {
  // The order of these locals matters: they are destroyed in reverse, so the recorder and the
  // listening end before the lesson, and the harness goes last.
  Harness h;
  Lesson lesson;
  // The demonstration below is handed only n and the buffer, never the lesson, so this listening
  // is what ties its moves to the lesson.
  const LessonListening listening(lesson);
  // The recorder has to exist before the demonstration starts, because the loop below counts on
  // views[0] being the opening view.
  RecordLessonViews display;
  // Two keys are enough for every method: one for the closing prompt, and one more for the
  // counting sort, which prompts twice. They are queued beforehand, since nothing can type once
  // the demonstration is running.
  h.console.Type("ab");
  ElementBuffer buffer = BufferOf(values);
  // n travels as a uint8_t, so a vector of more than 255 values would have its length cut down
  // here.
  demo(static_cast<uint8_t>(values.size()), buffer);
  std::vector<std::string> told;
  // Starting at 1 leaves out the opening view. The last view, the one with the totals, stays in,
  // so each list of expected sentences ends with "În total".
  for (size_t k = 1; k < display.views.size(); ++k)
    told.push_back(Lines(display.views[k]) + ": " + display.views[k].sentence);
  // The view is copied out because the recorder and its views end with this function. Asking for
  // it needs at least one recorded view, as back() has no meaning on an empty vector.
  if (last != nullptr) *last = display.views.back();
  return told;
}

// The value searched for is a template argument, so that SearchFor<7> is a plain function of n and
// the buffer. That is the shape StepsCase::demo holds; a lambda capturing x would not convert to
// such a pointer.
template <uint8_t x>
void SearchFor(uint8_t n, ElementBuffer& elements) {
  // The positions told are those of the sorted vector, not of the one given: {9, 3, 7} becomes 3,
  // 7, 9, so 7 is found at position 2 by the first comparison, though it was given third.
  BinarySearchDemo(n, elements, x);
}

// Built like SearchFor, but here the vector is walked as it was given: in {9, 7, 7} the scan stops
// at position 2, the first of the two equal values, after 2 comparisons.
template <uint8_t x>
void ScanFor(uint8_t n, ElementBuffer& elements) {
  SequentialSearchDemo(n, elements, x);
}

// One row of the table: a method, the vector it starts from and everything the lesson should then
// say. A new case needs only a new row in Cases().
struct StepsCase {
  // This becomes the last part of the test's name, so it must be unique in the table and made only
  // of letters, digits and underscores, or GoogleTest refuses it.
  const char* name;
  // A bare function pointer, which Told takes as a std::function. Searches fit only through
  // SearchFor and ScanFor, having a third argument of their own.
  void (*demo)(uint8_t, ElementBuffer&);
  // Given in the order the demonstration receives it. The sentences count positions from 1, so
  // values[0] is their a[1].
  std::vector<int> values;
  // Written just as Told builds them, running lines, colon and sentence, with the opening view
  // left out.
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StepsCase. Without it a failing case would be printed as the raw bytes of the struct instead of
// its name.
void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

// A sentence standing twice or three times in a row is meant: that many views in succession
// carried it, and each counts. As an example of the totals, Bubble_312 goes 3 1 2, 1 3 2, 1 2 3 in
// its first pass, with 2 comparisons and 2 interchanges; the second pass compares only a[1] with
// a[2] and moves nothing, which gives 3 comparisons, 2 interchanges and ultim = 0.
std::vector<StepsCase> Cases() {
  // clang-format off
  return {
      {"Bubble_312", BubbleSortDemo, {3, 1, 2},
       {
          "3: Sunt 3 elemente: m = 3, deci prima trecere compară vecinii până la a[3].",
          "7: Compar a[1] = 3 cu a[2] = 1.",
          "8-10: 3 > 1: le interschimb. aux = 3: a[1] primește 1, a[2] primește 3.",
          "11: ultim = 1: ultima interschimbare de până acum e la poziția 1.",
          "7: Compar a[2] = 3 cu a[3] = 2.",
          "8-10: 3 > 2: le interschimb. aux = 3: a[2] primește 2, a[3] primește 3.",
          "11: ultim = 2: ultima interschimbare de până acum e la poziția 2.",
          "7: Compar a[1] = 1 cu a[2] = 2.",
          "7: 1 ≤ 2: rămân pe loc.",
          "13: m = ultim = 0: ultima trecere n-a interschimbat nimic, vectorul este sortat. În total: 3 comparații, 2 interschimbări.",
       }},
      {"Interchange_312", InterchangeSortDemo, {3, 1, 2},
       {
          "3-4: Sunt 3 elemente: în etapa i compar a[i] cu fiecare element din dreapta lui.",
          "5: Compar a[1] = 3 cu a[2] = 1.",
          "6-8: 3 > 1: le interschimb. aux = 3: a[1] primește 1, a[2] primește 3.",
          "6-8: 3 > 1: le interschimb. aux = 3: a[1] primește 1, a[2] primește 3.",
          "5: Compar a[1] = 1 cu a[3] = 2.",
          "5: 1 ≤ 2: rămân pe loc.",
          "5: Compar a[2] = 3 cu a[3] = 2.",
          "6-8: 3 > 2: le interschimb. aux = 3: a[2] primește 2, a[3] primește 3.",
          "6-8: 3 > 2: le interschimb. aux = 3: a[2] primește 2, a[3] primește 3.",
          "10: Toate perechile au fost comparate: vectorul este sortat. În total: 3 comparații, 2 interschimbări.",
       }},
      {"Counting_312", CountingSortDemo, {3, 1, 2},
       {
          "3-4: Sunt 3 elemente: fiecare pornește cu rangul k[i] = 1.",
          "7: Compar a[1] = 3 cu a[2] = 1.",
          "9-10: 3 ≥ 1: k[1] crește la 2.",
          "7: Compar a[1] = 3 cu a[3] = 2.",
          "9-10: 3 ≥ 2: k[1] crește la 3.",
          "7: Compar a[2] = 1 cu a[3] = 2.",
          "8: 1 < 2: k[3] crește la 2.",
          "11-14: Fiecare a[i] trece în b pe locul k[i]: b este vectorul sortat. În total: 3 comparații, 3 atribuiri în b.",
       }},
      {"DirectInsertion_312", DirectInsertionDemo, {3, 1, 2},
       {
          "3: Sunt 3 elemente: inserez pe rând fiecare a[j], de la j = 2, în partea ordonată din stânga lui.",
          "4-5: temp = a[2] = 1: pun valoarea deoparte și caut la stânga locul ei.",
          "6: Compar a[1] = 3 cu temp = 1.",
          "6: 3 > 1: a[1] trece cu o poziție la dreapta.",
          "7-8: a[2] = a[1] = 3.",
          "10: a[1] = temp = 1: a[1..2] este acum ordonat.",
          "4-5: temp = a[3] = 2: pun valoarea deoparte și caut la stânga locul ei.",
          "6: Compar a[2] = 3 cu temp = 2.",
          "6: 3 > 2: a[2] trece cu o poziție la dreapta.",
          "7-8: a[3] = a[2] = 3.",
          "6: Compar a[1] = 1 cu temp = 2.",
          "6: 1 ≤ 2: mă opresc, temp merge după a[1].",
          "10: a[2] = temp = 2: a[1..3] este acum ordonat.",
          "12: Toate elementele au fost inserate: vectorul este sortat. În total: 3 comparații, 2 deplasări.",
       }},
      {"DirectSelection_312", DirectSelectionDemo, {3, 1, 2},
       {
          "3: Sunt 3 elemente: în etapa i caut minimul dintre a[i], ..., a[n] și îl aduc pe locul i.",
          "4: min = a[1] = 3, k = 1: pornesc de la primul element rămas.",
          "6: Compar a[2] = 1 cu min = 3.",
          "6: 1 < 3: am găsit un minim nou.",
          "7-8: min = a[2] = 1, k = 2.",
          "6: Compar a[3] = 2 cu min = 1.",
          "6: 2 ≥ 1: minimul rămâne.",
          "10: k = 2 ≠ i = 1: aduc minimul a[2] = 1 pe locul 1.",
          "11-13: aux = 3: a[1] primește 1, a[2] primește 3.",
          "11-13: aux = 3: a[1] primește 1, a[2] primește 3.",
          "4: min = a[2] = 3, k = 2: pornesc de la primul element rămas.",
          "6: Compar a[3] = 2 cu min = 3.",
          "6: 2 < 3: am găsit un minim nou.",
          "7-8: min = a[3] = 2, k = 3.",
          "10: k = 3 ≠ i = 2: aduc minimul a[3] = 2 pe locul 2.",
          "11-13: aux = 3: a[2] primește 2, a[3] primește 3.",
          "11-13: aux = 3: a[2] primește 2, a[3] primește 3.",
          "16: Fiecare loc a primit minimul celor rămase: vectorul este sortat. În total: 3 comparații, 2 interschimbări.",
       }},
      {"BinaryInsertion_312", BinaryInsertionDemo, {3, 1, 2},
       {
          "3: Sunt 3 elemente: pentru fiecare k de la 2 caut prin înjumătățire locul lui a[k] în a[1..k-1].",
          "6-7: Caut locul lui temp = 1 în a[1..1]: mijlocul este a[1] = 3.",
          "8-9: 3 > 1: caut în stânga, dr = 0.",
          "12: Locul lui temp = 1 este st = 1 < k = 2: pun temp deoparte și mut la dreapta elementele a[1], ..., a[k-1].",
          "13: a[2] = a[1] = 3.",
          "14: a[1] = temp = 1: a[1..2] este acum ordonat.",
          "6-7: Caut locul lui temp = 2 în a[1..2]: mijlocul este a[1] = 1.",
          "7: 1 < 2: caut în dreapta, st = 2.",
          "6-7: Caut locul lui temp = 2 în a[2..2]: mijlocul este a[2] = 3.",
          "8-9: 3 > 2: caut în stânga, dr = 1.",
          "12: Locul lui temp = 2 este st = 2 < k = 3: pun temp deoparte și mut la dreapta elementele a[2], ..., a[k-1].",
          "13: a[3] = a[2] = 3.",
          "14: a[2] = temp = 2: a[1..3] este acum ordonat.",
          "16: Toate elementele au fost inserate: vectorul este sortat. În total: 5 comparații, 2 deplasări.",
       }},
      {"BinarySearch_Found", SearchFor<7>, {9, 3, 7},
       {
          "3: Vectorul sortat are 3 elemente: caut 7 în a[1..3].",
          "5-6: Caut 7 în a[1..3]: mijlocul este a[2] = 7.",
          "6: a[2] = 7: am găsit valoarea pe poziția 2.",
          "6: Valoarea 7 se află pe poziția 2. În total: 1 comparație.",
       }},
      {"BinarySearch_NotFound", SearchFor<7>, {9, 3, 8},
       {
          "3: Vectorul sortat are 3 elemente: caut 7 în a[1..3].",
          "5-6: Caut 7 în a[1..3]: mijlocul este a[2] = 8.",
          "7-8: a[2] = 8 > 7: x poate fi doar la stânga, dr = 1.",
          "7-8: a[2] = 8 > 7: x poate fi doar la stânga, dr = 1.",
          "7-8: a[2] = 8 > 7: x poate fi doar la stânga, dr = 1.",
          "5-6: Caut 7 în a[1..1]: mijlocul este a[1] = 3.",
          "7: a[1] = 3 < 7: x poate fi doar la dreapta, st = 2.",
          "7: a[1] = 3 < 7: x poate fi doar la dreapta, st = 2.",
          "7: a[1] = 3 < 7: x poate fi doar la dreapta, st = 2.",
          "10: st = 2 > dr = 1: valoarea 7 nu se află în vector. În total: 4 comparații.",
       }},
      {"Quick_312", QuickSortDemo, {3, 1, 2}, 
       {
          "11-13: Sunt 3 elemente: poz așază a[1] pe locul lui final k, apoi sortez la fel cele două părți.",
          "3-4: În a[1..3]: i = 1, j = 3; compar a[1] = 3 cu a[3] = 2.",
          "5: 3 > 2: le interschimb și di, dj își schimbă valorile. a[1] ↔ a[3], apoi di = 1, dj = 0.",
          "7: i = 2, j = 3.",
          "3-4: În a[1..3]: i = 2, j = 3; compar a[2] = 1 cu a[3] = 3.",
          "7-9: 1 ≤ 3: rămân pe loc. i = j = 3: a[3] a ajuns pe locul lui final, k = 3.",
          "3-4: În a[1..2]: i = 1, j = 2; compar a[1] = 2 cu a[2] = 1.",
          "5: 2 > 1: le interschimb și di, dj își schimbă valorile. a[1] ↔ a[2], apoi di = 1, dj = 0.",
          "7-9: i = j = 2: a[2] a ajuns pe locul lui final, k = 2.",
          "16: Fiecare parte a fost împărțită până la un element: vectorul este sortat. În total: 3 comparații, 2 interschimbări.",
       }},
      {"Quick_One", QuickSortDemo, {42}, 
       {
          "11: Un singur element: vectorul este deja sortat.",
          "12: st = dr: nu este nimic de împărțit. În total: 0 comparații, 0 interschimbări.",
       }},
      {"SequentialSearch_Found", ScanFor<7>, {9, 7, 7}, 
       {
          "2: Sunt 3 elemente: caut 7 de la a[1] spre a[3].",
          "3-4: Compar a[1] = 9 cu 7.",
          "6-7: a[1] = 9 ≠ 7: trec la a[2].",
          "3-4: Compar a[2] = 7 cu 7.",
          "5: a[2] = 7: am găsit valoarea pe poziția 2.",
          "9: Valoarea 7 se află pe poziția 2. În total: 2 comparații.",
       }},
      {"SequentialSearch_NotFound", ScanFor<7>, {9, 3}, 
       {
          "2: Sunt 2 elemente: caut 7 de la a[1] spre a[2].",
          "3-4: Compar a[1] = 9 cu 7.",
          "6-7: a[1] = 9 ≠ 7: trec la a[2].",
          "3-4: Compar a[2] = 3 cu 7.",
          "6-7: a[2] = 3 ≠ 7: trec la a[3].",
          "9-10: i = 3 > n = 2: valoarea 7 nu se află în vector. În total: 2 comparații.",
       }},
      {"SequentialSearch_One", ScanFor<7>, {7}, 
       {
          "2: Un singur element: caut 7 doar în a[1].",
          "3-4: Compar a[1] = 7 cu 7.",
          "5: a[1] = 7: am găsit valoarea pe poziția 1.",
          "9: Valoarea 7 se află pe poziția 1. În total: 1 comparație.",

       }},
      {"MergeSort_312", MergeSortDemo, {3, 1, 2},
       {
"1: msort(1, 3): împart a[1..3] în jumătăți până la câte un element, apoi interclasez jumătățile ordonate în vectorul auxiliar b.",
"6-8: Interclasez a[1..1] cu a[2..2], ordonate amândouă, în b[1..2]. Compar a[1] = 3 cu a[2] = 1.",
"6-8: 3 > 1: a[2] trece în b[1].",
"10-11: b primește 1; acum j = 3, k = 2.",
"14: Jumătatea din dreapta s-a terminat: copiez a[1] = 3 în b; acum i = 2, k = 3.",
"20: Copiez înapoi: a[1] = b[1] = 1.",
"20: Copiez înapoi: a[2] = b[2] = 3; a[1..2] este acum ordonat.",
"6-8: Interclasez a[1..2] cu a[3..3], ordonate amândouă, în b[1..3]. Compar a[1] = 1 cu a[3] = 2.",
"6-8: 1 ≤ 2: a[1] trece în b[1].",
"9: b primește 1; acum i = 2, k = 2.",
"7-8: Compar a[2] = 3 cu a[3] = 2.",
"7-8: 3 > 2: a[3] trece în b[2].",
"10-11: b primește 2; acum j = 4, k = 3.",
"14: Jumătatea din dreapta s-a terminat: copiez a[2] = 3 în b; acum i = 3, k = 4.",
"20: Copiez înapoi: a[1] = b[1] = 1.",
"20: Copiez înapoi: a[2] = b[2] = 2.",
"20: Copiez înapoi: a[3] = b[3] = 3; a[1..3] este acum ordonat.",
"21: Ultima interclasare a ordonat tot vectorul a[1..3]: vectorul este sortat. În total: 3 comparații, 10 mutări.",
       }},
      {"MergeSort_One", MergeSortDemo, {42},
       {
          "1: msort(1, 1): vectorul are un singur element, iar o singură valoare este deja sortată.",
          "2: st = dr = 1: un singur element este deja sortat, nu am ce interclasa. În total: 0 comparații, 0 mutări.",
       }},
      {"MergeTwo_312", MergeTwoDemo, {3, 1, 2},
       {
"0: Sunt 3 valori: primele 2 formează vectorul a, celelalte vectorul b.",
"1-2: Interclasarea cere doi vectori ordonați: a, cu primele 2 valori, și b, cu celelalte, sunt acum ordonați crescător.",
"3-4: Compar a[1] = 1 cu b[1] = 2.",
"3-4: 1 ≤ 2: a[1] trece în c[1].",
"5: c primește 1; acum i = 2, k = 2.",
"3-4: Compar a[2] = 3 cu b[1] = 2.",
"3-4: 3 > 2: b[1] trece în c[2].",
"6-7: c primește 2; acum j = 2, k = 3.",
"10: Vectorul b s-a terminat: copiez în c ce a rămas din a, acum 3; i = 3, k = 4.",
"15: Vectorul c are acum toate valorile lui a și b, în ordine crescătoare: îl așez în locul vectorului de lucru.",
"15: Interclasarea s-a încheiat: c este vectorul ordonat. În total: 2 comparații, 3 mutări.",
       }},
      {"MergeTwo_One", MergeTwoDemo, {42},
       {
          "0: O singură valoare: a are m = 1 element, b niciunul, iar o singură valoare este deja sortată.",
          "10: Vectorul b s-a terminat: copiez în c ce a rămas din a, acum 42; i = 2, k = 2.",
          "15: Vectorul c are acum toate valorile lui a și b, în ordine crescătoare: îl așez în locul vectorului de lucru.",
          "15: Interclasarea s-a încheiat: c este vectorul ordonat. În total: 0 comparații, 1 mutare.",
       }},
  };
  // clang-format on
}

// It adds nothing to the base class; it is there to give TEST_P its suite name and its parameter
// type.
class LessonSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(LessonSteps, SaysTheRunningLineAndWhatHappensAtEveryMove) {
  const StepsCase& c = GetParam();
  const std::vector<std::string> told = Told(c.demo, c.values);
  // The lists are compared whole, so a missing, added, repeated or reordered view fails just as a
  // changed word does. The diacritics and the signs such as ≤ and ↔ must match byte for byte.
  EXPECT_EQ(told, c.expected);
}

// The lambda names each test after its row, as in
// Demos/LessonSteps.SaysTheRunningLineAndWhatHappensAtEveryMove/Bubble_312. Left out, the tests
// would be numbered, and their names would shift whenever a row was inserted.
INSTANTIATE_TEST_SUITE_P(Demos, LessonSteps, testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

// The table checks only lines and sentences; this looks at the rest of the closing view, for the
// same run as Bubble_312.
TEST(LessonEnd, ShowsTheTotalsTheVariablesAndTheCostForThisN) {
  LessonView last;
  // The sentences are dropped here, as the table already checks them; only the closing view is
  // wanted.
  Told(BubbleSortDemo, {3, 1, 2}, &last);
  EXPECT_TRUE(last.active);
  EXPECT_TRUE(last.finished);
  EXPECT_EQ(last.title, "Metoda bulelor");
  EXPECT_EQ(last.listing.size(), 15u);
  EXPECT_EQ(last.runningLine, 13);
  EXPECT_EQ(last.runningLast, 13);
  EXPECT_EQ(last.listing.at(12), "    m = ultim;");
  EXPECT_EQ(last.counts, "3 comparații, 2 interschimbări");
  EXPECT_EQ(last.values, (std::vector<int>{1, 2, 3}));
  // The order is checked along with the values. The second pass had m = 2 and compared only at i =
  // 1, so i was left at 2; it interchanged nothing, so ultim and then m became 0, while aux still
  // holds the 3 of the last interchange.
  const std::vector<std::pair<std::string, int>> variables = {
      {"n", 3}, {"m", 0}, {"ultim", 0}, {"i", 2}, {"aux", 3}};
  EXPECT_EQ(last.variables, variables);
  // Positions count from 1, so 0 and 0 mean that no pair is in play any more.
  EXPECT_EQ(last.first, 0);
  EXPECT_EQ(last.second, 0);
  // With the sort over, the marked part has grown to the whole vector, 1 to 3.
  EXPECT_EQ(last.markedFirst, 1);
  EXPECT_EQ(last.markedLast, 3);
  EXPECT_EQ(last.markedMeaning, "la locul final");
  // Four entries: adjacent literals without a comma between them join into one. For n = 3 the sum
  // has only r = 2, giving 2!·1/3! = 1/3, so the average is 3 − 1/3, shown as 2,7 with the decimal
  // comma; the average of interchanges is 3·2/4 = 1,5.
  const std::vector<std::string> cost = {
      "Costul pentru n = 3:",
      "cel mai bun caz (vector sortat), O(n): comparații n − 1 = 2, interschimbări 0",
      "în medie (peste toate cele n! permutări), O(n²): comparații n(n − 1)/2 − Σ r!·(1ⁿ⁻ʳ + … + (r − "
      "1)ⁿ⁻ʳ)/n!, r = "
      "2..n − 1 = 2,7, interschimbări n(n − 1)/4 = 1,5",
      "cel mai rău caz (vector descrescător), O(n²): comparații n(n − 1)/2 = 3, interschimbări n(n − 1)/2 = "
      "3",
  };
  EXPECT_EQ(last.cost, cost);
  EXPECT_EQ(last.replayStep, "");
}

// In the middle of a pass the vector shows the pair in play and the part already in place.
TEST(LessonEnd, MarksThePairInPlayAndThePartInItsFinalPlace) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  // One key will do here, since the bubble sort has a single closing prompt.
  h.console.Type("a");
  ElementBuffer buffer = BufferOf({3, 1, 2});
  BubbleSortDemo(3, buffer);
  // The second pass's only comparison: after the first pass a[3] is in its final place.
  const LessonView* second = nullptr;
  // The first match is kept. The sentence cannot come from the first pass, where a[1] is still 3
  // when it is compared. The pointer stays good because the demonstration is over and no view is
  // added after this.
  for (const LessonView& view : display.views)
    if (view.sentence == "Compar a[1] = 1 cu a[2] = 2." && second == nullptr) second = &view;
  // An assertion that ends the test, because the lines below read through the pointer.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->first, 1);
  EXPECT_EQ(second->second, 2);
  // The first pass made its last interchange at position 2, so m is now 2 and the part beyond it,
  // a[3..3], is settled.
  EXPECT_EQ(second->markedFirst, 3);
  EXPECT_EQ(second->markedLast, 3);
  // The comparison being told is already counted: two from the first pass and this one. Both
  // interchanges belong to the first pass.
  EXPECT_EQ(second->counts, "3 comparații, 2 interschimbări");
}

// Leaving a demonstration, or its end, puts the panel back to what it shows between lessons.
TEST(LessonEnd, CloseLeavesTheLessonInactive) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  h.console.Type("a");
  ElementBuffer buffer = BufferOf({2, 1});
  BubbleSortDemo(2, buffer);
  // The demonstration has returned, yet its lesson is still open until this call.
  CloseLesson();
  // This must stop the test if it fails, since back() is read next.
  ASSERT_FALSE(display.views.empty());
  EXPECT_FALSE(display.views.back().active);
  // The number is taken between the two calls, so that a view sent by the second one would show as
  // a difference.
  const size_t shown = display.views.size();
  CloseLesson();  // nothing open: nothing to tell
  EXPECT_EQ(display.views.size(), shown);
}

}  // namespace
