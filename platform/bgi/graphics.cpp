#include "platform/bgi/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/base/diagnostics.h"
#include "platform/bgi/bitmap_font.h"
#include "platform/bgi/stroke_font.h"
#include "platform/console/console.h"
#include "platform/console/exit_hooks.h"

namespace {

// The predefined fill styles 2 to 11 (lines, slashes, hatches, dots); 0 is empty, 1 solid.
constexpr FillPattern kFillStyles[12] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
    {0xff, 0xff, 0, 0, 0xff, 0xff, 0, 0},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x03, 0x06, 0x0c, 0x18, 0x30, 0x60, 0xc0, 0x81},
    {0xc0, 0x60, 0x30, 0x18, 0x0c, 0x06, 0x03, 0x81},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0xff, 0x88, 0x88, 0x88, 0xff, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xcc, 0x33, 0xcc, 0x33, 0xcc, 0x33, 0xcc, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
};

// The stroked fonts by number, with the file stems the library knows them by. Only the
// fonts whose files the program ships can ever load; the others fall back like a missing file.
constexpr const char* kFontStems[11] = {nullptr, "TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                        "SIMP",  "TSCR", "LCOM", "EURO", "BOLD"};

// What the library holds between calls, over the picture it draws into (TheFramebuffer()).
struct GraphicsDevice {
  bool started = false;
  GraphicsState state;
  std::string fontDirectory;
  std::optional<StrokeFont> loadedFonts[11];
  // A font whose files could not be used is not looked for again until the next InitGraph:
  // every screen selects its font over and over, and each search costs two file opens.
  bool fontSearched[11] = {};
};
GraphicsDevice device;

// Font units per pixel at size 1 for each stroked font, chosen so that the screens' texts
// take the room they were laid out for (font 2 at size 6: about 9 pixels a character).
double StrokeScale(uint8_t font, uint8_t size) {
  double perSize = font == SmallFont ? 1.0 / 11.2 : 0.2712;
  return perSize * (size == 0 ? 4 : size);
}

void RequireGraphics() {
  if (device.started) return;
  std::fputs("BGI Error: Graphics not initialized (use InitGraph)\n", stdout);
  std::fflush(stdout);
  Halt(1);
}

// A presenter compares versions to tell whether anything was drawn since it last looked.
void BumpFramebufferVersion() { TheFramebuffer().Changed(); }

// The box around everything drawn since the presenter last took it, so that showing a
// frame converts only what changed. Callers must pass coordinates inside the screen.
inline void MarkDirty(int x1, int y1, int x2, int y2) { TheFramebuffer().MarkWritten(x1, y1, x2, y2); }

// Writes the pixels of one operation and marks the box around them once, as it ends: the
// box is kept in locals meanwhile, so a pixel costs a store and a few compares.
class PixelWriter {
 public:
  PixelWriter() : pixels_(TheFramebuffer().Data()) {}
  ~PixelWriter() {
    if (right_ >= 0) MarkDirty(left_, top_, right_, bottom_);
  }
  PixelWriter(const PixelWriter&) = delete;
  PixelWriter& operator=(const PixelWriter&) = delete;

  // Callers must pass coordinates inside the screen.
  void Put(int x, int y, uint8_t colour) {
    pixels_[y * kScreenWidth + x] = colour;
    left_ = std::min(left_, x);
    top_ = std::min(top_, y);
    right_ = std::max(right_, x);
    bottom_ = std::max(bottom_, y);
  }
  void PutClipped(int x, int y, uint8_t colour) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) Put(x, y, colour);
  }

 private:
  uint8_t* pixels_;
  int left_ = kScreenWidth, top_ = kScreenHeight, right_ = -1, bottom_ = -1;
};

// Bresenham's line, both end points included. The coordinates are 16-bit, so the walk is
// at most 65536 steps however far outside the screen the line runs.
void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour) {
  if (y1 == y2) {  // the bars and frames are made of horizontal and vertical lines
    if (y1 < 0 || y1 >= kScreenHeight) return;
    int from = std::max(std::min(x1, x2), 0), to = std::min(std::max(x1, x2), kScreenWidth - 1);
    if (from <= to) {
      std::memset(&TheFramebuffer().Data()[y1 * kScreenWidth + from], colour,
                  static_cast<size_t>(to - from + 1));
      MarkDirty(from, y1, to, y1);
    }
    return;
  }
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  PixelWriter writer;
  for (;;) {
    writer.PutClipped(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

int Wrap16(int v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

int BitmapCellSize() { return device.state.charSize == 0 ? 1 : device.state.charSize; }

void DrawBitmapText(int x, int y, std::string_view text) {
  int s = BitmapCellSize();
  PixelWriter writer;
  for (char c : text) {
    auto ch = static_cast<unsigned char>(c);
    if (x >= kScreenWidth) break;  // the rest of the text lies beyond the right edge
    const BitmapGlyph& glyph = BitmapGlyphOf(ch);
    for (int row = 0; row < 8; ++row) {
      int top = std::max(y + row * s, 0), bottom = std::min(y + row * s + s, kScreenHeight);
      for (int col = 0; col < 8; ++col) {
        if (!((glyph[static_cast<size_t>(row)] >> (7 - col)) & 1)) continue;
        int left = std::max(x + col * s, 0), right = std::min(x + col * s + s, kScreenWidth);
        for (int py = top; py < bottom; ++py)
          for (int px = left; px < right; ++px) writer.Put(px, py, device.state.colour);
      }
    }
    x += 8 * s;
  }
}

// Draws (or, with draw false, only measures) a text in a stroked font; returns its width.
int StrokeText(const StrokeFont& font, int x, int y, std::string_view text, bool draw) {
  double scale = StrokeScale(device.state.font, device.state.charSize);
  double pen = 0;
  for (char c : text) {
    auto ch = static_cast<unsigned char>(c);
    const StrokeGlyph* glyph = font.Find(ch);
    if (!glyph) continue;
    if (draw) {
      bool down = false;
      int lastX = 0, lastY = 0;
      for (const StrokePoint& p : glyph->points) {
        if (p.PenUp()) {
          down = false;
          continue;
        }
        int px = x + static_cast<int>(std::lround(pen + (p.x - glyph->left) * scale));
        int py = y + static_cast<int>(std::lround((p.y - font.top) * scale));
        if (down) DrawLine(lastX, lastY, px, py, device.state.colour);
        lastX = px;
        lastY = py;
        down = true;
      }
    }
    pen += (glyph->right - glyph->left) * scale;
  }
  return static_cast<int>(std::lround(pen));
}

const StrokeFont* CurrentStrokeFont() {
  if (device.state.font == DefaultFont || device.state.font > 10) return nullptr;
  return device.loadedFonts[device.state.font] ? &*device.loadedFonts[device.state.font] : nullptr;
}

bool LoadFont(uint8_t font) {
  if (font > 10 || !kFontStems[font]) return false;
  if (device.loadedFonts[font] || device.fontSearched[font]) return device.loadedFonts[font].has_value();
  device.fontSearched[font] = true;
  std::string name = std::string(kFontStems[font]) + ".CHR";
  std::string path = name;
  if (!device.fontDirectory.empty()) {
    path = device.fontDirectory;
    if (path.back() != '/') path += '/';
    path += name;
    device.loadedFonts[font] = LoadStrokeFont(path);
  }
  if (!device.loadedFonts[font]) device.loadedFonts[font] = LoadStrokeFont(name);
  // The screens still work in the 8 by 8 font, but their texts no longer fit as laid out:
  // the user is told which file to put back.
  if (!device.loadedFonts[font])
    ReportProblem("cannot use the font file " + path + ", the 8x8 font stands in");
  return device.loadedFonts[font].has_value();
}

}  // namespace

void InitGraph(int16_t& driver, int16_t& mode, const std::string& directory) {
  if (device.started) CloseGraph();
  if (!ActiveConsole().OpenScreen()) {
    driver = grNotDetected;
    return;
  }
  driver = 9;  // VGA
  mode = 2;    // 640 by 480, 16 colours
  device.started = true;
  device.fontDirectory = directory;  // kept whole: a cut path would make the fonts vanish
  for (auto& font : device.loadedFonts) font.reset();
  std::fill(std::begin(device.fontSearched), std::end(device.fontSearched), false);
  device.state = GraphicsState{};
  TheFramebuffer().Fill(0);
}

void CloseGraph() {
  if (!device.started) return;
  device.started = false;
  ActiveConsole().CloseScreen();
}

void ClearDevice() {
  RequireGraphics();
  TheFramebuffer().Fill(0);
}

void SetColor(uint8_t colour) {
  RequireGraphics();
  device.state.colour = colour & 15;
}

void Line(int x1, int y1, int x2, int y2) {
  RequireGraphics();
  DrawLine(Wrap16(x1), Wrap16(y1), Wrap16(x2), Wrap16(y2), device.state.colour);
  BumpFramebufferVersion();
}

void OutTextXY(int x, int y, std::string_view text) {
  RequireGraphics();
  x = Wrap16(x);
  y = Wrap16(y);
  if (const StrokeFont* font = CurrentStrokeFont())
    StrokeText(*font, x, y, text, true);
  else
    DrawBitmapText(x, y, text);
  BumpFramebufferVersion();
}

int TextWidth(std::string_view text) {
  if (const StrokeFont* font = CurrentStrokeFont()) return StrokeText(*font, 0, 0, text, false);
  return static_cast<int>(text.size()) * 8 * BitmapCellSize();
}

void SetTextStyle(uint8_t font, uint8_t direction, uint8_t size) {
  RequireGraphics();
  device.state.direction = direction;
  if (font != DefaultFont && !LoadFont(font)) {
    device.state.font = DefaultFont;
    device.state.charSize = 1;
    return;
  }
  device.state.font = font;
  device.state.charSize = size;
}

void SetFillPattern(const FillPattern& pattern, uint8_t colour) {
  RequireGraphics();
  device.state.fillPattern = pattern;
  device.state.fillStyle = UserFill;
  device.state.fillColour = colour & 15;
}

void SetFillStyle(uint8_t style, uint8_t colour) {
  RequireGraphics();
  if (style >= UserFill) return;  // refused: the user pattern is selected by SetFillPattern only
  device.state.fillStyle = style;
  device.state.fillColour = colour & 15;
}

void Bar(int x1, int y1, int x2, int y2) {
  RequireGraphics();
  x1 = Wrap16(x1), y1 = Wrap16(y1), x2 = Wrap16(x2), y2 = Wrap16(y2);
  int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kScreenWidth - 1);
  int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  const FillPattern& pattern =
      device.state.fillStyle == UserFill ? device.state.fillPattern : kFillStyles[device.state.fillStyle];
  // Patterns are anchored to the screen, so neighbouring bars of one pattern join seamlessly.
  {
    PixelWriter writer;
    for (int y = top; y <= bottom; ++y) {
      uint8_t row = pattern[y & 7];
      for (int x = left; x <= right; ++x)
        writer.Put(x, y, ((row >> (7 - (x & 7))) & 1) ? device.state.fillColour : 0);
    }
  }
  BumpFramebufferVersion();
}

const GraphicsState& CurrentGraphicsState() { return device.state; }

GraphicsSnapshot TakeGraphicsSnapshot() {
  GraphicsSnapshot snapshot;
  snapshot.pixels = TheFramebuffer().All();
  snapshot.state = device.state;
  return snapshot;
}

void RestoreGraphicsSnapshot(const GraphicsSnapshot& snapshot) {
  device.state = snapshot.state;
  TheFramebuffer().Assign(snapshot.pixels);
}
bool GraphicsStarted() { return device.started; }

uint8_t GetPixel(int x, int y) { return TheFramebuffer().At(x, y); }
