/*
 * Tries the environment, then compares the running executable's folder with the install folder;
 * when that link cannot be read, the build's data folder is returned.
 */
#include "app/driver_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string DriverDirectory() {
  // A variable set to an empty string counts as not set.
  if (const char* setting = std::getenv("ALGORITMI_DRIVER_DIR"); setting && *setting) return setting;
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && self.parent_path() == std::filesystem::path(ALGORITMI_INSTALL_BINDIR))
    return ALGORITMI_INSTALL_DATADIR;
  return ALGORITMI_BUILD_DATADIR;
}
