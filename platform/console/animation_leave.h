#pragma once
// Esc during an animation ends the demonstration it belongs to at once. The pause that
// hears the Esc throws AnimationLeft, which the demonstration's caller catches; only the
// pauses inside a LeavableAnimation may throw it, so that no other caller is ever left
// half done.

#include "platform/base/flag_scope.h"

// Thrown from a pause when Esc asks to leave the animation.
struct AnimationLeft {};

// While one lives, Esc in a pause leaves the animation.
class LeavableAnimation {
 public:
  LeavableAnimation();

 private:
  FlagScope scope_;
};

bool AnimationMayBeLeft();
