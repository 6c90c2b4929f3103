/*
 * Replaces PNG paths in a texture description by the stored texture fields and pixel bytes. A path
 * is resolved against the description's folder, the file is read whole and decoded by libpng to
 * RGBA32, and StoredImage converts that to the requested format and adds mips. ExpandPNG does this
 * once, ExpandFaces six times with the results joined in face order, and both finish in
 * FillStoredFields. Errors inside libpng travel by longjmp to DecodePNG, which returns false;
 * outside it they are DataToolError exceptions.
 */
#include "Tools/DataTool/TextureImport.h"

#include <limits.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <vector>

#include <nlohmann/json.hpp>
#include <png.h>

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
// Keeps the decoded size within an int: 10000 x 10000 pixels of 4 bytes are 400,000,000 bytes.
const int kMaxPNGSide = 10000;
// Keys that the import computes itself. m_TextureFormat and m_MipMap are absent because the
// description may set them.
const char* const kFilledFields[] = { "m_Width", "m_Height", "m_CompleteImageSize", "m_ImageCount", "m_TextureDimension", "image data" };

// Serves libpng both as the input stream and as the place for the error text, so one pointer is
// registered for both callbacks. It does not own the data, which must outlive the decoding.
struct PNGSource
{
    const uint8_t* data;
    size_t size;
    size_t position;
    char error[256];
};

// The remaining size is found by subtraction, which cannot wrap because position stays at or below
// size. On a short file png_error does not return, so the copy is not reached.
void ReadPNGBytes(png_structp png, png_bytep out, png_size_t count)
{
    PNGSource* source = static_cast<PNGSource*>(png_get_io_ptr(png));
    if (count > source->size - source->position)
        png_error(png, "the file ends inside the image");
    memcpy(out, source->data + source->position, count);
    source->position += count;
}

// libpng requires that an error handler does not return. The message is copied first, cut to 255
// characters if longer, and control then resumes at the setjmp in DecodePNG.
void OnPNGError(png_structp png, png_const_charp message)
{
    PNGSource* source = static_cast<PNGSource*>(png_get_error_ptr(png));
    snprintf(source->error, sizeof(source->error), "%s", message);
    longjmp(png_jmpbuf(png), 1);
}

// Drops warnings; with a null handler libpng would print them to stderr.
void OnPNGWarning(png_structp, png_const_charp) {}

// RGBA32 pixels, the PNG's last row first unless topRowFirst; false with the reason in source.error.
bool DecodePNG(PNGSource& source, bool topRowFirst, int& outWidth, int& outHeight, uint8_t*& outPixels)
{
    outPixels = nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPNGError, OnPNGWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr)
    {
        // Reached when either creation failed; png_destroy_read_struct accepts a null png.
        png_destroy_read_struct(&png, nullptr, nullptr);
        snprintf(source.error, sizeof(source.error), "out of memory");
        return false;
    }
    // The pointers are volatile because they change after setjmp; a plain local would have an
    // indeterminate value after the longjmp, and the cleanup could free the wrong address.
    uint8_t* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
    // Any png_error below lands here, with the pointers null or allocated, and free accepts both.
    // Keep objects with destructors out of the code that follows, since longjmp does not run them.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        free(pixels);
        free(rows);
        return false;
    }
    png_set_read_fn(png, &source, ReadPNGBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > (png_uint_32)kMaxPNGSide || height > (png_uint_32)kMaxPNGSide)
        png_error(png, "the image is larger than 10000 pixels on a side");
    // No gamma handling: the stored values are the texels.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte to images without alpha; existing alpha is kept.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the conversions requested above, so they must come before it, and makes
    // png_get_rowbytes report the converted row size.
    png_read_update_info(png, info);
    // The row pointers below are spaced width * 4 bytes apart, so a longer row would overrun its
    // neighbour.
    if (png_get_rowbytes(png, info) != (size_t)width * 4)
        png_error(png, "the image does not convert to 8-bit RGBA");
    pixels = static_cast<uint8_t*>(malloc((size_t)width * height * 4));
    rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * height));
    if (pixels == nullptr || rows == nullptr)
        png_error(png, "out of memory");
    // Flipping happens through the row pointers alone, without a second copy. With height 3 and
    // topRowFirst false, PNG row 0 is written to buffer row 2 and row 2 to buffer row 0.
    for (png_uint_32 y = 0; y < height; y++)
        rows[y] = pixels + (size_t)(topRowFirst ? y : height - 1 - y) * width * 4;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    free(rows);
    outWidth = (int)width;
    outHeight = (int)height;
    // The caller now owns the buffer and must release it with free.
    outPixels = pixels;
    return true;
}

// Booleans count as 0 or 1, so m_MipMap may be written either way. Only a missing key gives the
// fallback.
int IntField(const Json& fields, const char* name, int fallback, const std::string& where)
{
    Json::const_iterator value = fields.find(name);
    if (value == fields.end())
        return fallback;
    if (value->is_boolean())
        return value->get<bool>() ? 1 : 0;
    if (!value->is_number_integer())
        throw DataToolError(where + ": " + name + ": expected an integer");
    return value->get<int>();
}
} // namespace

namespace
{
struct DecodedPNG
{
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The file's pixels; errors name the file after at.
DecodedPNG ReadPNGFile(const std::string& path, const std::string& at, bool topRowFirst)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        throw DataToolError(at + ": cannot be read");
    // The file type is checked before opening, so a folder or a pipe gets its own message instead
    // of a read attempt.
    if (S_ISDIR(info.st_mode))
        throw DataToolError(at + ": is a folder, not a PNG file");
    if (!S_ISREG(info.st_mode))
        throw DataToolError(at + ": is not a regular file");
    std::string bytes, error;
    if (!ReadStringFromFile(&bytes, path, &error))
        throw DataToolError(at + ": cannot be read" + (error.empty() ? std::string() : " (" + error + ")"));
    // The size test comes first so that the comparison stays inside the buffer.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        throw DataToolError(at + ": is not a PNG file");

    PNGSource source = { reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, { 0 } };
    DecodedPNG decoded;
    uint8_t* pixels = nullptr;
    if (!DecodePNG(source, topRowFirst, decoded.width, decoded.height, pixels))
        throw DataToolError(at + ": " + source.error);
    decoded.rgba.assign(pixels, pixels + (size_t)decoded.width * decoded.height * 4);
    free(pixels);
    return decoded;
}

// One image in the format, with its mips when asked.
std::vector<uint8_t> StoredImage(DecodedPNG& decoded, int format, bool mipMap)
{
    const int width = decoded.width, height = decoded.height;
    const int imageSize = mipMap ? ComputeMipChainSize(width, height, format) : ComputeImageSize(width, height, format);
    // One spare pixel, as texture storage has, for the mip builder.
    std::vector<uint8_t> data((size_t)imageSize + GetBytesPerPixel(format), 0);
    // Both images are views on existing memory, so the blit converts straight into the start of
    // data. The mips are built from that level and must come after it.
    ImageRef source(width, height, width * 4, kTexFormatRGBA32, decoded.rgba.data());
    ImageRef level0(width, height, ComputeRowBytes(width, format), format, data.data());
    level0.BlitImage(source, kImageBlitCopy);
    if (mipMap)
        CreateMipMaps(data.data(), width, height, 1, GetBytesPerPixel(format), format);
    // Drops the spare pixel, so that the callers can take the vector's size as the image size.
    data.resize((size_t)imageSize);
    return data;
}

// Throws instead of silently overwriting a value that the description gave.
void CheckNoFilledFields(const Json& fields, const std::string& where, const char* source, const char* key)
{
    for (const char* name : kFilledFields)
    {
        if (fields.contains(name))
            throw DataToolError(where + ": " + name + " comes from the " + source + " and cannot be given with \"" + key + "\"");
    }
}

int ImportFormat(const Json& fields, const std::string& where)
{
    const int format = IntField(fields, "m_TextureFormat", kTexFormatARGB32, where);
    if (!ImageRef::IsValidImageFormat(1, 1, format) || format == kTexFormatARGBFloat)
        throw DataToolError(where + ": m_TextureFormat " + std::to_string(format) +
                            " cannot be imported from a PNG (one of the uncompressed formats 1-5, 7, 8 or 37)");
    return format;
}

// An absolute path, or one given without a folder, is used unchanged.
std::string PathInFolder(const std::string& given, const std::string& folder)
{
    return IsAbsoluteFilePath(given) || folder.empty() ? given : AppendPathName(folder, given);
}

// Format and mip flag are written back too, so defaults become explicit. imageSize is the size of
// one image, while data holds imageCount of them.
void FillStoredFields(Json& fields, int width, int height, int imageSize, int format, bool mipMap, int imageCount, int dimension,
                      std::vector<uint8_t>&& data)
{
    fields["m_Width"] = width;
    fields["m_Height"] = height;
    fields["m_CompleteImageSize"] = imageSize;
    fields["m_TextureFormat"] = format;
    fields["m_MipMap"] = mipMap;
    fields["m_ImageCount"] = imageCount;
    fields["m_TextureDimension"] = dimension;
    fields["image data"] = Json::binary(std::move(data));
}
} // namespace

void TextureImport::ExpandPNG(Json& fields, const std::string& descriptionFolder, const std::string& where)
{
    Json::iterator png = fields.find("png");
    if (png == fields.end())
        return;
    if (!png->is_string() || png->get_ref<const std::string&>().empty())
        throw DataToolError(where + ": png: expected the path of a PNG file");
    const std::string path = PathInFolder(png->get<std::string>(), descriptionFolder);
    CheckNoFilledFields(fields, where, "PNG", "png");
    const int format = ImportFormat(fields, where);
    const bool mipMap = IntField(fields, "m_MipMap", 0, where) != 0;

    DecodedPNG decoded = ReadPNGFile(path, where + ": png: " + path, false);
    std::vector<uint8_t> data = StoredImage(decoded, format, mipMap);
    // Taken before the vector is moved from below.
    const int imageSize = (int)data.size();
    // Removed only after decoding and conversion succeeded, so a throw leaves the fields as they
    // were.
    fields.erase("png");
    FillStoredFields(fields, decoded.width, decoded.height, imageSize, format, mipMap, 1, 2, std::move(data));
}

void TextureImport::ExpandFaces(Json& fields, const std::string& descriptionFolder, const std::string& where)
{
    Json::iterator faces = fields.find("faces");
    if (faces == fields.end())
        return;
    static const char* const kFaceNames[6] = { "+X", "-X", "+Y", "-Y", "+Z", "-Z" };
    bool paths = faces->is_array() && faces->size() == 6;
    // Stops at the first entry that is not a non-empty string; the array test before it keeps the
    // indexing valid.
    for (size_t i = 0; paths && i < 6; i++)
        paths = (*faces)[i].is_string() && !(*faces)[i].get_ref<const std::string&>().empty();
    if (!paths)
        throw DataToolError(where + ": faces: expected the paths of six PNG files (+X, -X, +Y, -Y, +Z, -Z)");
    CheckNoFilledFields(fields, where, "faces", "faces");
    const int format = ImportFormat(fields, where);
    const bool mipMap = IntField(fields, "m_MipMap", 0, where) != 0;

    std::vector<uint8_t> data;
    int size = 0, imageSize = 0;
    for (int face = 0; face < 6; face++)
    {
        const std::string path = PathInFolder((*faces)[face].get<std::string>(), descriptionFolder);
        const std::string at = where + ": faces: " + kFaceNames[face] + ": " + path;
        // A face's first row is at texture coordinate t = 0, the top of the PNG.
        DecodedPNG decoded = ReadPNGFile(path, at, true);
        const std::string dimensions = std::to_string(decoded.width) + " x " + std::to_string(decoded.height);
        // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64
        // and is refused.
        if (decoded.width != decoded.height || (decoded.width & (decoded.width - 1)) != 0)
            throw DataToolError(at + ": is " + dimensions + "; a cube face is square with a power-of-two side");
        // The first face sets the size that the other five are compared with.
        if (face > 0 && decoded.width != size)
            throw DataToolError(at + ": is " + dimensions + ", face +X is " + std::to_string(size) + " x " + std::to_string(size) +
                                "; all faces have one size");
        size = decoded.width;
        std::vector<uint8_t> image = StoredImage(decoded, format, mipMap);
        imageSize = (int)image.size();
        // The total is compared as size_t, before the append, so the test itself does not overflow
        // an int.
        if (data.size() + image.size() > (size_t)INT_MAX)
            throw DataToolError(at + ": the six faces hold more than 2 GB");
        // A face goes in with its whole mip chain before the next face begins.
        data.insert(data.end(), image.begin(), image.end());
    }
    // The loop reads its paths through the iterator, so the key can only be erased after it.
    fields.erase("faces");
    FillStoredFields(fields, size, size, imageSize, format, mipMap, 6, 4, std::move(data));
}
