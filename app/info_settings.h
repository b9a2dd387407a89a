#pragma once
// The lines of the information screen that a school fills in for itself: two credit lines
// about the program and two addresses for suggestions. Kept here, in one place.
// They are written in the 8 by 8 bitmapped font, so their lengths are bounded to stay on
// the screen and clear of the texts beside them.

#include <string_view>

inline constexpr std::string_view kCreditLine1 =
    "Program didactic pentru studiul algoritmilor de sortare si cautare.";
inline constexpr std::string_view kCreditLine2 =
    "Realizat ca material de lucru pentru orele de informatica din liceu.";
// Before "sau" at x = 425.
inline constexpr std::string_view kContactAddress1 = "profesor@example.org";
inline constexpr std::string_view kContactAddress2 = "laborator@example.org";

static_assert(kCreditLine1.size() <= 67, "the first credit line starts at x = 100");
static_assert(kCreditLine2.size() <= 75, "the second credit line starts at x = 40");
static_assert(kContactAddress1.size() <= 21, "the first address must end before \"sau\"");
static_assert(kContactAddress2.size() <= 23, "the second address starts at x = 455");
