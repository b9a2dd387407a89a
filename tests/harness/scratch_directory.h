/*
 * Ties the process-wide working directory to an object's lifetime: construction remembers the old
 * one, makes a uniquely named folder and enters it, and destruction goes back and deletes the
 * tree. Relative paths therefore resolve inside the folder while the object lives, and nested
 * instances must end in reverse order.
 */
#pragma once
// A fresh empty folder made the current directory for one test, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "algoritmi-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so afterwards pattern holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + pattern);
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous_);
    // With an error_code a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // A folder inside this one, made the first time it is asked for.
  std::filesystem::path Subfolder(std::string_view name) const {
    std::filesystem::path folder = path_ / name;
    std::filesystem::create_directories(folder);
    return folder;
  }

  static void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
