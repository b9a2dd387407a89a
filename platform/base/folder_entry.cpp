/*
 * Scans a folder once: an exact match returns immediately, otherwise the smallest case-insensitive
 * match is kept, so the listing order does not matter.
 */
#include "platform/base/folder_entry.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // toupper is undefined for negative values, which a plain char may hold.
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string FolderEntryIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  std::string best;
  // The error_code overloads stop the loop instead of throwing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (entry == name) return entry;
    if (SameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best;
}
