/*
 * Turns a link's fragment into vector values and back. Parsing peels parts off at '&', then values
 * off the "v=" part at ',', through views that move along the caller's text. Rejected pieces are
 * copied into the result as strings, so it stays valid after that text is gone, and the message
 * line is built from the result alone.
 */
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

// The next piece of `text` up to `separator`, taken off its front.
std::string_view TakePiece(std::string_view& text, char separator) {
  const size_t end = text.find(separator);
  std::string_view piece = text.substr(0, end);
  // With no separator left the view becomes empty, which ends the callers' loops; otherwise the
  // separator goes too.
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return piece;
}

// At most kQuotedBytes of a piece, never cutting a UTF-8 character in two.
std::string Quoted(std::string_view piece) {
  if (piece.size() <= kQuotedBytes) return "\u201e" + std::string(piece) + "\u201d";
  // piece[cut] is the first byte dropped. If a two-byte character fills bytes 11 and 12, cut steps
  // back to 11 and the whole character is left out.
  size_t cut = kQuotedBytes;
  while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
  return "\u201e" + std::string(piece.substr(0, cut)) + "...\u201d";
}

}  // namespace

VectorLink ParseVectorLink(std::string_view fragment) {
  VectorLink link;
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  bool vectorSeen = false;
  while (!fragment.empty()) {
    const std::string_view part = Trimmed(TakePiece(fragment, '&'));
    if (part.empty()) continue;
    if (vectorSeen || part.substr(0, 2) != "v=") {
      link.notUnderstood.emplace_back(part);
      continue;
    }
    // Set even when no value follows, so in "v=&v=5" the second part is reported and no value is
    // kept.
    vectorSeen = true;
    std::string_view values = part.substr(2);
    while (!values.empty()) {
      const std::string_view piece = Trimmed(TakePiece(values, ','));
      if (piece.empty()) continue;
      const uint8_t value = ValueOf(piece);
      if (value != 0 && link.values.size() < kMaxCount)
        link.values.push_back(value);
      else
        link.notUnderstood.emplace_back(piece);
    }
  }
  return link;
}

std::string NotUnderstoodLine(const VectorLink& link) {
  if (link.notUnderstood.empty()) return "";
  std::string line = "Din link nu s-a \u00een\u021beles: ";
  for (size_t i = 0; i < link.notUnderstood.size() && i < kQuotedPieces; ++i)
    line += (i ? ", " : "") + Quoted(link.notUnderstood[i]);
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
