#pragma once

#include <cstdint>
#include <string>

// Packs "major[.minor[.patch]][type letter[build]]" into eight 4-bit fields:
// major tens, major units, minor, patch, type (d 2, a 4, b 6, f/r 8), build hundreds, tens, units.
uint32_t GetNumericVersion(const std::string& version);
