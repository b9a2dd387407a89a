#pragma once
// Text input arrives as UTF-8 from every backend.

#include <cstdint>
#include <string_view>

// Calls `sink` with each code point of `text`; a malformed sequence counts as one unknown
// character (U+FFFD), so every character typed still counts as a key.
template <typename Sink>
void ForEachCodePoint(std::string_view text, Sink sink) {
  size_t i = 0;
  auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  while (i < text.size()) {
    uint8_t lead = byte(i++);
    char32_t cp;
    int extra;
    if (lead < 0x80)
      cp = lead, extra = 0;
    else if ((lead & 0xe0) == 0xc0)
      cp = lead & 0x1fu, extra = 1;
    else if ((lead & 0xf0) == 0xe0)
      cp = lead & 0x0fu, extra = 2;
    else if ((lead & 0xf8) == 0xf0)
      cp = lead & 0x07u, extra = 3;
    else
      cp = 0xfffd, extra = 0;
    for (; extra > 0 && i < text.size() && (byte(i) & 0xc0) == 0x80; --extra, ++i)
      cp = (cp << 6) | (byte(i) & 0x3fu);
    if (extra > 0) cp = 0xfffd;
    sink(cp);
  }
}
