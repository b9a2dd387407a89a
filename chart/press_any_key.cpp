/*
 * Writes the same text at one fixed spot in either colour, so the black falls on the red.
 */
#include "chart/press_any_key.h"

#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"

namespace {

constexpr int kPromptX = 250;
constexpr int kPromptY = 0;

void WritePrompt(uint8_t colour) {
  SetColor(colour);
  OutTextXY(kPromptX, kPromptY, "press any key");
}

}  // namespace

void WritePressAnyKey() { WritePrompt(kRed); }
void ErasePressAnyKey() { WritePrompt(kBlack); }
