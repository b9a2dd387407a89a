#pragma once
// The "press any key" prompt that the screens showing bars wait at, top centre.

// The prompt in red; leaves red current.
void WritePressAnyKey();
// The prompt drawn again in black, which erases it; leaves black current.
void ErasePressAnyKey();
