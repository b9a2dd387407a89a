#pragma once
// The program's file names were written for a file system that ignores case. On one that
// does not, a name is matched to a folder's entry: that very name when the folder has it,
// else the first entry, in name order, that differs from it only in the case of its letters.

#include <filesystem>
#include <string>

// The matching entry's name, of any kind (a directory or a dangling link too); "" when the
// folder has none or cannot be read.
std::string FolderEntryIgnoringCase(const std::filesystem::path& folder, const std::string& name);
