#include "platform/console/animation_leave.h"

namespace {
bool leavable = false;
}

LeavableAnimation::LeavableAnimation() : scope_(leavable) {}

bool AnimationMayBeLeft() { return leavable; }
