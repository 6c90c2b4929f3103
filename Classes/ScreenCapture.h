#pragma once

#include <string>
#include <vector>

class ImageRef;

// The screen surface's colour buffer as RGBA bytes, top row first; false without a surface or
// a current context.
bool ReadScreenSurfacePixels(std::vector<unsigned char>* rgba, int* width, int* height);
// The image as a PNG (RGB for RGB24 and RGB565, RGBA otherwise; rows bottom-up as in textures).
// Written to a temporary file beside it that replaces the path only when complete, and only when
// the path is a regular file or nothing; false (with the reason on standard error) on any failure.
bool WritePNGFile(const std::string& path, const ImageRef& image);
// The screen surface as it is now, into an RGB PNG: the screen's alpha is dropped.
bool CaptureScreenToPNG(const std::string& path);
