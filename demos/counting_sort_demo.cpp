#include "chart/bar_chart.h"
#include "chart/lesson_listener.h"
#include "chart/press_any_key.h"
#include "demos/demo_text.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"
#include "vector/vector_screens.h"

namespace {
constexpr TextLine kTitle{230, 315, "Sortare prin numarare"};

// The doubled blanks are part of the paragraph as it has always been shown.
constexpr TextLine kExplanation[] = {
    {25, 360, "Fie vectorul A. Strategia consta in a numara pentru fiecare a[i]"},
    {0, 380, "cate elemente mai mici  decat el exista;  numerele astfel obtinute"},
    {0, 400, "le vom memora in vectorul k.  Pe baza acestui  vector  rearanjam"},
    {0, 420, "elementele lui A in vectorul B  (sunt necesari inca  doi  vectori"},
    {0, 440, "de lucru k[n] si B[n])."},
};

constexpr int kRankRow = 270;

void WriteRank(uint8_t position, uint8_t rank, uint8_t colour) {
  SetColor(colour);
  WriteBarNumber(position, rank, kRankRow);
}
}  // namespace

void CountingSortDemo(uint8_t n, ElementBuffer& elements) {
  OpenLesson(kCountingLesson, n);
  // The title takes the brown the menu leaves current.
  WriteTitleAndExplanation(kTitle, kExplanation);
  Narrate(kCountingLesson, kCountingBars, {}, {{"n", n}}, elements);
  DrawBars(n, elements);

  SetColor(kLightGrey);
  OutTextXY(30, 250, "Vector de ranguri:");
  ElementBuffer rank;
  for (uint8_t i = 1; i <= n; ++i) {
    rank[i] = 1;
    WriteRank(i, rank[i], kLightGrey);
  }

  for (uint8_t j = 2; j <= n; ++j) {
    for (uint8_t i = 1; i < j; ++i) {
      // On equal values the left element counts as the greater, so equal values keep
      // their order and every rank is distinct.
      const uint8_t greater = elements[i] < elements[j] ? j : i;
      const LessonMarks pair{i, j};
      Narrate(kCountingLesson, greater == j ? kCountingRightGreater : kCountingLeftGreater, pair,
              {{"i", i}, {"j", j}, {"k[i]", rank[i]}, {"k[j]", rank[j]}}, elements);
      LiftPair(i, j, elements);
      WriteRank(greater, rank[greater], kBlack);
      ++rank[greater];
      WriteRank(greater, rank[greater], kLightGrey);
      // The rank has grown under its bar as the pair comes down.
      Narrate(kCountingLesson, kCountingDrop, pair, {{"k[i]", rank[i]}, {"k[j]", rank[j]}}, elements);
      DropPair(i, j, elements);
    }
  }

  WritePressAnyKey();
  // Positions after n keep what they held, so the copy back changes only the vector.
  ElementBuffer sorted = elements;
  for (uint8_t i = 1; i <= n; ++i) sorted[rank[i]] = elements[i];
  elements = sorted;
  // After the last loop i and j stand past n, where k holds nothing.
  Narrate(kCountingLesson, kCountingPlaced, {0, 0},
          {{"i", n + 1}, {"j", n + 1}, {"k[i]", kNoValue}, {"k[j]", kNoValue}}, elements);
  ReadKey();

  ClearDevice();
  SetColor(kBrown);
  WriteTitleAndExplanation(kTitle, kExplanation);
  SetColor(kRed);
  OutTextXY(50, 80, "vectorul sortat este...");
  ShowVector(n, elements);
}
