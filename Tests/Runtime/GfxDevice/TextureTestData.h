#pragma once

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>
#include <vector>

// A run of pixels, each the given bytes.
std::vector<uint8_t> Filled(size_t pixels, std::initializer_list<uint8_t> pixel);
// PVRTC 4-bit blocks whose two colours are both opaque red.
std::vector<uint8_t> OpaqueRedPVRTC(int width, int height);
