#include "Tools/DataTool/TextureImport.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <vector>

#include <nlohmann/json.hpp>
#include <png.h>

#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
const int kMaxPNGSide = 10000;
const char* const kFilledFields[] = { "m_Width", "m_Height", "m_CompleteImageSize", "m_ImageCount", "m_TextureDimension", "image data" };

struct PNGSource
{
    const uint8_t* data;
    size_t size;
    size_t position;
    char error[256];
};

void ReadPNGBytes(png_structp png, png_bytep out, png_size_t count)
{
    PNGSource* source = static_cast<PNGSource*>(png_get_io_ptr(png));
    if (count > source->size - source->position)
        png_error(png, "the file ends inside the image");
    memcpy(out, source->data + source->position, count);
    source->position += count;
}

void OnPNGError(png_structp png, png_const_charp message)
{
    PNGSource* source = static_cast<PNGSource*>(png_get_error_ptr(png));
    snprintf(source->error, sizeof(source->error), "%s", message);
    longjmp(png_jmpbuf(png), 1);
}

void OnPNGWarning(png_structp, png_const_charp) {}

// RGBA32 pixels with the PNG's last row first; false with the reason in source.error.
bool DecodePNG(PNGSource& source, int& outWidth, int& outHeight, uint8_t*& outPixels)
{
    outPixels = nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPNGError, OnPNGWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        snprintf(source.error, sizeof(source.error), "out of memory");
        return false;
    }
    uint8_t* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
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
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != (size_t)width * 4)
        png_error(png, "the image does not convert to 8-bit RGBA");
    pixels = static_cast<uint8_t*>(malloc((size_t)width * height * 4));
    rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * height));
    if (pixels == nullptr || rows == nullptr)
        png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < height; y++)
        rows[y] = pixels + (size_t)(height - 1 - y) * width * 4;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    free(rows);
    outWidth = (int)width;
    outHeight = (int)height;
    outPixels = pixels;
    return true;
}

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

void TextureImport::ExpandPNG(Json& fields, const std::string& descriptionFolder, const std::string& where)
{
    Json::iterator png = fields.find("png");
    if (png == fields.end())
        return;
    if (!png->is_string() || png->get_ref<const std::string&>().empty())
        throw DataToolError(where + ": png: expected the path of a PNG file");
    const std::string given = png->get<std::string>();
    const std::string path = IsAbsoluteFilePath(given) || descriptionFolder.empty() ? given : AppendPathName(descriptionFolder, given);
    const std::string at = where + ": png: " + path;
    for (const char* name : kFilledFields)
    {
        if (fields.contains(name))
            throw DataToolError(where + ": " + name + " comes from the PNG and cannot be given with \"png\"");
    }

    const int format = IntField(fields, "m_TextureFormat", kTexFormatARGB32, where);
    const bool mipMap = IntField(fields, "m_MipMap", 0, where) != 0;
    if (!ImageRef::IsValidImageFormat(1, 1, format) || format == kTexFormatARGBFloat)
        throw DataToolError(where + ": m_TextureFormat " + std::to_string(format) +
                            " cannot be imported from a PNG (one of the uncompressed formats 1-5, 7, 8 or 37)");

    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        throw DataToolError(at + ": cannot be read");
    if (S_ISDIR(info.st_mode))
        throw DataToolError(at + ": is a folder, not a PNG file");
    if (!S_ISREG(info.st_mode))
        throw DataToolError(at + ": is not a regular file");
    std::string bytes, error;
    if (!ReadStringFromFile(&bytes, path, &error))
        throw DataToolError(at + ": cannot be read" + (error.empty() ? std::string() : " (" + error + ")"));
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        throw DataToolError(at + ": is not a PNG file");

    PNGSource source = { reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, { 0 } };
    int width = 0, height = 0;
    uint8_t* pixels = nullptr;
    if (!DecodePNG(source, width, height, pixels))
        throw DataToolError(at + ": " + source.error);

    const int imageSize = mipMap ? ComputeMipChainSize(width, height, format) : ComputeImageSize(width, height, format);
    // One spare pixel, as texture storage has, for the mip builder.
    std::vector<uint8_t> data((size_t)imageSize + GetBytesPerPixel(format), 0);
    ImageRef decoded(width, height, width * 4, kTexFormatRGBA32, pixels);
    ImageRef level0(width, height, ComputeRowBytes(width, format), format, data.data());
    level0.BlitImage(decoded, kImageBlitCopy);
    free(pixels);
    if (mipMap)
        CreateMipMaps(data.data(), width, height, 1, GetBytesPerPixel(format), format);
    data.resize((size_t)imageSize);

    fields.erase("png");
    fields["m_Width"] = width;
    fields["m_Height"] = height;
    fields["m_CompleteImageSize"] = imageSize;
    fields["m_TextureFormat"] = format;
    fields["m_MipMap"] = mipMap;
    fields["m_ImageCount"] = 1;
    fields["m_TextureDimension"] = 2;
    fields["image data"] = data;
}
