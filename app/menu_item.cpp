#include "app/menu_item.h"

#include <cstdio>
#include <cstdlib>

const MenuItem& MenuPage::ItemAt(int item) const {
  // An item outside the page is a fault in the program, never a user's doing.
  if (item < 1 || item > ItemCount()) {
    std::fprintf(stderr, "menu item %d outside 1..%d\n", item, ItemCount());
    std::abort();
  }
  return items[static_cast<size_t>(item - 1)];
}
