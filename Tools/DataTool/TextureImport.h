#pragma once

#include <string>

#include "Tools/DataTool/TypeTreeJson.h"

// A Texture2D described by a PNG file (a Cubemap by six) instead of its image fields:
//   "png": path of the file, relative to the description's folder. "m_TextureFormat" (an
//   uncompressed format the blitter converts to: 1-5, 7, 8 or 37) and "m_MipMap" may stand beside it.
// The PNG is read without gamma correction, its rows put bottom-up, converted to the format, and its
// mips built; the size, image-size, image-count, dimension and image-data fields are filled in.
class TextureImport
{
public:
    // Replaces "png" by the stored fields; nothing happens without it. Errors are thrown.
    static void ExpandPNG(Json& fields, const std::string& descriptionFolder, const std::string& where);
    // A Cubemap's "faces": six PNG paths in the order +X, -X, +Y, -Y, +Z, -Z, square with one
    // power-of-two side; each face is stored with the PNG's top row first (t = 0), as cube faces are
    // laid out. The same format and mip fields may stand beside it.
    static void ExpandFaces(Json& fields, const std::string& descriptionFolder, const std::string& where);
};
