/*
 * Keeps a pointer to the export in force, at first one that writes nothing.
 */
#include "platform/ports/animation_export.h"

namespace {

AnimationExport none;
AnimationExport* active = &none;

}  // namespace

AnimationExport& ActiveAnimationExport() { return *active; }
void UseAnimationExport(AnimationExport& animationExport) { active = &animationExport; }
