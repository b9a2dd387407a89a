#pragma once
// Every view the lesson panel is given around the methods, for tests of how the panel lays
// them out: each method's views over one vector of ten values (the search once finding its
// value and once not), its preview at the menu, and the keys between lessons. A view in a
// demonstration also says the move it stands on, as the replay has it in the real program,
// in the longest words it takes ("pasul 188 din 188").

#include <cstdint>
#include <string>
#include <vector>

#include "chart/lesson.h"
#include "chart/lesson_listener.h"
#include "demos/demos.h"
#include "demos/lessons.h"
#include "tests/harness/harness.h"
#include "tests/harness/lesson_recording.h"
#include "vector/element_buffer.h"

struct NamedLessonView {
  std::string name;  // "Bubble 12": the method and the view's place among its views
  LessonView view;
};

inline const std::vector<int>& LessonViewsVector() {
  static const std::vector<int> values{77, 3, 95, 1, 58, 10, 2, 88, 41, 6};
  return values;
}

// The views of one demonstration run on `values`, each different from the one before.
template <typename Demo>
std::vector<LessonView> ViewsOfDemonstration(Demo demo, const std::vector<int>& values) {
  Harness h;
  Lesson lesson;
  const LessonListening listening(lesson);
  RecordLessonViews display;
  h.console.Type("ab");
  ElementBuffer buffer;
  for (int p = 1; p <= kElementSlots; ++p) buffer[p] = 0;
  for (size_t i = 0; i < values.size(); ++i)
    buffer[static_cast<int>(i) + 1] = static_cast<uint8_t>(values[i]);
  demo(static_cast<uint8_t>(values.size()), buffer);
  std::vector<LessonView> views;
  for (LessonView view : display.views) {
    if (view.active) view.replayStep = "pasul 188 din 188";
    if (views.empty() || !(views.back() == view)) views.push_back(view);
  }
  return views;
}

inline std::vector<NamedLessonView> EveryLessonView() {
  struct Method {
    const char* name;
    const LessonScript& script;
    void (*demo)(uint8_t, ElementBuffer&);
  };
  static void (*const findsIt)(uint8_t, ElementBuffer&) = [](uint8_t n, ElementBuffer& e) {
    BinarySearchDemo(n, e, 41);
  };
  static void (*const findsNothing)(uint8_t, ElementBuffer&) = [](uint8_t n, ElementBuffer& e) {
    BinarySearchDemo(n, e, 42);
  };
  static void (*const seeksIt)(uint8_t, ElementBuffer&) = [](uint8_t n, ElementBuffer& e) {
    SequentialSearchDemo(n, e, e[n]);
  };
  static void (*const seeksNothing)(uint8_t, ElementBuffer&) = [](uint8_t n, ElementBuffer& e) {
    SequentialSearchDemo(n, e, 42);
  };
  const Method methods[] = {
      {"Interchange", kInterchangeLesson, InterchangeSortDemo},
      {"Bubble", kBubbleLesson, BubbleSortDemo},
      {"Counting", kCountingLesson, CountingSortDemo},
      {"DirectInsertion", kDirectInsertionLesson, DirectInsertionDemo},
      {"DirectSelection", kDirectSelectionLesson, DirectSelectionDemo},
      {"BinaryInsertion", kBinaryInsertionLesson, BinaryInsertionDemo},
      {"BinarySearch", kBinarySearchLesson, findsIt},
      {"BinarySearchNotFound", kBinarySearchLesson, findsNothing},
      {"Quick", kQuickLesson, QuickSortDemo},
      {"MergeSort", kMergeSortLesson, MergeSortDemo},
      {"MergeTwo", kMergeTwoLesson, MergeTwoDemo},
      {"SequentialSearch", kSequentialSearchLesson, seeksIt},
      {"SequentialSearchNotFound", kSequentialSearchLesson, seeksNothing},
  };
  std::vector<NamedLessonView> all;
  all.push_back({"Keys", LessonView{}});
  for (const Method& method : methods) {
    {
      Lesson lesson;
      const LessonListening listening(lesson);
      RecordLessonViews display;
      lesson.Preview(&method.script);
      all.push_back({std::string(method.name) + " preview", display.views.back()});
    }
    const std::vector<LessonView> views = ViewsOfDemonstration(method.demo, LessonViewsVector());
    for (size_t i = 0; i < views.size(); ++i)
      if (views[i].active) all.push_back({std::string(method.name) + " " + std::to_string(i), views[i]});
  }
  return all;
}
