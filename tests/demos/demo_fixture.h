#pragma once
// What the demonstration tests share: the six sorting demonstrations as a table of screens,
// vectors written as lists of values, runs made as the menu makes them, the chart log
// written in short words, snapshots taken at chosen pauses, and reference pictures drawn on
// the same screen afterwards to compare with. Header only: the test program is made of the
// *_test.cpp files alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "chart/bar_chart.h"
#include "demos/demos.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/picture/png_writer.h"
#include "tests/chart/screen_scene.h"
#include "tests/harness/chart_recording.h"
#include "tests/harness/expected_picture.h"
#include "tests/harness/harness.h"
#include "vector/element_buffer.h"
#include "vector/working_vector.h"

using DemoFunction = Demonstration;

struct DemoScreen {
  std::string_view name;
  // The demonstration as the menu's item runs it.
  DemoFunction run;
  TextAt title;
  std::vector<TextAt> explanation;
  // The white caption of the aside slot; empty where the slot is not used.
  TextAt caption;
  // The caption of the auxiliary row of bars above the vector, written with the title;
  // empty where there is no such row.
  TextAt rowCaption = {0, 0, "", kLightBlue};
};

// Elements 1 to values.size() set; the other positions hold the marker 200 + position,
// so that a stray write to them shows.
inline ElementBuffer BufferOf(const std::vector<int>& values) {
  ElementBuffer buffer;
  for (int p = 1; p <= kElementSlots; ++p) buffer[p] = static_cast<uint8_t>(200 + p);
  int p = 1;
  for (int v : values) buffer[p++] = static_cast<uint8_t>(v);
  return buffer;
}

// A working vector holding `values`, with the markers of BufferOf behind it: bytes that a
// demonstration must leave alone in its copy.
inline WorkingVector WorkingVectorOf(const std::vector<int>& values) {
  WorkingVector vector;
  vector.elements = BufferOf(values);
  vector.count = static_cast<uint8_t>(values.size());
  return vector;
}

struct DemoRun {
  ElementBuffer buffer;
  std::vector<std::string> log;
  uint64_t elapsedMs = 0;
};

// The demonstration as the menu runs it: on a copy of the working vector holding `values`,
// with one key typed for the closing prompt.
inline DemoRun RunDemo(DemoFunction demo, const std::vector<int>& values, Harness& h) {
  const WorkingVector vector = WorkingVectorOf(values);
  DemoRun run;
  run.buffer = vector.elements;
  h.console.Type(" ");
  {
    RecordChart record(run.log);
    demo(vector.count, run.buffer);
  }
  run.elapsedMs = h.console.elapsedMs;
  return run;
}

// The same in a fresh harness.
inline DemoRun RunDemo(DemoFunction demo, const std::vector<int>& values) {
  Harness h;
  return RunDemo(demo, values, h);
}

inline std::string ChartCall(const char* name, int p, int q) {
  return std::string(name) + "(" + std::to_string(p) + "," + std::to_string(q) + ")";
}

// A chart log written with short words: "bars 3", "show 3" (DrawBarRow), "move 2 11",
// "probe 1 11" (a lift and a drop of the same pair), "swap 1 2" (lift, exchange, drop),
// "erase" (the slot's bar), "prompt".
inline std::vector<std::string> Sequence(const std::vector<std::string>& words) {
  std::vector<std::string> calls;
  for (const std::string& w : words) {
    int p = 0, q = 0;
    char name[16] = {};
    const int read = std::sscanf(w.c_str(), "%15s %d %d", name, &p, &q);
    const std::string n = name;
    if (n == "bars") {
      calls.push_back("DrawBars(" + std::to_string(p) + ")");
    } else if (n == "show") {
      calls.push_back("DrawBarRow(" + std::to_string(p) + ")");
    } else if (n == "move") {
      calls.push_back(ChartCall("MoveBar", p, q));
    } else if (n == "probe") {
      calls.push_back(ChartCall("LiftPair", p, q));
      calls.push_back(ChartCall("DropPair", p, q));
    } else if (n == "swap") {
      calls.push_back(ChartCall("LiftPair", p, q));
      calls.push_back(ChartCall("SwapLiftedPair", p, q));
      calls.push_back(ChartCall("DropPair", p, q));
    } else if (n == "lift") {
      calls.push_back(ChartCall("LiftPair", p, q));
    } else if (n == "erase") {
      calls.push_back("EraseSlotBar()");
    } else if (n == "part") {
      calls.push_back(ChartCall("MarkPart", p, q));
    } else if (n == "ij") {
      calls.push_back("MarkIndices(i=" + std::to_string(p) + ",j=" + std::to_string(q) + ")");
    } else if (n == "at") {
      calls.push_back("MarkIndices(i=" + std::to_string(p) + ")");
    } else if (n == "unmark") {
      calls.push_back("MarkIndices()");
    } else if (n == "prompt") {
      calls.push_back("ShowSortedPrompt()");
    } else {
      ADD_FAILURE() << "unknown word " << w << " (" << read << ")";
    }
  }
  return calls;
}

// The word for comparing positions p and q.
inline std::string Word(const char* word, int p, int q) {
  return std::string(word) + " " + std::to_string(p) + " " + std::to_string(q);
}

// A rectangle of the framebuffer, both corners included.
struct Region {
  int x1, y1, x2, y2;
};

inline std::vector<uint8_t> Pixels(const std::vector<uint8_t>& screen, Region r) {
  std::vector<uint8_t> out;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) out.push_back(screen[static_cast<size_t>(y * kScreenWidth + x)]);
  return out;
}

// Records every operation the chart performs, and snapshots of the screen at the first and
// last pause of each one, and at every key wait.
class Recorder {
 public:
  explicit Recorder(Harness& h, bool snapshots = true);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<std::string> log;
  std::vector<std::vector<uint8_t>> keyWaitScreens;
  std::vector<uint64_t> keyWaitTimes;

  // The screen at the first or last pause of the `occurrence`-th (from 0) logged call
  // `operation`; fails the test when it never paused.
  const std::vector<uint8_t>& AtFirstPause(const std::string& operation, int occurrence = 0) const;
  const std::vector<uint8_t>& AtLastPause(const std::string& operation, int occurrence = 0) const;

 private:
  size_t IndexOf(const std::string& operation, int occurrence) const;
  const std::vector<uint8_t>& At(const std::map<size_t, std::vector<uint8_t>>& pauses,
                                 const std::string& operation, int occurrence) const;
  Harness& h_;
  bool snapshots_;
  RecordChart record_{log};
  std::map<size_t, std::vector<uint8_t>> first_;
  std::map<size_t, std::vector<uint8_t>> last_;
};

inline Recorder::Recorder(Harness& h, bool snapshots) : h_(h), snapshots_(snapshots) {
  h_.console.onPause = [this](uint64_t, uint16_t) {
    if (!snapshots_ || log.empty()) return;
    const size_t index = log.size() - 1;
    std::vector<uint8_t> screen = Snapshot();
    if (!first_.count(index)) first_[index] = screen;
    last_[index] = std::move(screen);
  };
  h_.console.onKeyWait = [this] {
    keyWaitTimes.push_back(h_.console.elapsedMs);
    if (snapshots_) keyWaitScreens.push_back(Snapshot());
  };
}

inline Recorder::~Recorder() {
  h_.console.onPause = nullptr;
  h_.console.onKeyWait = nullptr;
}

inline size_t Recorder::IndexOf(const std::string& operation, int occurrence) const {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i] == operation && occurrence-- == 0) return i;
  ADD_FAILURE() << operation << " not logged often enough";
  return log.size();
}

inline const std::vector<uint8_t>& Recorder::At(const std::map<size_t, std::vector<uint8_t>>& pauses,
                                                const std::string& operation, int occurrence) const {
  static const std::vector<uint8_t> none(kScreenWidth * kScreenHeight, 0xff);
  auto it = pauses.find(IndexOf(operation, occurrence));
  if (it == pauses.end()) {
    ADD_FAILURE() << operation << " never paused";
    return none;
  }
  return it->second;
}

inline const std::vector<uint8_t>& Recorder::AtFirstPause(const std::string& operation,
                                                          int occurrence) const {
  return At(first_, operation, occurrence);
}

inline const std::vector<uint8_t>& Recorder::AtLastPause(const std::string& operation, int occurrence) const {
  return At(last_, operation, occurrence);
}

// Parts of a reference picture. The title in brown, the explanation in yellow.
inline void DrawTitleAndExplanation(const DemoScreen& screen) {
  WriteTexts({screen.title});
  WriteTexts(screen.explanation);
}

// The auxiliary row's caption, where the screen has one.
inline void DrawRowCaptionOf(const DemoScreen& screen) {
  if (!screen.rowCaption.text.empty()) WriteTexts({screen.rowCaption});
}

// The aside slot's caption in white, where the screen has one.
inline void DrawSlotCaptionOf(const DemoScreen& screen) {
  if (!screen.caption.text.empty()) WriteTexts({screen.caption});
}

// A label in green at position p's label point.
inline void DrawLabel(int position, int value) {
  SetColor(kGreen);
  OutTextXY(BarLeft(position), kLabelRow, NumberLabel(value));
}

// A bar of `value` standing at p: rows 201 - value to 200 (200 - value with the extra row
// of a bar never moved since it was first drawn).
inline void DrawStandingBar(int position, int value, bool firstDrawn = false) {
  SetColor(kCyan);
  for (int y = firstDrawn ? 200 - value : 201 - value; y <= 200; ++y)
    Line(BarLeft(position), y, BarRight(position), y);
}

// The closing prompt's two texts in red.
inline void DrawSortedPrompt() {
  SetColor(kRed);
  OutTextXY(250, 0, "press any key");
  OutTextXY(50, 80, "vectorul sortat este...");
}

// The same texts as a scene: title in brown, explanation in yellow.
inline Scene DemoTexts(const DemoScreen& screen) {
  Scene s;
  s.texts.push_back(screen.title);
  s.texts.insert(s.texts.end(), screen.explanation.begin(), screen.explanation.end());
  return s;
}

// Each line starts with its colour at its x and ends inside the screen, below the labels.
inline void ExpectLinesInsideScreen(const std::vector<TextAt>& lines, uint8_t colour) {
  for (const TextAt& line : lines) {
    SCOPED_TRACE(line.text);
    const int width = TextWidth(line.text);
    EXPECT_LE(line.x + width - 1, kScreenWidth - 1);
    EXPECT_GT(line.y, kLabelRow + 15);
    EXPECT_GT(CountPixels(line.x, line.y, std::min(line.x + 9, kScreenWidth - 1), line.y + 19, colour), 0);
    EXPECT_GT(
        CountPixels(std::max(line.x, line.x + width - 10), line.y, line.x + width - 1, line.y + 19, colour),
        0);
  }
}

// Writes a snapshot as a PNG beside the harness's own screenshots.
inline void SaveSnapshot(const std::vector<uint8_t>& screen, const std::string& name) {
  std::filesystem::path dir(ALGORITMI_TEST_OUTPUT_DIR);
  std::filesystem::create_directories(dir);
  WriteScreenPng((dir / (name + ".png")).string(), screen.data());
}

// The screens, each with its texts as the demonstration writes them. The doubled blanks
// and the missing ones are part of the texts.
inline const DemoScreen& BubbleScreen() {
  static const DemoScreen screen{
      "Bubble",
      MenuItemAt(4).demonstration,
      {200, 240, "Sortare prin metoda bulelor", kBrown},
      {
          {25, 280, "Introducem notatia a[i]<>a[j] avand semnificatia: se compara a[i]", kYellow},
          {0, 300, "cu a[j]  si  (numai daca a[i]>a[j])  se efectueaza  interschimbarea", kYellow},
          {0, 320, "a[i] <-> a[j].", kYellow},
          {25, 340, "Metoda are n-1 etape. In prima etapa se efectueaza operatiile:", kYellow},
          {0, 360, "a[1]<>a[2]; a[2]<>a[3]; ...; a[n-1]<>a[n]. Dupa aceasta etapa, cel mai", kYellow},
          {0, 380, "mare element este plasat pe ultimul loc. In etapa k se vor efectua", kYellow},
          {0, 400, "operatiile: a[1]<>a[2]; a[2]<>a[3]; ...; a[n-k]<>a[n-k+1].Se va utiliza", kYellow},
          {0, 420, "o variabila booleana pentru a testa daca la o etapa a avut sau nu", kYellow},
          {0, 440, "loc o interschimbare. Daca nu a avut loc inseamna ca elementele", kYellow},
          {0, 460, "vectorului sunt sortate.", kYellow},
      },
      {0, 0, "", kWhite}};
  return screen;
}

inline const DemoScreen& InterchangeScreen() {
  static const DemoScreen screen{
      "Interchange",
      MenuItemAt(3).demonstration,
      {200, 270, "Sortare prin interschimbare", kBrown},
      {
          {25, 320, "Introducem notatia a[i]<>a[j] avand semnificatia: se compara a[i]", kYellow},
          {0, 340, "cu a[j]  si  (numai daca a[i]>a[j])  se efectueaza  interschimbarea", kYellow},
          {0, 360, "a[i] <-> a[j].", kYellow},
          {25, 380, "Metoda are n-1 etape. In prima etapa se efectueaza operatiile:", kYellow},
          {0, 400, "a[1]<>a[2]; a[1]<>a[3]; ...; a[1]<>a[n]. Dupa aceasta etapa, cel mai", kYellow},
          {0, 420, "mic element este plasat pe primul loc. In etapa k se vor efectua", kYellow},
          {0, 440, "operatiile: a[k]<>a[k+1]; a[k]<>a[k+2]; ...; a[k]<>a[n].", kYellow},
      },
      {0, 0, "", kWhite}};
  return screen;
}

inline const DemoScreen& CountingScreen() {
  static const DemoScreen screen{
      "Counting",
      MenuItemAt(5).demonstration,
      {230, 315, "Sortare prin numarare", kBrown},
      {
          {25, 360, "Fie vectorul A. Strategia consta in a numara pentru fiecare a[i]", kYellow},
          {0, 380, "cate elemente mai mici  decat el exista;  numerele astfel obtinute", kYellow},
          {0, 400, "le vom memora in vectorul k.  Pe baza acestui  vector  rearanjam", kYellow},
          {0, 420, "elementele lui A in vectorul B  (sunt necesari inca  doi  vectori", kYellow},
          {0, 440, "de lucru k[n] si B[n]).", kYellow},
      },
      {0, 0, "", kWhite}};
  return screen;
}

inline const DemoScreen& DirectInsertionScreen() {
  static const DemoScreen screen{
      "DirectInsertion",
      MenuItemAt(6).demonstration,
      {190, 270, "Sortare prin insertie directa", kBrown},
      {
          {25, 320, "Fie j cu proprietatea a[1]<a[2]< ... <a[j-1]. Strategia consta in", kYellow},
          {0, 340, "inserarea lui a[j] in subsirul ordonat anterior.  Pentru aceasta", kYellow},
          {0, 360, "comparam pe rand pe a[j] cu  a[j-1],  a[j-2],  ...  pana cand vom", kYellow},
          {0, 380, "ajunge la primul a[i] avand proprietatea a[i]<a[j]. Ca urmare, vom", kYellow},
          {0, 400, "insera pe a[j] dupa a[i]. Operatia de inserare implica deplasarea", kYellow},
          {0, 420, "spre dreapta a unei secvente. De aceea putem combina deplasarea si", kYellow},
          {0, 440, "compararea.", kYellow},
      },
      {568, 230, "temp", kWhite}};
  return screen;
}

inline const DemoScreen& DirectSelectionScreen() {
  static const DemoScreen screen{
      "DirectSelection",
      MenuItemAt(7).demonstration,
      {190, 290, "Sortare prin selectie directa", kBrown},
      {
          {25, 360, "Strategia este urmatoarea: la fiecare pas se plaseaza un element", kYellow},
          {0, 380, "al vectorului pe pozitia sa finala.  La primul  pas  se  determina", kYellow},
          {0, 400, "a[k]= min{a[1], ..., a[n]} si se efectueaza a[1] <-> a[k]. In general", kYellow},
          {0, 420, "la pasul i (i= 1, ..., n-1) se determina  a[k]= min{a[i], ..., a[n]}", kYellow},
          {0, 440, "si se efectueaza a[i] <-> a[k].", kYellow},
      },
      {572, 230, "min", kWhite}};
  return screen;
}

inline const DemoScreen& BinaryInsertionScreen() {
  static const DemoScreen screen{
      "BinaryInsertion",
      MenuItemAt(8).demonstration,
      {190, 290, "Sortare prin insertie binara", kBrown},
      {
          {45, 340, "Fie A= (a[1], ..., a[n])  si  k= {1,2, ..., n}.  Presupunem ca", kYellow},
          {0, 360, "a[1]<=a[2]<= ... <=a[k-1]. Metoda consta in a insera pe a[k] in sirul", kYellow},
          {0, 380, "ordonat mai sus pentru  k= 2, ..., n  determinandu-i  locul  prin", kYellow},
          {0, 400, "cautare binara.Se vor deplasa cu o pozitie spre dreapta elementele", kYellow},
          {0, 420, "a[i], a[i+1], ..., a[k-1] introducand pe pozitia i elementul a[k].", kYellow},
          {0, 440, "Cand k=i nu va fi necesara nici o deplasare.", kYellow},
      },
      {568, 230, "temp", kWhite}};
  return screen;
}

inline const DemoScreen& QuickScreen() {
  static const DemoScreen screen{
      "Quick",
      OtherMethodsPage().ItemAt(1).demonstration,
      {200, 270, "Sortare rapida (QuickSort)", kBrown},
      {
          {25, 320, "Metoda divide et impera. Functia poz aseaza a[st] pe locul lui", kYellow},
          {0, 340, "final k: i pleaca de la st si j de la dr, unul spre altul; se compara", kYellow},
          {0, 360, "a[i] cu a[j] si numai daca a[i]>a[j] se interschimba, iar pasii di", kYellow},
          {0, 380, "si dj (la inceput 0 si 1) isi schimba valorile. Cand i=j, k=i. Apoi", kYellow},
          {0, 400, "se sorteaza la fel a[st..k-1] si a[k+1..dr]. In medie se fac circa", kYellow},
          {0, 420, "1,39 n log2 n comparatii; pentru un vector sortat, n(n-1)/2.", kYellow},
      },
      {0, 0, "", kWhite}};
  return screen;
}

inline const DemoScreen& MergeSortScreen() {
  static const DemoScreen screen{
      "MergeSort",
      OtherMethodsPage().ItemAt(2).demonstration,
      {172, 270, "Sortare prin interclasare (MergeSort)", kBrown},
      {
          {25, 320, "Metoda foloseste tehnica divide et impera. Vectorul a[st..dr] se", kYellow},
          {0, 340, "imparte in jumatatile a[st..m] si a[m+1..dr], unde m= [(st+dr)/2],", kYellow},
          {0, 360, "care se sorteaza la fel, pana raman secvente de cate un element.", kYellow},
          {0, 380, "Doua jumatati sortate se interclaseaza in vectorul auxiliar b: se", kYellow},
          {0, 400, "compara a[i] cu a[j], cel mai mic trece in b[k], iar ce ramane din", kYellow},
          {0, 420, "una dintre ele se copiaza la sfarsit; apoi b[st..dr] revine in a.", kYellow},
          {0, 440, "Sunt necesare cel mult n[log n] comparatii, in orice ordine.", kYellow},
      },
      {0, 0, "", kWhite},
      {40, 88, "b", kLightBlue}};
  return screen;
}

inline const DemoScreen& MergeTwoScreen() {
  static const DemoScreen screen{
      "MergeTwo",
      OtherMethodsPage().ItemAt(3).demonstration,
      {176, 270, "Interclasarea a doi vectori ordonati", kBrown},
      {
          {25, 320, "Fie vectorii A= (a[1], ..., a[m]) si B= (b[1], ..., b[p]), ordonati", kYellow},
          {0, 340, "crescator; aici A are primele [(n+1)/2] valori ale vectorului si B", kYellow},
          {0, 360, "pe celelalte. Interclasarea lor da vectorul ordonat C cu m+p valori.", kYellow},
          {0, 380, "Cu indicii i, j si k comparam a[i] cu b[j]; cel mai mic se copiaza", kYellow},
          {0, 400, "in c[k] si se avanseaza in vectorul din care a fost luat. Cand unul", kYellow},
          {0, 420, "dintre vectori s-a terminat, ce a ramas din celalalt se copiaza la", kYellow},
          {0, 440, "sfarsitul lui C. Sunt necesare cel mult m+p-1 comparatii.", kYellow},
      },
      {0, 0, "", kWhite},
      {40, 88, "c", kLightBlue}};
  return screen;
}

inline const std::vector<const DemoScreen*>& AllDemoScreens() {
  static const std::vector<const DemoScreen*> all{
      &BubbleScreen(),          &InterchangeScreen(),     &CountingScreen(),
      &DirectInsertionScreen(), &DirectSelectionScreen(), &BinaryInsertionScreen(),
      &QuickScreen(),           &MergeSortScreen(),       &MergeTwoScreen()};
  return all;
}

// Every demonstration by name: the sorts, then the searches.
struct NamedDemonstration {
  std::string name;
  Demonstration sort;  // nullptr for a search
  void (*search)(uint8_t n, ElementBuffer& elements, uint8_t x) = nullptr;

  // The demonstration as the menu runs it, a search looking for `searched` (the value the
  // menu's item asks for); the sorts need none.
  BoundDemonstration Searching(uint8_t searched) const {
    if (sort != nullptr) return sort;
    return [searched, run = search](uint8_t n, ElementBuffer& elements) { run(n, elements, searched); };
  }
};

inline std::vector<NamedDemonstration> EveryDemonstration() {
  std::vector<NamedDemonstration> all;
  for (const DemoScreen* screen : AllDemoScreens()) all.push_back({std::string(screen->name), screen->run});
  all.push_back({"BinarySearch", nullptr, BinarySearchDemo});
  all.push_back({"SequentialSearch", nullptr, SequentialSearchDemo});
  return all;
}

// Runs `check(demonstration, values)` for every demonstration on every vector of `vectors`,
// each case named in a failure's trace.
template <typename Check>
void ForEveryDemonstrationOn(const std::vector<std::vector<int>>& vectors, Check check) {
  for (const NamedDemonstration& demonstration : EveryDemonstration()) {
    for (const std::vector<int>& values : vectors) {
      SCOPED_TRACE(demonstration.name + " on " + testing::PrintToString(values));
      check(demonstration, values);
    }
  }
}
