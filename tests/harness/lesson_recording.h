#pragma once
// Every view the lesson shows, kept in order, from construction until the end of its life;
// then the display that shows nothing is in force again.

#include <vector>

#include "platform/ports/lesson_view.h"

class RecordLessonViews final : public LessonDisplay {
 public:
  RecordLessonViews() { UseLessonDisplay(*this); }
  ~RecordLessonViews() override {
    if (&ActiveLessonDisplay() == this) UseNoLessonDisplay();
  }
  RecordLessonViews(const RecordLessonViews&) = delete;
  RecordLessonViews& operator=(const RecordLessonViews&) = delete;

  void Show(const LessonView& view) override { views.push_back(view); }

  std::vector<LessonView> views;
};
