#pragma once
// The graphics library the screens draw with: a 640 by 480 screen of 16 palette colours,
// drawn into a framebuffer of palette indices. The operations keep the names and the
// behaviour of the classic PC graphics interface the program was laid out for.
//
// Coordinates are signed 16-bit screen pixels, as the interface had them: wider values wrap
// to 16 bits. Every write is clipped to the screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture/framebuffer.h"

using FillPattern = std::array<uint8_t, 8>;

// Font numbers of the graphics library.
inline constexpr uint8_t DefaultFont = 0;  // the built-in 8 by 8 bitmapped font
inline constexpr uint8_t SmallFont = 2;    // stroked, file stem "LITT"
inline constexpr uint8_t ComplexFont = 8;  // stroked, file stem "LCOM"
inline constexpr uint8_t HorizDir = 0;
inline constexpr uint8_t UserFill = 12;  // the fill style that SetFillPattern selects

// Opens the graphics screen. driver 0 asks for detection; the chosen driver and mode (or a
// negative error code in driver) are written back. The font files are looked up in
// `directory` and then in the current directory.
void InitGraph(int16_t& driver, int16_t& mode, const std::string& directory);
void CloseGraph();
void ClearDevice();
void SetColor(uint8_t colour);
void Line(int x1, int y1, int x2, int y2);
void OutTextXY(int x, int y, std::string_view text);
void SetTextStyle(uint8_t font, uint8_t direction, uint8_t size);
void SetFillPattern(const FillPattern& pattern, uint8_t colour);
void SetFillStyle(uint8_t style, uint8_t colour);
void Bar(int x1, int y1, int x2, int y2);

// Error codes written back into InitGraph's driver.
inline constexpr int16_t grNotDetected = -2;

// What the library holds between calls; read by tests and by the screen's presenter.
struct GraphicsState {
  uint8_t colour = 15;
  uint8_t fillStyle = 1;  // 1 is the solid fill
  uint8_t fillColour = 15;
  FillPattern fillPattern{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
  uint8_t font = DefaultFont;
  uint8_t direction = HorizDir;
  uint8_t charSize = 1;
};

const GraphicsState& CurrentGraphicsState();
bool GraphicsStarted();

// The whole picture and the drawing state, kept so that drawing can start again from them
// (a demonstration run again from its start).
struct GraphicsSnapshot {
  Framebuffer::Pixels pixels{};
  GraphicsState state;
};
GraphicsSnapshot TakeGraphicsSnapshot();
// Puts the picture and the state back; the whole screen counts as changed.
void RestoreGraphicsSnapshot(const GraphicsSnapshot& snapshot);

// The palette index at (x, y); 0 outside the screen.
uint8_t GetPixel(int x, int y);
// The width in pixels that OutTextXY would give `text` in the current text style.
int TextWidth(std::string_view text);
