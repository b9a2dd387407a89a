/*
 * Builds a whole PNG in memory as uncompressed 8-bit RGB, then writes it in one go.
 * WritePalettePng turns the indices into rows of colour bytes, StoredZlib wraps them in a zlib
 * stream, and PutChunk frames each part. The file is opened only once every byte is ready.
 */
#include "platform/png_writer.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "platform/graphics.h"

namespace {

// The table is built on the first call. The value is inverted on entry and on return, so passing
// an earlier result as `crc` continues that checksum over more data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// PNG stores numbers with the highest byte first: 640 becomes 00 00 02 80.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length, because the checksum covers the type and the data but not the length.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks: simple, and any PNG reader takes it.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t pos = 0;
  // The body runs at least once, so empty input still gets the final block that ends a deflate
  // stream.
  do {
    // A stored block's length has 16 bits. A 640 by 480 picture is 922080 raw bytes and takes 15
    // blocks, the last of 4590.
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(len & 0xff));
    out.push_back(static_cast<uint8_t>(len >> 8));
    out.push_back(static_cast<uint8_t>(~len & 0xff));
    out.push_back(static_cast<uint8_t>((~len >> 8) & 0xff));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    pos += len;
  } while (pos < raw.size());
  // Adler-32 of the raw bytes, not of the blocks. Reducing at each step keeps both sums below
  // 65521, so `b` fits the upper half.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(out, (b << 16) | a);
  return out;
}

}  // namespace

bool WriteScreenPng(const std::string& path, const uint8_t* pixels) {
  return WritePalettePng(path, pixels, kScreenWidth, kScreenHeight);
}

bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const size_t columns = static_cast<size_t>(width), rows = static_cast<size_t>(height);
  std::vector<uint8_t> raw;
  raw.reserve((columns * 3 + 1) * rows);
  for (size_t y = 0; y < rows; ++y) {
    raw.push_back(0);  // no row filter
    for (size_t x = 0; x < columns; ++x) {
      uint32_t rgb = kVgaPalette[pixels[y * columns + x] & 15];
      raw.push_back(static_cast<uint8_t>(rgb >> 16));
      raw.push_back(static_cast<uint8_t>(rgb >> 8));
      raw.push_back(static_cast<uint8_t>(rgb));
    }
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // The file is closed even after a short write, and a failed close counts as failure because
  // buffered bytes may reach the disk only then.
  return std::fclose(file) == 0 && ok;
}
