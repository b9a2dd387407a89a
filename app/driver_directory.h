#pragma once
#include <string>

// The directory the graphics library reads its font files from: the environment variable
// ALGORITMI_DRIVER_DIR when set, otherwise the installed data folder for an installed
// program and the build's data folder for a built one.
std::string DriverDirectory();
