#pragma once
// The TrueType faces the window writes with (DejaVu, from Debian's fonts-dejavu-core), each
// read whole into memory once, through the one lookup that takes a regular file only, of a
// bounded size: a pipe or a device in a font's place can never stall the window, and a
// face opened at many sizes holds no file open.

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The folder the faces are read from: ALGORITMI_FONT_DIR when set, otherwise where
// fonts-dejavu-core puts DejaVu. Always ends with "/".
std::string FontFolder();

class FontFile {
 public:
  FontFile() = default;
  // The face in the file `name` of FontFolder(); unusable when it is not there.
  static FontFile Named(std::string_view name);
  // The face in the file at `path`: unusable when it is no regular file, larger than any
  // face, or nothing SDL2_ttf can read.
  static FontFile At(const std::string& path);

  bool Usable() const { return face_ != nullptr; }
  // The face at `pixels`, or nullptr; the caller closes it while this (or a copy) lives.
  TTF_Font* Open(int pixels) const;

 private:
  // The file's bytes, and SDL2_ttf kept started for as long as a font may use them.
  struct Face;
  std::shared_ptr<const Face> face_;
};
