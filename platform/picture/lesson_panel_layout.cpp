#include "platform/picture/lesson_panel_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The fewest code columns the step-0 size is worked out for: a listing of short lines does
// not get letters larger than one of 24 columns.
constexpr int kLeastCodeColumns = 24;
// The columns a larger step makes room for: the longest line of most of the methods' code.
constexpr int kWideCodeColumns = 28;

// Step 0's code and text, as the panel has always had them.
int CodeAtStepZero(int baseWidth, int codeColumns) {
  return std::clamp((baseWidth - 40) * 100 / (61 * std::max(codeColumns, kLeastCodeColumns)), 10, 22);
}
int TextAtStepZero(int code) { return std::min(code + 2, 24); }

// The least size whose capitals are the projected share of a screen `height` pixels high.
int ProjectedSize(int height) {
  const long long numerator = static_cast<long long>(height) * kProjectedCapitalPerMille;
  return static_cast<int>((numerator + kCapitalPerMille - 1) / kCapitalPerMille);
}

// From `zero` at step 0 to the largest size at the largest step, by equal ratios: the
// projected size, or half as large again as step 0 where that is larger.
int SizeAtStep(int zero, int height, int step) {
  const int largest = std::max(ProjectedSize(height), (zero * 3 + 1) / 2);
  const double ratio = static_cast<double>(largest) / zero;
  const double exponent = static_cast<double>(step) / kLargestPanelTextStep;
  return static_cast<int>(std::lround(zero * std::pow(ratio, exponent)));
}

}  // namespace

bool RoomBesidePicture(int surfaceWidth, int surfaceHeight) {
  const PictureRect fitted = FitPicture(surfaceWidth, surfaceHeight);
  return fitted.width > 0 && surfaceWidth - fitted.width >= kMinimumPanelWidth;
}

PanelLayout PlacePictureAndPanel(int surfaceWidth, int surfaceHeight, bool panelWanted, int textStep) {
  PanelLayout layout{FitPicture(surfaceWidth, surfaceHeight), {}};
  if (!panelWanted || surfaceWidth - kMinimumPanelWidth < kMinimumPictureBesidePanel) return layout;
  PictureRect picture = layout.picture;
  if (!RoomBesidePicture(surfaceWidth, surfaceHeight)) {
    picture = FitPicture(surfaceWidth - kMinimumPanelWidth, surfaceHeight);
    if (picture.width == 0) return layout;
  }
  const int baseWidth = surfaceWidth - picture.width;
  const int step = std::clamp(textStep, 0, kLargestPanelTextStep);
  if (step > 0) {
    // As much wider as a line of the text is longer, and wide enough for a line of code of
    // kWideCodeColumns, the picture keeping half the surface.
    const int code = CodeAtStepZero(baseWidth, 0);
    const int text = TextAtStepZero(code);
    const int wider = std::max(baseWidth * SizeAtStep(text, surfaceHeight, step) / text,
                               SizeAtStep(code, surfaceHeight, step) * 61 * kWideCodeColumns / 100 + 56);
    const int widest =
        std::max(baseWidth, surfaceWidth - std::max(kMinimumPictureBesidePanel, surfaceWidth / 2));
    const PictureRect smaller = FitPicture(surfaceWidth - std::min(wider, widest), surfaceHeight);
    if (smaller.width > 0) picture = smaller;
  }
  picture.left = 0;
  layout.picture = picture;
  layout.panel = PictureRect{picture.width, 0, surfaceWidth - picture.width, surfaceHeight};
  layout.textStep = step;
  layout.baseWidth = baseWidth;
  return layout;
}

WindowPlan OpenedWindowWithPanel(const DisplayArea& display) {
  const WindowPlan alone = OpenedWindow(display);
  const int room = display.usableWidth - kWindowFrameWidth - alone.width;
  // For a picture 960 high the panel wants 480; with room for 300 it gets 300, and with room for
  // 270 the next line gives it up.
  const int panelWidth = std::min(room, std::max(kMinimumPanelWidth, alone.height / 2));
  if (panelWidth < kMinimumPanelWidth) return alone;
  const int width = alone.width + panelWidth;
  return WindowPlan{width, alone.height, PlacePictureAndPanel(width, alone.height, true).picture};
}

PanelTextSizes PanelTextSizesFor(const PanelLayout& layout, int codeColumns) {
  const int code = CodeAtStepZero(layout.baseWidth, codeColumns);
  const int height = layout.panel.height;
  PanelTextSizes sizes;
  sizes.code = SizeAtStep(code, height, layout.textStep);
  sizes.text = SizeAtStep(TextAtStepZero(code), height, layout.textStep);
  sizes.small = std::max(10, sizes.text - 3);
  sizes.title = sizes.text + 2;
  return sizes;
}

int PanelTextPercent(const PanelLayout& layout) {
  const int text = TextAtStepZero(CodeAtStepZero(layout.baseWidth, 0));
  return SizeAtStep(text, layout.panel.height, layout.textStep) * 100 / text;
}
