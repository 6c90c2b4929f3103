#pragma once

#include <string>
#include <vector>

// The screen surface's colour buffer as RGBA bytes, top row first; false without a surface or
// a current context.
bool ReadScreenSurfacePixels(std::vector<unsigned char>* rgba, int* width, int* height);
// An 8-bit RGBA PNG from rows given top row first. Written to a temporary file beside it that
// replaces the path only when complete, and only when the path is a regular file or nothing;
// false (with the reason on standard error) on any failure.
bool WritePNGFile(const std::string& path, const unsigned char* rgba, int width, int height);
// The screen surface as it is now, into a PNG: opaque unless its alpha is kept.
bool CaptureScreenToPNG(const std::string& path, bool keepAlpha = false);
