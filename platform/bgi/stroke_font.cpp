/*
 * Turns a stroked font into a flat run of bytes and back. The layout is an 8-byte mark, 5 header
 * bytes, the glyphs with their points, and a 4-byte hash of everything before it. Decoding checks
 * the mark and the hash first, then parses through a Reader; loading a file adds only the read and
 * its size limit. A refusal at any stage gives nullopt, never a partly filled font.
 */
#include "platform/bgi/stroke_font.h"

#include <cstring>

#include "platform/base/regular_file.h"

namespace {

constexpr char kMagic[8] = {'A', 'L', 'G', 'O', 'C', 'H', 'R', '1'};
constexpr size_t kMaxFileBytes = 1 << 20;

// The exclusive or comes before the multiplication, as FNV-1a requires; the unsigned product wraps
// modulo 2^32.
uint32_t Fnv1a(const uint8_t* data, size_t size) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 16777619u;
  }
  return hash;
}

// Reads the bytes of a buffer in order; any read past the end marks the reader failed.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t U8() {
    // A failure is remembered and the position stays put, so a caller may read several values and
    // test Failed() once afterwards.
    if (pos_ >= size_) {
      failed_ = true;
      return 0;
    }
    return data_[pos_++];
  }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  uint16_t U16() {
    // Low byte first, read in its own statement to fix the order: 0x34 then 0x12 gives 0x1234.
    uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
  }
  bool Failed() const { return failed_; }
  size_t Position() const { return pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace

const StrokeGlyph* StrokeFont::Find(uint8_t code) const {
  // Must come before the subtraction, which would otherwise turn negative and wrap to a huge
  // index.
  if (code < firstCode) return nullptr;
  size_t index = code - firstCode;
  return index < glyphs.size() ? &glyphs[index] : nullptr;
}

std::vector<uint8_t> EncodeStrokeFont(const StrokeFont& font) {
  std::vector<uint8_t> out(kMagic, kMagic + 8);
  out.push_back(font.firstCode);
  out.push_back(static_cast<uint8_t>(font.glyphs.size()));
  out.push_back(static_cast<uint8_t>(font.top));
  out.push_back(static_cast<uint8_t>(font.baseline));
  out.push_back(static_cast<uint8_t>(font.bottom));
  for (const StrokeGlyph& glyph : font.glyphs) {
    out.push_back(static_cast<uint8_t>(glyph.left));
    out.push_back(static_cast<uint8_t>(glyph.right));
    uint16_t count = static_cast<uint16_t>(glyph.points.size());
    out.push_back(static_cast<uint8_t>(count & 0xff));
    out.push_back(static_cast<uint8_t>(count >> 8));
    for (const StrokePoint& p : glyph.points) {
      out.push_back(static_cast<uint8_t>(p.x));
      out.push_back(static_cast<uint8_t>(p.y));
    }
  }
  uint32_t hash = Fnv1a(out.data(), out.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(hash >> (8 * i)));
  return out;
}

std::optional<StrokeFont> DecodeStrokeFont(const std::vector<uint8_t>& bytes) {
  // 17 bytes is the smallest file, one with no glyphs; this also keeps both subtractions below
  // from wrapping.
  if (bytes.size() < 8 + 5 + 4 || std::memcmp(bytes.data(), kMagic, 8) != 0) return std::nullopt;
  size_t body = bytes.size() - 4;
  uint32_t stored = 0;
  for (int i = 0; i < 4; ++i)
    stored |= static_cast<uint32_t>(bytes[body + static_cast<size_t>(i)]) << (8 * i);
  if (stored != Fnv1a(bytes.data(), body)) return std::nullopt;

  Reader in(bytes.data() + 8, body - 8);
  StrokeFont font;
  font.firstCode = in.U8();
  int count = in.U8();
  font.top = in.I8();
  font.baseline = in.I8();
  font.bottom = in.I8();
  // Codes must fit in a byte: first code 32 with 95 glyphs ends at 126, but 200 with 57 would
  // reach 256.
  if (font.firstCode + count > 256 || font.top >= font.bottom) return std::nullopt;
  font.glyphs.resize(static_cast<size_t>(count));
  for (StrokeGlyph& glyph : font.glyphs) {
    glyph.left = in.I8();
    glyph.right = in.I8();
    int points = in.U16();
    // Tested before the resize, so a count from a truncated glyph header is not used.
    if (in.Failed() || glyph.right < glyph.left) return std::nullopt;
    glyph.points.resize(static_cast<size_t>(points));
    for (StrokePoint& p : glyph.points) {
      p.x = in.I8();
      p.y = in.I8();
    }
    if (in.Failed()) return std::nullopt;
  }
  // The glyphs must end exactly where the hash begins; leftover bytes are refused too.
  if (in.Failed() || in.Position() != body - 8) return std::nullopt;
  return font;
}

std::optional<StrokeFont> LoadStrokeFont(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(path, kMaxFileBytes, bytes)) return std::nullopt;
  return DecodeStrokeFont(bytes);
}
