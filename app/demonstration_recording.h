#pragma once
// A demonstration run again unseen, to be recorded or counted: from the screen as it stands
// (the menu leaves it cleared), on a copy of the vector, under a RecordingConsole
// (platform/console/recording_console.h) at the pace given. The picture, the drawing state,
// the random generator, the console and the lesson in force are all as they were after it.

#include "app/demonstration_bracket.h"
#include "chart/lesson_listener.h"
#include "platform/console/recording_console.h"
#include "platform/picture/framebuffer.h"

struct RecordedRun {
  int moves = 0;
  // The time of every pause at the pace given: the demonstration's time on the screen.
  Micros elapsed = 0;
};

// `listener` hears the demonstration's lesson (a quiet one where none is given); `picture`
// gets every pause from `fromMove` on (0: from the start), as RecordingConsole gives them;
// `closing`, where given, the picture as the run ended, at its closing prompt.
RecordedRun RecordDemonstration(const BoundDemonstration& demo, const WorkingVector& vector,
                                const PauseSpeed& speed, int fromMove,
                                const RecordingConsole::Picture& picture, LessonListener* listener = nullptr,
                                Framebuffer::Pixels* closing = nullptr);
