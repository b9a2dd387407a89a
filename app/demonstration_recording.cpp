#include "app/demonstration_recording.h"

#include <random>

#include "platform/bgi/graphics.h"
#include "platform/ports/lesson_view.h"
#include "platform/runtime/random.h"

namespace {

// The listener in force for a scope, and the one before it back after it.
class ListenerInForce {
 public:
  explicit ListenerInForce(LessonListener& listener) : before_(ActiveLessonListener()) {
    UseLessonListener(listener);
  }
  ~ListenerInForce() { UseLessonListener(before_); }
  ListenerInForce(const ListenerInForce&) = delete;
  ListenerInForce& operator=(const ListenerInForce&) = delete;

 private:
  LessonListener& before_;
};

}  // namespace

RecordedRun RecordDemonstration(const BoundDemonstration& demo, const WorkingVector& vector,
                                const PauseSpeed& speed, int fromMove,
                                const RecordingConsole::Picture& onPause, LessonListener* listener,
                                Framebuffer::Pixels* closing) {
  const GraphicsSnapshot screen = TakeGraphicsSnapshot();
  // The picture with its count of changes and its changed box: as it was, nothing changed
  // for the presenter to show again.
  const Framebuffer picture = TheFramebuffer();
  const std::mt19937 random = RandomGeneratorState();
  LessonListener quiet;
  RecordingConsole console(speed, fromMove, onPause);
  // A lesson of its own tells the display nothing: the panel shows the program's.
  LessonDisplay& display = ActiveLessonDisplay();
  UseNoLessonDisplay();
  {
    const ListenerInForce listening(listener ? *listener : quiet);
    ElementBuffer copy = vector.elements;
    RunRecorded(console, [&] { demo(vector.count, copy); });
  }
  UseLessonDisplay(display);
  if (closing) *closing = TheFramebuffer().All();
  RestoreGraphicsSnapshot(screen);
  TheFramebuffer() = picture;
  RestoreRandomGenerator(random);
  return {console.Moves(), console.Elapsed()};
}
