/*
 * Each scope object raises one shared flag, then restores the value it found.
 */
#include "platform/animation_leave.h"

namespace {
bool leavable = false;
}

LeavableAnimation::LeavableAnimation() : previous_(leavable) { leavable = true; }
LeavableAnimation::~LeavableAnimation() { leavable = previous_; }

bool AnimationMayBeLeft() { return leavable; }
