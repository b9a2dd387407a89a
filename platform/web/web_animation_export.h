#pragma once
// The page's GIF of a demonstration: each frame goes to the page (page/handout.js), which
// encodes it with gifenc, 16 colours of the VGA palette, and gives it to the browser to
// download; F9 and the button "Descarcă GIF" ask for it.

#include "platform/ports/animation_export.h"

AnimationExport& WebAnimationExport();
