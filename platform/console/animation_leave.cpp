/*
 * Holds the leave flag true on one console or core while the object lives, then puts the earlier
 * value back, so scopes can nest.
 */
#include "platform/console/animation_leave.h"

#include "platform/console/console.h"
#include "platform/console/console_core.h"

LeavableAnimation::LeavableAnimation() : console_(&ActiveConsole()) {
  before_ = console_->SetAnimationLeavable(true);
}

LeavableAnimation::LeavableAnimation(ConsoleCore& core) : core_(&core) {
  before_ = core_->SetAnimationLeavable(true);
}

LeavableAnimation::~LeavableAnimation() {
  if (console_) console_->SetAnimationLeavable(before_);
  if (core_) core_->SetAnimationLeavable(before_);
}
