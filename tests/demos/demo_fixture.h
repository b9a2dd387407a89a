#pragma once
// What the demonstration tests share: the four demonstrations as a table, vectors written
// as lists of values, the chart log, snapshots taken at chosen pauses, and reference
// pictures drawn on the same screen afterwards to compare with. Header only: the test
// program is made of the *_test.cpp files alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "chart/bar_chart.h"
#include "chart/element_buffer.h"
#include "demos/demos.h"
#include "platform/graphics.h"
#include "platform/png_writer.h"
#include "tests/harness/harness.h"

using DemoFunction = void (*)(uint8_t, ElementBuffer&);

struct TextAt {
  int x;
  int y;
  std::string_view text;
};

struct DemoScreen {
  std::string_view name;
  DemoFunction run;
  TextAt title;
  std::vector<TextAt> explanation;
  // The white caption of the aside slot; empty for counting.
  TextAt caption;
};

const DemoScreen& CountingScreen();
const DemoScreen& DirectInsertionScreen();
const DemoScreen& DirectSelectionScreen();
const DemoScreen& BinaryInsertionScreen();
const std::vector<const DemoScreen*>& AllDemoScreens();

// Elements 1 to values.size() set; the other positions hold the marker 200 + position,
// so that a stray write to them shows.
ElementBuffer BufferOf(std::initializer_list<uint8_t> values);

// A rectangle of the framebuffer, both corners included.
struct Region {
  int x1, y1, x2, y2;
};
std::vector<uint8_t> Pixels(const std::vector<uint8_t>& screen, Region r);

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
  Harness& h_;
  bool snapshots_;
  std::map<size_t, std::vector<uint8_t>> first_;
  std::map<size_t, std::vector<uint8_t>> last_;
};

// Draws on the cleared screen, then returns what it drew; the screen is left cleared.
std::vector<uint8_t> Reference(const std::function<void()>& draw);

// Parts of a reference picture.
void DrawTitleAndExplanation(const DemoScreen& screen);
// A label in green at position p's label point.
void DrawLabel(int position, int value);
// A bar of `value` standing at p: rows 201 - value to 200 (200 - value with the extra row
// of a bar never moved since it was first drawn).
void DrawStandingBar(int position, int value, bool firstDrawn = false);
// The closing prompt's two texts in red.
void DrawSortedPrompt();

inline const DemoScreen& CountingScreen() {
  static const DemoScreen screen{
      "Counting",
      CountingSortDemo,
      {230, 315, "Sortare prin numarare"},
      {
          {25, 360, "Fie vectorul A. Strategia consta in a numara pentru fiecare a[i]"},
          {0, 380, "cate elemente mai mici  decat el exista;  numerele astfel obtinute"},
          {0, 400, "le vom memora in vectorul k.  Pe baza acestui  vector  rearanjam"},
          {0, 420, "elementele lui A in vectorul B  (sunt necesari inca  doi  vectori"},
          {0, 440, "de lucru k[n] si B[n])."},
      },
      {0, 0, ""}};
  return screen;
}

inline const DemoScreen& DirectInsertionScreen() {
  static const DemoScreen screen{
      "DirectInsertion",
      DirectInsertionDemo,
      {190, 270, "Sortare prin insertie directa"},
      {
          {25, 320, "Fie j cu proprietatea a[1]<a[2]< ... <a[j-1]. Strategia consta in"},
          {0, 340, "inserarea lui a[j] in subsirul ordonat anterior.  Pentru aceasta"},
          {0, 360, "comparam pe rand pe a[j] cu  a[j-1],  a[j-2],  ...  pana cand vom"},
          {0, 380, "ajunge la primul a[i] avand proprietatea a[i]<a[j]. Ca urmare, vom"},
          {0, 400, "insera pe a[j] dupa a[i]. Operatia de inserare implica deplasarea"},
          {0, 420, "spre dreapta a unei secvente. De aceea putem combina deplasarea si"},
          {0, 440, "compararea."},
      },
      {568, 230, "temp"}};
  return screen;
}

inline const DemoScreen& DirectSelectionScreen() {
  static const DemoScreen screen{
      "DirectSelection",
      DirectSelectionDemo,
      {190, 290, "Sortare prin selectie directa"},
      {
          {25, 360, "Strategia este urmatoarea: la fiecare pas se plaseaza un element"},
          {0, 380, "al vectorului pe pozitia sa finala.  La primul  pas  se  determina"},
          {0, 400, "a[k]= min{a[1], ..., a[n]} si se efectueaza a[1] <-> a[k]. In general"},
          {0, 420, "la pasul i (i= 1, ..., n-1) se determina  a[k]= min{a[i], ..., a[n]}"},
          {0, 440, "si se efectueaza a[i] <-> a[k]."},
      },
      {572, 230, "min"}};
  return screen;
}

inline const DemoScreen& BinaryInsertionScreen() {
  static const DemoScreen screen{
      "BinaryInsertion",
      BinaryInsertionDemo,
      {190, 290, "Sortare prin insertie binara"},
      {
          {45, 340, "Fie A= (a[1], ..., a[n])  si  k= {1,2, ..., n}.  Presupunem ca"},
          {0, 360, "a[1]<=a[2]<= ... <=a[k-1]. Metoda consta in a insera pe a[k] in sirul"},
          {0, 380, "ordonat mai sus pentru  k= 2, ..., n  determinandu-i  locul  prin"},
          {0, 400, "cautare binara.Se vor deplasa cu o pozitie spre dreapta elementele"},
          {0, 420, "a[i], a[i+1], ..., a[k-1] introducand pe pozitia i elementul a[k]."},
          {0, 440, "Cand k=i nu va fi necesara nici o deplasare."},
      },
      {568, 230, "temp"}};
  return screen;
}

inline const std::vector<const DemoScreen*>& AllDemoScreens() {
  static const std::vector<const DemoScreen*> all{&CountingScreen(), &DirectInsertionScreen(),
                                                  &DirectSelectionScreen(),
                                                  &BinaryInsertionScreen()};
  return all;
}

inline ElementBuffer BufferOf(std::initializer_list<uint8_t> values) {
  ElementBuffer buffer;
  for (int p = 1; p <= kElementSlots; ++p) buffer[p] = static_cast<uint8_t>(200 + p);
  int p = 1;
  for (uint8_t v : values) buffer[p++] = v;
  return buffer;
}

inline std::vector<uint8_t> Pixels(const std::vector<uint8_t>& screen, Region r) {
  std::vector<uint8_t> out;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) out.push_back(screen[y * kScreenWidth + x]);
  return out;
}

inline Recorder::Recorder(Harness& h, bool snapshots) : h_(h), snapshots_(snapshots) {
  ChartLog = &log;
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
  ChartLog = nullptr;
  h_.console.onPause = nullptr;
  h_.console.onKeyWait = nullptr;
}

inline size_t Recorder::IndexOf(const std::string& operation, int occurrence) const {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i] == operation && occurrence-- == 0) return i;
  ADD_FAILURE() << operation << " not logged often enough";
  return log.size();
}

inline const std::vector<uint8_t>& Recorder::AtFirstPause(const std::string& operation,
                                                   int occurrence) const {
  static const std::vector<uint8_t> none(kScreenWidth * kScreenHeight, 0xff);
  auto it = first_.find(IndexOf(operation, occurrence));
  if (it == first_.end()) {
    ADD_FAILURE() << operation << " never paused";
    return none;
  }
  return it->second;
}

inline const std::vector<uint8_t>& Recorder::AtLastPause(const std::string& operation,
                                                  int occurrence) const {
  static const std::vector<uint8_t> none(kScreenWidth * kScreenHeight, 0xff);
  auto it = last_.find(IndexOf(operation, occurrence));
  if (it == last_.end()) {
    ADD_FAILURE() << operation << " never paused";
    return none;
  }
  return it->second;
}

inline std::vector<uint8_t> Reference(const std::function<void()>& draw) {
  ClearDevice();
  draw();
  std::vector<uint8_t> screen = Snapshot();
  ClearDevice();
  return screen;
}

inline void DrawTitleAndExplanation(const DemoScreen& screen) {
  SetColor(6);
  OutTextXY(screen.title.x, screen.title.y, screen.title.text);
  SetColor(14);
  for (const TextAt& line : screen.explanation) OutTextXY(line.x, line.y, line.text);
}

inline void DrawLabel(int position, int value) {
  SetColor(2);
  OutTextXY(BarLeft(position), kLabelRow, NumberLabel(value));
}

inline void DrawStandingBar(int position, int value, bool firstDrawn) {
  SetColor(3);
  for (int y = firstDrawn ? 200 - value : 201 - value; y <= 200; ++y)
    Line(BarLeft(position), y, BarRight(position), y);
}

inline void DrawSortedPrompt() {
  SetColor(4);
  OutTextXY(250, 0, "press any key");
  OutTextXY(50, 80, "vectorul sortat este...");
}

// Writes a snapshot as a PNG beside the harness's own screenshots.
inline void SaveSnapshot(const std::vector<uint8_t>& screen, const std::string& name) {
  std::filesystem::path dir(ALGORITMI_TEST_OUTPUT_DIR);
  std::filesystem::create_directories(dir);
  WriteScreenPng((dir / (name + ".png")).string(), screen.data());
}
