#include "app/other_methods_table.h"

#include <array>

#include "app/menu_actions.h"
#include "demos/demos.h"
#include "demos/lessons.h"

namespace {

// The order a syllabus lists them in: the two divide and conquer sorts, the merge of two
// vectors, then the search that needs no order.
constexpr std::array<MenuItem, kOtherMethodItems> kItems = {{
    {"QuickSort", "Sortare rapida (QuickSort), metoda divide et impera", DemonstrateSorting, QuickSortDemo,
     &kQuickLesson},
    {"MergeSort", "Sortare prin interclasare (MergeSort), metoda divide et impera", DemonstrateSorting,
     MergeSortDemo, &kMergeSortLesson},
    {"Interclasare", "Interclasarea a doi vectori ordonati crescator", DemonstrateSorting, MergeTwoDemo,
     &kMergeTwoLesson},
    {"CautareSecv", "Cautare secventiala a unui element in vector", SearchSequentially, nullptr,
     &kSequentialSearchLesson},
}};

// Room for the longest status line, which still fits the screen's width.
constexpr MenuPage kPage{"Alte metode", kItems, 64};

}  // namespace

const MenuPage& OtherMethodsPage() { return kPage; }
