#include "platform/console/screen_refresh.h"

#include "platform/picture/framebuffer.h"

void ScreenRefresh::Open(Micros frameInterval) {
  open_ = true;
  wholeScreenDue_ = true;
  shownVersion_ = ~uint64_t{0};
  frameInterval_ = frameInterval;
}

bool ScreenRefresh::HasSomethingToShow() const {
  return open_ && (FramebufferVersion() != shownVersion_ || wholeScreenDue_);
}

void ScreenRefresh::ShowIfDue(ScreenPresenter& presenter, ConsoleClock& clock) {
  if (!HasSomethingToShow()) return;
  if (clock.Now() - shownAt_ < frameInterval_) return;
  ScreenBox box;
  bool changed = TakeDirtyRegion(box.x1, box.y1, box.x2, box.y2);
  if (wholeScreenDue_) {
    box = ScreenBox{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    changed = true;
  }
  // A presenter that could show nothing (no surface to draw on yet) shows all of it next time.
  bool shown = !changed || presenter.Present(box, wholeScreenDue_);
  wholeScreenDue_ = !shown;
  shownVersion_ = FramebufferVersion();
  shownAt_ = clock.Now();
}
