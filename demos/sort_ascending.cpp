#include "demos/sort_ascending.h"

#include <utility>

void SortAscending(ElementBuffer& elements, uint8_t n) {
  for (int i = 1; i <= n - 1; ++i) {
    int k = i;
    for (int j = i + 1; j <= n; ++j)
      if (elements[j] < elements[k]) k = j;
    // Exchanged even when k = i: the smallest is already in place and nothing changes.
    std::swap(elements[i], elements[k]);
  }
}
