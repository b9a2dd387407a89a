/*
 * Turns pixels in memory into PNG data through libpng, either into a named file or into a byte
 * vector returned to the caller. Palette pictures pass through PalettePng, which makes its own
 * masked copy of the indices and a table of row pointers; RGB pictures get row pointers straight
 * into the caller's pixels. Both routes end in WriteWithLibpng, where a null file makes the vector
 * the destination.
 */
#include "platform/picture/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/picture/framebuffer.h"

namespace {

constexpr size_t kColours = 16;

// libpng hands over its output piece by piece; the io pointer is the vector given to
// png_set_write_fn, so the pieces join up in order.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports a failure by a long jump back here, so nothing in this function has a
// destructor to skip; the rows are made by the caller. Into `file`, or where it is null,
// onto `bytes`.
bool WriteWithLibpng(std::FILE* file, std::vector<uint8_t>* bytes, const std::vector<png_bytep>& rows,
                     int width, int height, bool rgb = false) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // The null check comes first, so the jump point is set only once both structs exist. A later
  // libpng error makes setjmp return again, non-zero, and the same branch then frees both.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  if (file)
    png_init_io(png, file);
  else
    png_set_write_fn(png, bytes, AppendToBytes, NoFlush);
  if (rgb) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kColours];
  for (size_t i = 0; i < kColours; ++i) {
    // Each entry is read as 0xRRGGBB and the cast keeps the low byte: 0xAA5500 would give 0xAA,
    // 0x55 and 0x00.
    palette[i].red = static_cast<png_byte>(kVgaPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kVgaPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kVgaPalette[i]);
  }
  png_set_PLTE(png, info, palette, static_cast<int>(kColours));
  // Palette pictures compress best unfiltered.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  png_set_packing(png);  // the rows hold one index a byte; libpng packs two a byte
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteScreenPng(const std::string& path, const uint8_t* pixels) {
  return WritePalettePng(path, pixels, kScreenWidth, kScreenHeight);
}

namespace {

// Writes the palette picture into `file`, or onto `bytes`.
bool PalettePng(std::FILE* file, std::vector<uint8_t>* bytes, const uint8_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const size_t columns = static_cast<size_t>(width), count = columns * static_cast<size_t>(height);
  std::vector<png_byte> indices(count);
  // The mask keeps each index inside the 16-entry palette and its four bits: 15 stays 15, 16
  // becomes 0.
  for (size_t i = 0; i < count; ++i) indices[i] = static_cast<png_byte>(pixels[i] & (kColours - 1));
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = indices.data() + y * columns;
  return WriteWithLibpng(file, bytes, rows, width, height);
}

}  // namespace

bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height) {
  // Tested before opening, because mode "wb" would empty an existing file even for a size that
  // PalettePng then refuses.
  if (width <= 0 || height <= 0) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = PalettePng(file, nullptr, pixels, width, height);
  // fclose stands first so that the file is closed even after a failed write; its result counts
  // too, since buffered bytes may fail to be written only then.
  return std::fclose(file) == 0 && written;
}

std::optional<std::vector<uint8_t>> EncodePalettePng(const uint8_t* pixels, int width, int height) {
  std::vector<uint8_t> bytes;
  if (!PalettePng(nullptr, &bytes, pixels, width, height)) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> EncodeRgbPng(const uint8_t* rgb, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const size_t stride = static_cast<size_t>(width) * 3;
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(rgb + y * stride);
  std::vector<uint8_t> bytes;
  // On failure the vector may already hold part of a picture, so it is dropped, not returned.
  if (!WriteWithLibpng(nullptr, &bytes, rows, width, height, true)) return std::nullopt;
  return bytes;
}
