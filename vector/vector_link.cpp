#include "vector/vector_link.h"

#include "vector/working_vector.h"

namespace {

constexpr size_t kQuotedBytes = 12;  // of one piece left out, as the line quotes it
constexpr size_t kQuotedPieces = 3;  // pieces the line names before "..."

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A value from 1 to 99 written in digits (leading zeros allowed), or 0.
uint8_t ValueOf(std::string_view text) {
  // Four characters at most: "0007" gives 7, "00007" gives 0, and the sum below cannot overflow
  // however long the piece is.
  if (text.empty() || text.size() > 4) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= kMaxValue ? static_cast<uint8_t>(value) : 0;
}

// The next piece of `text` up to `separator`, taken off its front; `last` tells whether it
// runs to the end of the text, no separator after it.
std::string_view TakePiece(std::string_view& text, char separator, bool& last) {
  const size_t end = text.find(separator);
  last = end == std::string_view::npos;
  std::string_view piece = text.substr(0, end);
  text.remove_prefix(last ? text.size() : end + 1);
  return piece;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each "%XX" as its byte, wherever it stands: a link cut inside an escape, or holding one
// that makes no character, keeps every other escape decoded.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high < 0 ? -1 : HexDigit(text[i + 2]);
    if (low < 0) {
      decoded += text[i];
      continue;
    }
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

// The bytes of the UTF-8 character that begins at `at`, or 0 where none does (a stray
// continuation byte, an overlong or cut sequence, a surrogate, a code point past U+10FFFF).
size_t CharacterBytes(std::string_view text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t bytes = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    bytes = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    bytes = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    bytes = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + bytes > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < bytes; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  return bytes;
}

// The C0 controls, DEL and the C1 controls (U+0080 to U+009F): the line never shows them
// as they are.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string Escaped(std::string_view bytes) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    escaped += {'%', kHex[b >> 4], kHex[b & 15]};
  }
  return escaped;
}

// At most kQuotedBytes of a piece as the line shows it, never a character or an escape cut
// in two, and "..." where the piece goes on or was cut short.
std::string Quoted(std::string_view piece, bool cutShort) {
  std::string shown;
  bool more = cutShort;
  for (size_t at = 0; at < piece.size();) {
    const size_t bytes = CharacterBytes(piece, at);
    const std::string_view character = piece.substr(at, bytes == 0 ? 1 : bytes);
    const std::string unit = bytes == 0 || IsControl(character) ? Escaped(character) : std::string(character);
    if (shown.size() + unit.size() > kQuotedBytes) {
      more = true;
      break;
    }
    shown += unit;
    at += character.size();
  }
  return "\u201e" + shown + (more ? "..." : "") + "\u201d";
}

}  // namespace

VectorLink ParseVectorLink(std::string_view fragment, bool cutShort) {
  VectorLink link;
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  const std::string decoded = PercentDecoded(fragment);
  std::string_view rest = decoded;
  // The last piece of a fragment cut short may have been anything: it is only named.
  auto cutIn = [&](std::string_view piece) {
    link.notUnderstood.emplace_back(piece);
    link.cutShort = true;
  };
  bool vectorSeen = false;
  while (!rest.empty()) {
    bool lastPart = false;
    const std::string_view part = Trimmed(TakePiece(rest, '&', lastPart));
    const bool vectorPart = !vectorSeen && part.substr(0, 2) == "v=";
    if (cutShort && lastPart && !vectorPart) {
      cutIn(part);
      continue;
    }
    if (part.empty()) continue;
    if (!vectorPart) {
      link.notUnderstood.emplace_back(part);
      continue;
    }
    vectorSeen = true;
    std::string_view values = part.substr(2);
    while (!values.empty()) {
      bool lastValue = false;
      const std::string_view piece = Trimmed(TakePiece(values, ',', lastValue));
      if (cutShort && lastPart && lastValue) {
        cutIn(piece);
        continue;
      }
      if (piece.empty()) continue;
      const uint8_t value = ValueOf(piece);
      if (value != 0 && link.values.size() < kMaxCount)
        link.values.push_back(value);
      else
        link.notUnderstood.emplace_back(piece);
    }
  }
  // Cut just after a separator: what came next is unknown, but it was there.
  if (cutShort && !link.cutShort) cutIn("");
  return link;
}

std::string NotUnderstoodLine(const VectorLink& link) {
  if (link.notUnderstood.empty()) return "";
  std::string line = "Din link nu s-a \u00een\u021beles: ";
  const size_t pieces = link.notUnderstood.size();
  for (size_t i = 0; i < pieces && i < kQuotedPieces; ++i)
    line += (i ? ", " : "") + Quoted(link.notUnderstood[i], link.cutShort && i + 1 == pieces);
  if (link.notUnderstood.size() > kQuotedPieces) line += ", ...";
  line += " (1-10 valori, de la 1 la 99)";
  line += link.values.empty() ? "; vectorul e aleator." : ".";
  return line;
}

std::string VectorLinkFragment(uint8_t count, const ElementBuffer& elements) {
  std::string fragment = "v=";
  // Elements count from 1, so the comma goes before every element but the first.
  for (int i = 1; i <= count && i <= kMaxCount; ++i)
    fragment += (i > 1 ? "," : "") + std::to_string(elements[i]);
  return fragment;
}
