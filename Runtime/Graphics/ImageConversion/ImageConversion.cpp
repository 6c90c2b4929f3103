/*
 * Turns JPEG or PNG bytes into texture pixels, and images back into PNG bytes or files. Loading
 * tries the JPEG decoder, then the PNG one; each checks the signature, reads the header, applies
 * the shared pixel limit, readies the texture's storage and writes rows straight into it, and if
 * neither succeeds a built-in picture is uploaded instead. Textures keep the bottom row first
 * while both file formats start at the top, so decoding and encoding flip the rows. An outer
 * function owns each library session's state; an inner one holds the setjmp and destroys the
 * library's objects before returning.
 */
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <new>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"

// Both libraries report fatal errors by longjmp: the frames that call them hold nothing with a
// destructor, and what must outlive an error lives in the caller's frame.

namespace
{
const int kFallbackSize = 8;

struct FallbackPicture
{
    uint8_t rgb[kFallbackSize * kFallbackSize * 3];
    FallbackPicture()
    {
        static const char* const kRowsFromTop[kFallbackSize] = {
            "WWRRRRWW", "WRRWWRRW", "WRRWWRRW", "WWWWRRWW", "WWWRRWWW", "WWWWWWWW", "WWWRRWWW", "WWWRRWWW",
        };
        for (int row = 0; row < kFallbackSize; row++)
            for (int x = 0; x < kFallbackSize; x++)
            {
                // The strings run from the top, the buffer from the bottom: row 0, x 2 lands at
                // byte ((7 - 0) * 8 + 2) * 3 = 174.
                uint8_t* pixel = rgb + ((kFallbackSize - 1 - row) * kFallbackSize + x) * 3;
                const bool red = kRowsFromTop[row][x] == 'R';
                pixel[0] = 255;
                pixel[1] = red ? 0 : 255;
                pixel[2] = red ? 0 : 255;
            }
    }
};

// Whether the texture can take the decode as it is: that size and format, one image with pixels.
bool HasStorageFor(const Texture2D& texture, int width, int height, int format)
{
    return texture.GetDataWidth() == width && texture.GetDataHeight() == height && texture.GetTextureFormat() == format &&
           texture.GetImageCount() == 1 && texture.GetRawImageData() != nullptr;
}

// Keeps storage that already fits and otherwise reinitialises the texture, carrying over whether
// it has mips. True guarantees a non-null GetRawImageData, which both decoders then write through
// unchecked.
bool PrepareTexture(Texture2D& texture, int width, int height, int format)
{
    if (HasStorageFor(texture, width, height, format))
        return true;
    const int flags = texture.HasMipMap() ? Texture2D::kMipMapFlag : 0;
    return texture.InitTexture(width, height, format, flags, 1) && texture.GetRawImageData() != nullptr;
}

// ---- JPEG ----

uint64_t s_ImagePixelLimit = uint64_t(4096) * 4096;

// The manager must stay the first member: libjpeg knows only a pointer to it, and ExitJPEGOnError
// casts that pointer back to the whole struct.
struct JPEGErrorManager
{
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, hence the jump. The text is formatted first, while
// the decompressor it describes still exists.
void ExitJPEGOnError(j_common_ptr info)
{
    JPEGErrorManager* errors = reinterpret_cast<JPEGErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    longjmp(errors->jump, 1);
}

// The reason for a refusal before decoding, else empty. A fixed buffer: a PNG refusal leaves by longjmp.
struct SizeRefusal
{
    char text[128];
    SizeRefusal(uint64_t width, uint64_t height)
    {
        text[0] = '\0';
        // Both sides come from 32-bit header fields, so the 64-bit product cannot wrap. At the
        // default limit 4096x4096 passes and 4097x4096 is refused.
        if (width * height > s_ImagePixelLimit)
            std::snprintf(text, sizeof(text), "the image is %llux%llu pixels, over the limit of %llu pixels", (unsigned long long)width,
                          (unsigned long long)height, (unsigned long long)s_ImagePixelLimit);
    }
    bool Refused() const { return text[0] != '\0'; }
};

// The manager comes first for the same cast as in JPEGErrorManager. The marker bytes live here
// because libjpeg goes on reading them after FillJPEGSource has returned.
struct JPEGMemorySource
{
    jpeg_source_mgr manager;
    JOCTET endOfImage[2];
};

void InitJPEGSource(j_decompress_ptr) {}
void TermJPEGSource(j_decompress_ptr) {}

// Past the end the library is handed end-of-image markers, so a cut-off file decodes to its end.
boolean FillJPEGSource(j_decompress_ptr info)
{
    JPEGMemorySource* source = reinterpret_cast<JPEGMemorySource*>(info->src);
    WARNMS(info, JWRN_JPEG_EOF);
    source->endOfImage[0] = 0xFF;
    source->endOfImage[1] = JPEG_EOI;
    source->manager.next_input_byte = source->endOfImage;
    source->manager.bytes_in_buffer = 2;
    // FALSE would ask libjpeg to suspend until more data arrives, and none ever does.
    return TRUE;
}

// A skip may run past the end of the data. Skipping 10 bytes with 4 left drops those 4, then uses
// up three refills of 2 marker bytes and stops with an empty buffer, so the next read calls
// FillJPEGSource again.
void SkipJPEGSource(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* source = info->src;
    while (static_cast<unsigned long>(count) > source->bytes_in_buffer)
    {
        count -= static_cast<long>(source->bytes_in_buffer);
        FillJPEGSource(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= static_cast<size_t>(count);
}

bool DecodeJPEGFrame(jpeg_decompress_struct& info, JPEGErrorManager& errors, JPEGMemorySource& source, Texture2D& texture,
                     const uint8_t* data, size_t size, std::string& reason)
{
    // Zeroed so that jpeg_destroy_decompress finds no memory manager to free if creation itself
    // fails.
    std::memset(&info, 0, sizeof(info));
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ExitJPEGOnError;
    errors.message[0] = '\0';
    if (setjmp(errors.jump))
    {
        jpeg_destroy_decompress(&info);
        reason = errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    source.manager.init_source = InitJPEGSource;
    source.manager.fill_input_buffer = FillJPEGSource;
    source.manager.skip_input_data = SkipJPEGSource;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = TermJPEGSource;
    source.manager.next_input_byte = data;
    source.manager.bytes_in_buffer = size;
    info.src = &source.manager;

    jpeg_read_header(&info, TRUE);
    const SizeRefusal tooLarge(info.image_width, info.image_height);
    if (tooLarge.Refused())
    {
        jpeg_destroy_decompress(&info);
        reason = tooLarge.text;
        return false;
    }
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    const uint64_t rowBytes = uint64_t(info.output_width) * uint64_t(components);
    // With libjpeg's default output colours, grey files give 1 component, YCbCr files 3, and CMYK
    // or YCCK files 4, which are refused. PrepareTexture comes last so that the casts to int, and
    // any change to the texture, happen only for sizes that passed.
    if ((components != 3 && components != 1) || rowBytes > INT_MAX || !IsImageSizeSafe(info.output_width, info.output_height) ||
        !PrepareTexture(texture, int(info.output_width), int(info.output_height), kTexFormatRGB24))
    {
        jpeg_destroy_decompress(&info);
        reason = components != 3 && components != 1 ? std::to_string(components) + " colour components" : "no texture storage for the image";
        return false;
    }
    const size_t width = info.output_width, height = info.output_height;
    uint8_t* pixels = texture.GetRawImageData();
    // Greyscale goes through a row of the library's own, freed with the decompressor.
    JSAMPARRAY grey = components == 1 ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, JDIMENSION(width), 1)
                                      : nullptr;
    while (info.output_scanline < info.output_height)
    {
        // Worked out before the read, which advances output_scanline: in an image 4 rows high,
        // scanline 0 goes to row 3.
        uint8_t* row = pixels + (height - 1 - info.output_scanline) * width * 3;
        JSAMPROW target = grey ? grey[0] : row;
        // Stopping short does not count as success: jpeg_finish_decompress raises an error while
        // scanlines are missing, and the setjmp branch returns false.
        if (jpeg_read_scanlines(&info, &target, 1) != 1)
            break;
        if (grey)
            for (size_t x = 0; x < width; x++)
                row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = grey[0][x];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// ---- PNG ----

struct PNGMemoryReader
{
    const uint8_t* data;
    size_t size;
    // Never passes size, since each read advances by at most what is left; the subtraction in
    // ReadPNGFromMemory therefore cannot wrap.
    size_t position;
};

void ReadPNGFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    PNGMemoryReader* reader = static_cast<PNGMemoryReader*>(png_get_io_ptr(png));
    const size_t left = reader->size - reader->position;
    const size_t count = length < left ? length : left;
    std::memcpy(out, reader->data + reader->position, count);
    reader->position += count;
    // The library needs every byte it asks for; a short file is a broken one.
    if (count < length)
        png_error(png, "Read Error");
}

void IgnorePNGWarning(png_structp, png_const_charp) {}

struct PNGErrorText
{
    char text[256];
};

// The message may sit in a stack buffer that is gone after the jump, so it is copied first, cut to
// 255 characters, into the text owned by DecodePNGIntoTexture.
void RecordPNGError(png_structp png, png_const_charp message)
{
    PNGErrorText* error = static_cast<PNGErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->text, sizeof(error->text), "%s", message ? message : "");
    png_longjmp(png, 1);
}

uint32_t ReadBigEndian32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// The gAMA chunk's own value, 0 without one or outside the range the library takes: the library
// also reports a gamma for files with only an sRGB chunk, which get no correction.
double FindGammaChunk(const uint8_t* data, size_t size)
{
    size_t at = 8;
    while (at + 8 <= size)
    {
        const uint32_t length = ReadBigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        // A gAMA chunk has to precede the image data, so the search ends there.
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
            break;
        if (std::memcmp(type, "gAMA", 4) == 0)
        {
            if (length != 4 || at + 12 > size)
                break;
            const uint32_t gamma = ReadBigEndian32(data + at + 8);
            // The chunk stores the gamma times 100000: 45455 becomes 0.45455.
            return gamma >= 16 && gamma <= 625000000 ? gamma / 100000.0 : 0.0;
        }
        // Compared by subtraction, because adding a huge length to the offset could wrap; the loop
        // condition keeps size - at - 8 from going below zero.
        if (length > size - at - 8 || size - at - 8 - length < 4)
            break;
        // Length, type and CRC take 12 bytes around the data, so a 13-byte IHDR at offset 8 leads
        // on to offset 33.
        at += 12 + size_t(length);
    }
    return 0.0;
}

// Every png_error below, like any error inside libpng, lands in the setjmp branch. The info
// pointer is the caller's variable, so that branch sees whether the struct was created.
bool DecodePNGFrame(png_structp& png, png_infop& info, PNGMemoryReader& reader, Texture2D& texture)
{
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    info = png_create_info_struct(png);
    if (!info)
        png_error(png, "Out of memory");
    png_set_read_fn(png, &reader, ReadPNGFromMemory);
    png_read_info(png, info);
    const SizeRefusal tooLarge(png_get_image_width(png, info), png_get_image_height(png, info));
    if (tooLarge.Refused())
        png_error(png, tooLarge.text);

    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_strip_16(png);
    // Packing only spreads 1, 2 and 4-bit samples over a byte each; the grey expansion below also
    // scales their values to the full 0 to 255 range.
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency)
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // libpng delivers alpha last and ARGB32 wants it first. Files without any alpha get an opaque
    // byte in front instead, so each pixel is four bytes either way.
    png_set_swap_alpha(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency)
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    const double fileGamma = FindGammaChunk(reader.data, reader.size);
    double reportedGamma = 0.0;
    // The reported value only confirms that libpng accepted the chunk; the chunk's own number is
    // used. A file gamma of 0.5 changes nothing, since 0.5 * 2.0 is 1, while 0.45455 gives about
    // 0.91 and darkens midtones slightly.
    if (fileGamma > 0.0 && png_get_gAMA(png, info, &reportedGamma))
        png_set_gamma(png, 2.0, fileGamma);
    const int passes = png_set_interlace_handling(png);
    // Must follow all the transform requests: only now do the info queries describe the converted
    // rows.
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // png_read_row writes this many bytes per row, so a different layout would not fit the stride
    // used below.
    if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8 || png_get_rowbytes(png, info) != size_t(width) * 4)
        png_error(png, "Unexpected pixel layout");
    if (!IsImageSizeSafe(width, height) || height >= (1u << 30))
        png_error(png, "Image too large");
    if (!PrepareTexture(texture, int(width), int(height), kTexFormatARGB32))
        png_error(png, "No texture storage");
    uint8_t* pixels = texture.GetRawImageData();
    // Interlaced files take several passes over the same rows, and libpng adds each pass's pixels
    // to those already in the buffer.
    for (int pass = 0; pass < passes; pass++)
        for (png_uint_32 y = 0; y < height; y++)
            png_read_row(png, pixels + size_t(height - 1 - y) * width * 4, nullptr);
    // The rest of the file must be readable too: one cut off after its last row fails here,
    // although its pixels are already in the texture.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool IsJPEGStart(const uint8_t* data, size_t size)
{
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

// ---- PNG encoding ----

void AppendPNGBytes(png_structp png, png_bytep data, png_size_t length)
{
    // libpng holds the vector itself and no pointer into it, so growth may move the bytes.
    std::vector<uint8_t>* output = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    try
    {
        output->insert(output->end(), data, data + length);
    }
    catch (const std::bad_alloc&)
    {
        png_error(png, "Out of memory");
    }
}

// Passed instead of null, for which libpng would substitute its own flush, and that one treats the
// io pointer as a FILE.
void FlushPNGBytes(png_structp) {}

// Rows are written without conversion, so the image must already match colorType. After a failure
// the output may hold part of a file, which EncodeImageToPNG clears.
bool WritePNGFrame(png_structp& png, png_infop& info, const ImageRef& image, int colorType, std::vector<uint8_t>& output)
{
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    info = png_create_info_struct(png);
    if (!info)
        png_error(png, "Out of memory");
    png_set_write_fn(png, &output, AppendPNGBytes, FlushPNGBytes);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(image.GetWidth()), png_uint_32(image.GetHeight()), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = image.GetHeight() - 1; y >= 0; y--)
        png_write_row(png, image.GetRowPtr(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

// Built on the first call and kept until the program ends, so callers must not free it.
const uint8_t* GetFallbackImageRGB24()
{
    static const FallbackPicture picture;
    return picture.rgb;
}

// The bound is strict: 16384x8192 is exactly 2^27 pixels and is refused, 16384x8191 passes. At
// four bytes a pixel the total stays below 2^29, which fits an int. A zero side passes.
bool IsImageSizeSafe(uint32_t width, uint32_t height)
{
    if (width >= 0xFFFFFFFDu || height >= 0xFFFFFFFDu)
        return false;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    return pixels <= 0xFFFFFFFFu && pixels < (uint64_t(1) << 27);
}

// Applies from the next header check in either decoder; 0 refuses every image that has pixels.
void SetImagePixelLimit(uint64_t pixels)
{
    s_ImagePixelLimit = pixels;
}

uint64_t GetImagePixelLimit()
{
    return s_ImagePixelLimit;
}

// Fills the pixels but does not upload them; that is left to the caller. A failure can come after
// the texture was resized or partly overwritten.
bool DecodeJPEGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size, std::string* reason)
{
    if (data == nullptr || !IsJPEGStart(data, size))
        return false;
    jpeg_decompress_struct info;
    JPEGErrorManager errors;
    JPEGMemorySource source;
    std::string why;
    const bool decoded = DecodeJPEGFrame(info, errors, source, texture, data, size, why);
    if (!decoded && reason != nullptr)
        *reason = "JPEG: " + why;
    return decoded;
}

bool DecodePNGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size, std::string* reason)
{
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return false;
    PNGErrorText error;
    error.text[0] = '\0';
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, RecordPNGError, IgnorePNGWarning);
    if (!png)
        return false;
    png_infop info = nullptr;
    PNGMemoryReader reader = { data, size, 0 };
    const bool decoded = DecodePNGFrame(png, info, reader, texture);
    if (!decoded && reason != nullptr)
        *reason = std::string("PNG: ") + error.text;
    return decoded;
}

bool LoadImageIntoTexture(Texture2D& texture, const uint8_t* data, size_t size, bool compress, bool markNonReadable)
{
    // No DXT compressor exists: a request for compression decodes uncompressed.
    (void)compress;
    std::string reason;
    // Both share one reason: if a JPEG breaks, the PNG decoder then returns at its signature check
    // without touching the string, so the JPEG message survives.
    const bool decoded = DecodeJPEGIntoTexture(texture, data, size, &reason) || DecodePNGIntoTexture(texture, data, size, &reason);
    if (!decoded)
    {
        if (reason.empty())
            reason = size == 0 ? "no bytes" : "the data is neither a PNG nor a JPEG image";
        LogMessageString("The image could not be loaded (" + reason + "): the texture shows the placeholder picture", 0, __FILE__, __LINE__,
                         kWarning, texture.GetInstanceID());
        if (!texture.InitTexture(kFallbackSize, kFallbackSize, kTexFormatRGB24, 0, 1) || texture.GetRawImageData() == nullptr)
            return false;
        std::memcpy(texture.GetRawImageData(), GetFallbackImageRGB24(), kFallbackSize * kFallbackSize * 3);
    }
    if (markNonReadable)
    {
        // Set before the upload, after which a non-readable texture drops its pixels.
        texture.SetIsReadable(false);
        texture.SetIsUnreloadable(true);
    }
    texture.UpdateImageDataWithMips();
    return decoded;
}

bool EncodeImageToPNG(const ImageRef& image, std::vector<uint8_t>& output)
{
    output.clear();
    if (!image.IsValid())
        return false;
    const bool rgb = image.GetFormat() == kTexFormatRGB24 || image.GetFormat() == kTexFormatRGB565;
    Image converted(image.GetWidth(), image.GetHeight(), rgb ? kTexFormatRGB24 : kTexFormatRGBA32);
    if (!converted.IsValid())
        return false;
    converted.BlitImage(image, kImageBlitCopy);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = nullptr;
    try
    {
        // Only saves early regrowth, so a failure is ignored: AppendPNGBytes grows the vector as
        // needed.
        output.reserve(4096);
    }
    catch (const std::bad_alloc&)
    {
    }
    if (!WritePNGFrame(png, info, converted, rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, output))
        output.clear();
    return !output.empty();
}

bool EncodeImageToPNGFile(const ImageRef& image, const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (path.empty() || !EncodeImageToPNG(image, bytes))
        return false;
    const std::string target = PathToAbsolutePath(path);
    // mkstemp overwrites the X characters in place. Staying in the target's directory keeps both
    // names on one file system, which rename requires.
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(&temporary[0]);
    if (fd < 0)
        return false;
    // mkstemp creates the file readable by its owner only.
    fchmod(fd, 0644);
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += size_t(count);
    }
    // Closed even after a failed write, so the descriptor does not leak, and checked because some
    // write errors surface only here.
    const bool closed = close(fd) == 0;
    // The order matters: rename runs only after a full write and a good close, so an existing
    // target is never replaced by a partial file.
    if (written != bytes.size() || !closed || rename(temporary.c_str(), target.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool EncodeTextureToPNG(const Texture2D& texture, std::vector<uint8_t>& output)
{
    output.clear();
    const int format = texture.GetTextureFormat();
    if (format != kTexFormatARGB32 && format != kTexFormatRGB24)
    {
        LogStringMode("Unsupported image format - the texture needs to be ARGB32 or RGB24", kError, texture.GetInstanceID());
        return false;
    }
    ImageRef image;
    if (!texture.GetImageReference(&image, 0, 0))
    {
        LogStringMode("Unable to retrieve image reference", kError, texture.GetInstanceID());
        return false;
    }
    if (!EncodeImageToPNG(image, output))
    {
        LogStringMode("Failed to encode to PNG", kError, texture.GetInstanceID());
        return false;
    }
    return true;
}
