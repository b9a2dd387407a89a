#pragma once
// A vector carried in a link's fragment, "v=5,3,8,1": read back into values, and written
// from the working vector, so that a shared link opens with the vector a lesson used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vector/element_buffer.h"

struct VectorLink {
  std::vector<uint8_t> values;             // 1 to 10 values, each 1 to 99; none when nothing usable
  std::vector<std::string> notUnderstood;  // each piece of the fragment that was left out
  // The address held more than was read: the last of `notUnderstood` is the start of the
  // piece it was cut in, and everything after it is unknown.
  bool cutShort = false;
};

// The fragment as the address holds it, with or without its leading '#': percent-encoded
// (each '%' and two hexadecimal digits stand for their byte, any other '%' for itself), parts
// joined by '&', the vector the part "v=" with values joined by ','. Whatever is not a value
// from 1 to 99 (a control character in it included), a value past the tenth, a second "v="
// part and any other part are left out and named in `notUnderstood`; empty pieces are passed
// over without a word. `cutShort`: the address holds more than `fragment`, whose last piece,
// however it reads, is then left out as cut (see VectorLink::cutShort).
VectorLink ParseVectorLink(std::string_view fragment, bool cutShort = false);

// One line for under the picture that says what was left out; empty when nothing was. Each
// piece is quoted by its start, a control character or a byte of no character written as
// the address writes it ("%00"), and "..." follows a piece cut short.
std::string NotUnderstoodLine(const VectorLink& link);

// The fragment that opens with these values: "v=5,3,8,1".
std::string VectorLinkFragment(uint8_t count, const ElementBuffer& elements);
