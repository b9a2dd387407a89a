#include "chart/bar_chart.h"

#include <string>

std::vector<std::string>* ChartLog = nullptr;

std::string NumberLabel(int value) { return std::to_string(value); }

// Empty operations until the bar chart is built.
void DrawBars(uint8_t, const ElementBuffer&) {}
void DrawBarRow(uint8_t, const ElementBuffer&) {}
void LiftPair(uint8_t, uint8_t, const ElementBuffer&) {}
void SwapLiftedPair(uint8_t, uint8_t, const ElementBuffer&) {}
void DropPair(uint8_t, uint8_t, const ElementBuffer&) {}
void MoveBar(uint8_t, uint8_t, const ElementBuffer&) {}
void ShowSortedPrompt() {}
