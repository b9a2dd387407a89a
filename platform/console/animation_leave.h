#pragma once
// Esc during an animation ends the demonstration it belongs to at once. The pause that
// hears the Esc throws AnimationLeft, which the demonstration's caller catches; only the
// pauses inside a LeavableAnimation may throw it, so that no other caller is ever left
// half done. Whether one lives is the console core's to know, told through the console.

class Console;
class ConsoleCore;

// Thrown from a pause when Esc asks to leave the animation.
struct AnimationLeft {};

// While one lives, Esc in a pause leaves the animation: of the console in force, or of one
// console core (a test's).
class LeavableAnimation {
 public:
  LeavableAnimation();
  explicit LeavableAnimation(ConsoleCore& core);
  ~LeavableAnimation();
  LeavableAnimation(const LeavableAnimation&) = delete;
  LeavableAnimation& operator=(const LeavableAnimation&) = delete;

 private:
  Console* console_ = nullptr;
  ConsoleCore* core_ = nullptr;
  bool before_ = false;
};
