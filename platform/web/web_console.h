#pragma once
#include "platform/console/console.h"

// The console of the web page: the page's canvas, its keys and buttons, and
// performance.now(), with the console core's rules over them. The program ends by telling
// the page and standing still; the page starts a new one.
Console& WebConsole();

// The page's ◀ at a demonstration's closing prompt: back to its last move, frozen, as Left
// does in the animation; false where it does not apply (the page then gives the key).
bool AskWebBackFromClosingPrompt();
