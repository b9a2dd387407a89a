#include "app/menu_touch.h"

#include "app/menu_painting.h"
#include "app/menu_table.h"

namespace {

// The light blue field inside the menu's frame.
constexpr int kFieldLeft = 207, kFieldTop = 135, kFieldRight = 445, kFieldBottom = 275;
// A label's highlight bar spans rows y + 3 to y + 15; an item's row begins just above it.
constexpr int kRowTopOffset = 2;

}  // namespace

std::optional<int> MenuItemAtPoint(int x, int y, int items) {
  if (x < kFieldLeft || x > kFieldRight || y < kFieldTop || y > kFieldBottom) return std::nullopt;
  const int offset = y - (kFirstItemY + kRowTopOffset);
  const int item = offset < 0 ? 1 : offset / kItemRowHeight + 1;
  return item > items ? items : item;
}

int MenuStepsBetween(int from, int to, int items) {
  if (items < 1) return 0;
  const int down = ((to - from) % items + items) % items;
  return down <= items / 2 ? down : down - items;
}
