#include "platform/picture/on_screen_display.h"

#include <algorithm>
#include <cmath>

std::string SpeedNotice(int halvings) {
  if (halvings == 0) return "viteza normală";
  if (halvings > 0) return "viteza ×" + std::to_string(1 << halvings);
  // The shift count must not be negative, hence the sign change: -2 gives 1 << 2, so "×1/4".
  return "viteza ×1/" + std::to_string(1 << -halvings);
}

std::string MusicNotice(bool muted) { return muted ? "fără muzică" : "cu muzică"; }

std::string PanelTextNotice(int step, int percent) {
  if (step == 0) return "text normal";
  const int tenths = (percent + 5) / 10;
  return "text ×" + std::to_string(tenths / 10) + (tenths % 10 ? "," + std::to_string(tenths % 10) : "");
}

// The badge gives a notice's first word a line of its own: "pseudocod" whole would not fit it.
std::string ListingNotice(bool pseudocode) { return pseudocode ? "pseudo cod" : "cod C++"; }

int BarUnderColumn(int x) {
  // Bar p stands in columns 50p + 30 to 50p + 40, its middle 50p + 35.
  const int position = (x - 35 + 25) / 50;
  if (x < 10 || position < 1 || position > 10) return 0;
  return position;
}

std::string ScoreWords(int right, int asked) {
  return "corecte " + std::to_string(right) + " din " + std::to_string(asked);
}

namespace {

// A notice in two lines: its first word, then the rest ("viteza" / "×1/4").
void AddNotice(std::vector<std::string>& lines, const std::string& notice) {
  const size_t blank = notice.find(' ');
  if (blank == std::string::npos) {
    lines.push_back(notice);
    return;
  }
  lines.push_back(notice.substr(0, blank));
  lines.push_back(notice.substr(blank + 1));
}

}  // namespace

std::vector<std::string> BadgeLines(const OnScreenDisplay& display) {
  std::vector<std::string> lines;
  if (display.frozen) {
    lines.push_back("OPRIT");
    if (display.moves > 0) {
      lines.push_back("pasul " + std::to_string(display.move));
      lines.push_back("din " + std::to_string(display.moves));
    }
  }
  if (!display.notice.empty()) {
    AddNotice(lines, display.notice);
  } else if (display.frozen && display.stepKeys) {
    lines.push_back("Spațiu ▶");
    lines.push_back("← înapoi");
  }
  if (lines.size() > static_cast<size_t>(kBadgeLines)) lines.resize(static_cast<size_t>(kBadgeLines));
  if (display.exercise.active) {
    lines.push_back("corecte " + std::to_string(display.exercise.right));
    lines.push_back("din " + std::to_string(display.exercise.asked));
  }
  return lines;
}

BadgePlace PlaceBadge(const PictureRect& picture, int textWidth) {
  const double scale = picture.height / 480.0;
  auto scaled = [&](int v) { return std::max(1, static_cast<int>(std::lround(v * scale))); };
  BadgePlace place;
  place.width = scaled(kBadgeBoxWidth);
  place.height = scaled(kBadgeBoxHeight);
  place.padding = scaled(2);
  place.linePitch = scaled(16);
  // The letters start two paddings in, and keep one from the right edge.
  place.width = std::max(place.width, textWidth + 3 * place.padding);
  // 15 of the picture's 480 rows: a little over 3 % of its height.
  place.fontPixels = std::max(1, static_cast<int>(std::ceil(picture.height * 15 / 480.0)));
  place.y = picture.top + scaled(kBadgeBoxTop);
  if (picture.left >= place.width + 2 * scaled(kBadgeBoxLeft)) {
    place.x = (picture.left - place.width) / 2;
  } else {
    place.x = picture.left + scaled(kBadgeBoxLeft);
  }
  return place;
}
