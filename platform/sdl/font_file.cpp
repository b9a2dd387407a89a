#include "platform/sdl/font_file.h"

#include <cstdlib>

#include "platform/base/regular_file.h"

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
// DejaVu's largest face is under 1 MB; a file far larger is not one of them.
constexpr size_t kLargestFontBytes = 32u << 20;

}  // namespace

struct FontFile::Face {
  std::vector<uint8_t> bytes;
  bool started = false;  // one of SDL2_ttf's counted starts is this face's
  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    if (started) TTF_Quit();
  }
};

std::string FontFolder() {
  const char* setting = std::getenv("ALGORITMI_FONT_DIR");
  if (!setting || !*setting) return kDejaVuFolder;
  std::string folder = setting;
  if (folder.back() != '/') folder += '/';
  return folder;
}

FontFile FontFile::Named(std::string_view name) { return At(FontFolder() + std::string(name)); }

FontFile FontFile::At(const std::string& path) {
  auto face = std::make_shared<Face>();
  if (path.empty() || !ReadRegularFile(path, kLargestFontBytes, face->bytes)) return FontFile();
  face->started = TTF_Init() == 0;
  if (!face->started) return FontFile();
  FontFile file;
  file.face_ = std::move(face);
  // A file SDL2_ttf cannot read is as good as none.
  TTF_Font* probe = file.Open(16);
  if (!probe) return FontFile();
  TTF_CloseFont(probe);
  return file;
}

TTF_Font* FontFile::Open(int pixels) const {
  if (!face_ || pixels < 1) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(face_->bytes.data(), static_cast<int>(face_->bytes.size()));
  if (!source) return nullptr;
  return TTF_OpenFontRW(source, 1, pixels);  // closes the source, also when it fails
}
