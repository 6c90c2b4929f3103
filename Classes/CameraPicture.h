#pragma once

#include <string>

// Makes the capture stand-in report one back camera, "Back Camera", whose running sessions
// deliver the PNG picture as their frames. False with the reason (and the cameras unchanged)
// when the file cannot be read or decoded, or a side is outside 1..kCameraPictureMaxSide.
const int kCameraPictureMaxSide = 4096;
bool InstallCameraPicture(const std::string& path, std::string* reason);
