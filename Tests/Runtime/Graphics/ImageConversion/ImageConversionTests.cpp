/*
 * Checks the decoding of PNG and JPEG bytes into textures, and the encoding of images back to PNG,
 * against libpng, libjpeg and command-line tools. Helpers build file bytes through those libraries
 * or through shell commands (cjpeg, djpeg, convert), the tests hand them to the loader or encoder,
 * and the results are compared byte for byte or read back with pngcheck and ImageMagick. Textures
 * hold the bottom row first while files and tools give the top row first, so expected pixels are
 * often reversed. Log entries, graphics capabilities and the pixel limit outlive a single load, so
 * the tests clear or restore them.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <png.h>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

namespace
{
// The device and log members exist before SetUp runs and are destroyed after TearDown, so both
// cover the whole test body.
class ImageConversionTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeTextureTestClasses(); }
    // The capability table is global. Clearing the flag here, not at the end of the test that sets
    // it, also covers a test that an ASSERT ends early.
    void TearDown() override { gGraphicsCaps.supportsTextureFormat[kTexFormatDXT1] = false; }

    ScopedRecordingDevice m_Device;
    ImageLogCapture m_Log;
};

typedef std::vector<uint8_t> Bytes;

std::string Fixture(const std::string& name)
{
    return TestSourceFolder() + "/Tests/Runtime/Graphics/ImageConversion/Fixtures/pngsuite/" + name;
}

// EXPECT is used because ASSERT returns without a value and so compiles only in void functions.
// After a failed read the failure is recorded and the caller goes on with whatever was read.
Bytes ReadFileBytes(const std::string& path)
{
    std::string data;
    EXPECT_TRUE(ReadStringFromFile(&data, path)) << path;
    return Bytes(data.begin(), data.end());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes)
{
    // A failed ASSERT leaves this helper only; the calling test carries on after it.
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path)) << path;
}

// Standard output of a shell command; the status through exitStatus.
std::string CommandOutput(const std::string& command, int* exitStatus = nullptr)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // exitStatus is not written on this path, so callers that look at it start it at -1.
    if (!pipe)
        return output;
    char buffer[4096];
    size_t count;
    // Appending by count, not as a C string, keeps zero bytes, which raw pixel output contains.
    // The pipe is read to its end before pclose, so the command can finish its writing.
    while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, count);
    const int status = pclose(pipe);
    // A command killed by a signal has no exit code; it is reported as -1 so that it cannot pass
    // for the 0 of success.
    if (exitStatus)
        *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// Copies the base level only: width times height times bytes per pixel, so 24 bytes for a 3x2
// ARGB32 texture, whatever mip levels follow. A texture without raw data gives an empty vector.
Bytes TextureBytes(Texture2D& texture)
{
    const uint8_t* data = texture.GetRawImageData();
    const size_t size = size_t(texture.GetDataWidth()) * size_t(texture.GetDataHeight()) * size_t(GetBytesPerPixel(texture.GetTextureFormat()));
    return data ? Bytes(data, data + size) : Bytes();
}

// The question mark as it is drawn, top row first: red on white.
Bytes ExpectedFallback()
{
    const char* rows[8] = { "..####..", ".##..##.", ".##..##.", "....##..", "...##...", "........", "...##...", "...##..." };
    Bytes rgb;
    // Starts at the bottom row because texture memory does. The result is 8 * 8 * 3 = 192 bytes.
    for (int row = 7; row >= 0; row--)
        for (int x = 0; x < 8; x++)
        {
            const bool red = rows[row][x] == '#';
            rgb.insert(rgb.end(), { 255, uint8_t(red ? 0 : 255), uint8_t(red ? 0 : 255) });
        }
    return rgb;
}

// The size and format are compared first, so pixels are read back only from an 8x8 RGB24 texture.
// Textures that dropped their pixels never match.
bool ShowsFallback(Texture2D& texture)
{
    return texture.GetDataWidth() == 8 && texture.GetDataHeight() == 8 && texture.GetTextureFormat() == kTexFormatRGB24 &&
           TextureBytes(texture) == ExpectedFallback();
}

// ---- PNG fixtures written here, so that they carry exactly the chunks a case needs ----

struct PNGSpec
{
    // The defaults describe a 1x1 8-bit grey picture, so a test sets only what differs and
    // supplies the rows.
    int width = 1, height = 1, bitDepth = 8, colorType = PNG_COLOR_TYPE_GRAY;
    // Needs one entry for each row of height, each long enough for width at the given depth:
    // libpng gets only a pointer and cannot see a short row. Four pixels of 2 bits fit in one
    // byte.
    std::vector<Bytes> rows;       // packed file rows, top first
    std::vector<png_color> palette;
    // Alpha values by palette index; it may be shorter than the palette, and the entries beyond
    // its end count as opaque.
    Bytes transparency;
    double gamma = 0.0;            // written as gAMA when above 0
    bool sRGB = false;
};

// Write callback for libpng, which calls it many times for one file. The io pointer is the Bytes
// that WritePNGSpec passed to png_set_write_fn.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but a null callback would make libpng use its default one, which
// treats the io pointer as a FILE.
void NoFlush(png_structp) {}

bool WritePNGSpec(const PNGSpec& spec, Bytes* out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error callback given, libpng reports an error by jumping back to this point. The
    // output may then already hold the first part of a file.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendToBytes, NoFlush);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty())
        png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
    if (!spec.transparency.empty())
        png_set_tRNS(png, info, spec.transparency.data(), int(spec.transparency.size()), nullptr);
    if (spec.gamma > 0.0)
        png_set_gAMA(png, info, spec.gamma);
    if (spec.sRGB)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // This writes the header and the optional chunks set above, so every png_set call has to come
    // before it, and the rows after it.
    png_write_info(png, info);
    for (const Bytes& row : spec.rows)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// A libpng failure is recorded against the running test, and the bytes written so far are still
// returned.
Bytes MakePNG(const PNGSpec& spec)
{
    Bytes bytes;
    EXPECT_TRUE(WritePNGSpec(spec, &bytes));
    return bytes;
}

// ---- JPEG fixtures ----

std::string Quote(const std::string& text)
{
    // Inside single quotes the shell leaves spaces, dollar signs and wildcards alone, so a folder
    // path reaches the tool as one argument.
    return "'" + text + "'";
}

// A colour picture as binary PPM (or PGM), different in every row and column, with noise
// of the amplitude mask (255: noise alone).
Bytes MakePNM(int width, int height, bool grey, int noise = 0)
{
    // The fixed seed makes the same picture on every run. A number is drawn for each sample even
    // when the mask is 0 and the noise has no effect.
    std::mt19937 random(11);
    const std::string head = std::string(grey ? "P5\n" : "P6\n") + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    Bytes bytes(head.begin(), head.end());
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
        {
            // The ramp runs from exactly 0 to 255 across the row: at width 37, x = 36 gives 36 *
            // 255 / 36 = 255. The width must therefore be at least 2.
            bytes.push_back(uint8_t((x * 255 / (width - 1)) ^ (random() & noise)));
            // Green climbs down the picture the same way, so a colour picture also needs a height
            // of at least 2. Blue wraps: x + y = 64 gives 256, stored as 0.
            if (!grey)
                bytes.insert(bytes.end(), { uint8_t((y * 255 / (height - 1)) ^ (random() & noise)), uint8_t(((x + y) * 4) ^ (random() & noise)) });
        }
    return bytes;
}

// The pixels of a binary PPM or PGM, top row first, and its size.
Bytes PNMPixels(const std::string& pnm, int* width, int* height, int* channels)
{
    // Filled in by %n, which sscanf does not count among its conversions, so a complete header
    // returns 4.
    int maxValue = 0, consumed = 0;
    char magic[3] = {};
    if (std::sscanf(pnm.c_str(), "%2s %d %d %d%n", magic, width, height, &maxValue, &consumed) != 4 || maxValue != 255)
        return Bytes();
    *channels = std::string(magic) == "P5" ? 1 : 3;
    // Exactly one whitespace byte ends the header. For "P6\n37 21\n255\n" consumed is 12 and the
    // pixels start at 13; skipping more could eat a first pixel that happens to equal a space or
    // newline.
    const size_t start = size_t(consumed) + 1;
    return Bytes(pnm.begin() + long(start), pnm.end());
}

// Turns the top-first rows of a tool into the bottom-first order of a texture, or back. rowBytes
// must not be 0, and bytes after the last full row are dropped.
Bytes RowsReversed(const Bytes& pixels, size_t rowBytes)
{
    Bytes reversed;
    // Testing before decrementing lets the unsigned index run from the last row down to 0 without
    // wrapping into the loop body.
    for (size_t row = pixels.size() / rowBytes; row-- > 0;)
        reversed.insert(reversed.end(), pixels.begin() + long(row * rowBytes), pixels.begin() + long((row + 1) * rowBytes));
    return reversed;
}

struct JPEGWriteErrors
{
    // Must stay the first member: libjpeg hands back a pointer to the manager, and
    // JumpOnJPEGWriteError casts it to the whole struct to reach the jump buffer.
    jpeg_error_mgr manager;
    jmp_buf jump;
};

// An error_exit handler must not return to libjpeg, and the default one ends the process. The jump
// takes control back to the setjmp in WriteCMYKJPEG instead.
void JumpOnJPEGWriteError(j_common_ptr info)
{
    longjmp(reinterpret_cast<JPEGWriteErrors*>(info->err)->jump, 1);
}

// cjpeg writes no four-channel files.
bool WriteCMYKJPEG(int width, int height, Bytes* out)
{
    jpeg_compress_struct info;
    JPEGWriteErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&errors.manager);
    // Replaced after jpeg_std_error, which fills in all the handlers and would overwrite this one.
    errors.manager.error_exit = JumpOnJPEGWriteError;
    if (setjmp(errors.jump))
    {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // Derives the file's colour space from in_color_space, so the input fields have to be set
    // first. CMYK input stays CMYK in the file.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row of constant samples serves for every scanline; the tests need only the four
    // channels, not a picture.
    std::vector<JSAMPLE> row(size_t(width) * 4, 100);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocates the buffer and may replace it while it grows, so pointer and size are
    // final only after jpeg_finish_compress. The caller has to free it.
    out->assign(buffer, buffer + size);
    free(buffer);
    return true;
}

// ---- reading written PNGs ----

// pngcheck's one-line summary ("OK: file (W x H, 24-bit RGB, non-interlaced, ...)"), with the
// chunk list when verbose.
std::string PNGCheck(const std::string& path, bool verbose = false)
{
    // A missing tool or a rejected file gives a nonzero status. The prefix then marks the text,
    // which also holds the tool's error output, in the test's failure message.
    int status = -1;
    const std::string output = CommandOutput(std::string("pngcheck ") + (verbose ? "-v " : "") + Quote(path) + " 2>&1", &status);
    return status == 0 ? output : "pngcheck failed: " + output;
}

// ImageMagick's reading of a file: width x height, then the pixels as RGBA, top row first.
Bytes MagickRGBA(const std::string& path, int* width, int* height)
{
    const std::string size = CommandOutput("identify -format '%w %h' " + Quote(path));
    if (std::sscanf(size.c_str(), "%d %d", width, height) != 2)
        return Bytes();
    // The rgba format has no header and -depth 8 fixes one byte per channel, so a 3x2 picture
    // gives exactly 24 bytes.
    const std::string pixels = CommandOutput("convert " + Quote(path) + " -depth 8 rgba:-");
    return Bytes(pixels.begin(), pixels.end());
}

// The length test comes before the suffix test because size() - 4 would wrap for a shorter name
// and compare would throw.
std::vector<std::string> FixtureNames(const std::string& prefix)
{
    std::vector<std::string> names;
    for (const std::string& name : FolderNames(TestSourceFolder() + "/Tests/Runtime/Graphics/ImageConversion/Fixtures/pngsuite"))
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            names.push_back(name);
    return names;
}
} // namespace

// Each input must fail, leave one warning with the matching reason and replace the texture with
// the 8x8 placeholder.
TEST_F(ImageConversionTest, BytesThatAreNoPictureGiveTheQuestionMark)
{
    const std::vector<Bytes> cases = {
        Bytes{ 'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e' },
        Bytes{ 0xFF, 0xD8 },                                     // a JPEG start and nothing else
        Bytes{ 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' },    // a PNG signature and nothing else
        Bytes(),
    };
    // Matched to the cases by index. The JPEG entry stops after its prefix, so the rest of that
    // reason is not pinned down.
    const char* const reasons[] = { "(the data is neither a PNG nor a JPEG image)", "(JPEG: ", "(PNG: Read Error)", "(no bytes)" };
    // Keeps what is written to stderr during the failing loads out of the test output.
    testing::internal::CaptureStderr();
    for (size_t i = 0; i < cases.size(); i++)
    {
        ScopedObject<Texture2D> texture;
        // Size, format and mip chain all differ from the placeholder's, so the checks below show
        // that each was replaced.
        ASSERT_TRUE(texture->InitTexture(16, 4, kTexFormatARGB32, Texture2D::kMipMapFlag, 1));
        // The entries are shared between loads; without the clear the count of one message would
        // fail from the second case on.
        ImageLogCapture::Entries().clear();
        EXPECT_FALSE(LoadImageIntoTexture(*texture, cases[i].empty() ? nullptr : cases[i].data(), cases[i].size(), false, false)) << i;
        ASSERT_EQ(1u, m_Log.Messages().size()) << i;
        EXPECT_EQ(kWarning, ImageLogCapture::Entries()[0].mode & kWarning) << i;
        EXPECT_EQ(0u, m_Log.Messages()[0].find(std::string("The image could not be loaded ") + reasons[i])) << m_Log.Messages()[0];
        EXPECT_TRUE(ShowsFallback(*texture)) << i;
        EXPECT_FALSE(texture->HasMipMap()) << i;
        EXPECT_TRUE(texture->IsUploaded()) << i;
    }
    testing::internal::GetCapturedStderr();
    // Both sides are in texture order, bottom row first, and 192 is 8 * 8 pixels of 3 bytes.
    EXPECT_EQ(0, memcmp(ExpectedFallback().data(), GetFallbackImageRGB24(), 192));
}

TEST_F(ImageConversionTest, BrokenPngSuiteFilesGiveTheQuestionMark)
{
    const std::vector<std::string> names = FixtureNames("x");
    // Fixing the count keeps an empty or incomplete fixture folder from passing, since the loop
    // would then check little or nothing.
    ASSERT_EQ(14u, names.size());
    testing::internal::CaptureStderr();
    for (const std::string& name : names)
    {
        const Bytes bytes = ReadFileBytes(Fixture(name));
        ScopedObject<Texture2D> texture;
        ImageLogCapture::Entries().clear();
        EXPECT_FALSE(LoadImageIntoTexture(*texture, bytes.data(), bytes.size(), false, false)) << name;
        EXPECT_TRUE(ShowsFallback(*texture)) << name;
        ASSERT_EQ(1u, m_Log.Messages().size()) << name;
        EXPECT_EQ(0u, m_Log.Messages()[0].find("The image could not be loaded (")) << m_Log.Messages()[0];
        // libpng's own reason, not only that the file is a PNG.
        EXPECT_GT(m_Log.Messages()[0].size(), std::string("The image could not be loaded (PNG: ) ").size() + 50) << m_Log.Messages()[0];
    }
    testing::internal::GetCapturedStderr();
}

// A tiny file that states a huge picture is refused from its header: no storage is made for it.
TEST_F(ImageConversionTest, PicturesOverThePixelLimitAreRefusedBeforeDecoding)
{
    TempFolder folder;
    struct Case
    {
        const char* command;
        const char* file;
        const char* reason;
    };
    // 4097x4096 is 16781312 pixels, just one column over the limit; 8000x8000 is 64000000. Both
    // are plain white, so the files stay small.
    const Case cases[] = {
        { "convert -size 4097x4096 xc:white", "big.png", "(PNG: the image is 4097x4096 pixels, over the limit of 16777216 pixels)" },
        { "convert -size 8000x8000 xc:white -quality 10", "big.jpg", "(JPEG: the image is 8000x8000 pixels, over the limit of 16777216 pixels)" },
    };
    EXPECT_EQ(uint64_t(4096) * 4096, GetImagePixelLimit());
    for (const Case& c : cases)
    {
        int status = -1;
        CommandOutput(std::string(c.command) + " " + Quote(folder / c.file), &status);
        ASSERT_EQ(0, status) << c.file;
        const Bytes file = ReadFileBytes(folder / c.file);
        ScopedObject<Texture2D> texture;
        ImageLogCapture::Entries().clear();
        EXPECT_FALSE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, false));
        EXPECT_TRUE(ShowsFallback(*texture));
        ASSERT_EQ(1u, m_Log.Messages().size());
        EXPECT_EQ(std::string("The image could not be loaded ") + c.reason + ": the texture shows the placeholder picture", m_Log.Messages()[0]);
    }
    // At the limit a picture loads; a lower limit refuses it.
    int status = -1;
    CommandOutput("convert -size 64x32 xc:red " + Quote(folder / "small.png"), &status);
    const Bytes small = ReadFileBytes(folder / "small.png");
    // The picture has 2048 pixels. A limit of 2048 must accept it and 2047 must refuse it, so the
    // limit itself is still allowed.
    SetImagePixelLimit(64 * 32);
    ScopedObject<Texture2D> fits;
    EXPECT_TRUE(LoadImageIntoTexture(*fits, small.data(), small.size(), false, false));
    EXPECT_EQ(64, fits->GetDataWidth());
    SetImagePixelLimit(64 * 32 - 1);
    ScopedObject<Texture2D> refused;
    EXPECT_FALSE(LoadImageIntoTexture(*refused, small.data(), small.size(), false, false));
    // The limit lives outside the test, so the value checked at the top is put back for the tests
    // that follow.
    SetImagePixelLimit(uint64_t(4096) * 4096);
}

TEST_F(ImageConversionTest, InterlacedAndPlainPngSuiteFilesDecodeAlike)
{
    const std::vector<std::string> names = FixtureNames("basn");
    ASSERT_EQ(15u, names.size());
    for (const std::string& plainName : names)
    {
        // The two sets differ only in the first four letters: basn6a16.png is paired with
        // basi6a16.png.
        const std::string interlacedName = "basi" + plainName.substr(4);
        const Bytes plain = ReadFileBytes(Fixture(plainName)), interlaced = ReadFileBytes(Fixture(interlacedName));
        ScopedObject<Texture2D> a, b;
        ASSERT_TRUE(DecodePNGIntoTexture(*a, plain.data(), plain.size())) << plainName;
        ASSERT_TRUE(DecodePNGIntoTexture(*b, interlaced.data(), interlaced.size())) << interlacedName;
        EXPECT_EQ(32, a->GetDataWidth()) << plainName;
        EXPECT_EQ(32, a->GetDataHeight()) << plainName;
        // Every colour type and bit depth in the set comes out of the PNG decoder as ARGB32, which
        // also lets the two results be compared byte for byte.
        EXPECT_EQ(kTexFormatARGB32, a->GetTextureFormat()) << plainName;
        EXPECT_EQ(TextureBytes(*a), TextureBytes(*b)) << plainName;
        EXPECT_FALSE(ShowsFallback(*a));
    }
}

TEST_F(ImageConversionTest, PalettesWithTransparencyKeepTheirAlphaAndTheFirstRowIsTheTop)
{
    PNGSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.colorType = PNG_COLOR_TYPE_PALETTE;
    spec.palette = { { 10, 20, 30 }, { 200, 100, 50 }, { 0, 255, 0 } };
    spec.transparency = { 0, 128 };          // the third entry is opaque
    // One palette index per byte. The transparent entry 0 appears in the top row, and its colour
    // 10, 20, 30 must survive beside alpha 0.
    spec.rows = { { 0, 1, 2 }, { 2, 2, 1 } };
    const Bytes file = MakePNG(spec);
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, false));
    ASSERT_EQ(kTexFormatARGB32, texture->GetTextureFormat());
    // Texture rows bottom-up: the file's second row first.
    const Bytes expected = { 255, 0, 255, 0, 255, 0, 255, 0, 128, 200, 100, 50,
                             0, 10, 20, 30, 128, 200, 100, 50, 255, 0, 255, 0 };
    EXPECT_EQ(expected, TextureBytes(*texture));
}

TEST_F(ImageConversionTest, GreyDecodesToEqualColourChannelsAndOpaqueAlpha)
{
    PNGSpec grey16;
    grey16.width = 2;
    grey16.bitDepth = 16;
    // Samples are big-endian: 0x1234 and 0xFE01. The decoder is expected to keep the high byte,
    // 0x12 and 0xFE; scaling by 255 / 65535 would turn the second into 0xFD.
    grey16.rows = { { 0x12, 0x34, 0xFE, 0x01 } };
    PNGSpec grey2;
    grey2.width = 4;
    grey2.bitDepth = 2;
    // 0x1B is 00 01 10 11 in binary, leftmost pixel first. Each 2-bit value is multiplied by 85 to
    // span 0 to 255.
    grey2.rows = { { 0x1B } };                // 0, 1, 2, 3
    struct Case
    {
        const char* name;
        PNGSpec spec;
        Bytes expected;
    } cases[] = {
        { "16-bit", grey16, { 255, 0x12, 0x12, 0x12, 255, 0xFE, 0xFE, 0xFE } },
        { "2-bit", grey2, { 255, 0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255 } },
    };
    for (const Case& c : cases)
    {
        const Bytes file = MakePNG(c.spec);
        ScopedObject<Texture2D> texture;
        ASSERT_TRUE(DecodePNGIntoTexture(*texture, file.data(), file.size())) << c.name;
        EXPECT_EQ(kTexFormatARGB32, texture->GetTextureFormat()) << c.name;
        EXPECT_EQ(c.expected, TextureBytes(*texture)) << c.name;
    }
}

// One grey pixel of 28 is decoded under three headers. Only the file with a gAMA chunk may change
// it, to 84; an sRGB chunk alone must leave it at 28.
TEST_F(ImageConversionTest, OnlyAGammaChunkTurnsOnGammaCorrection)
{
    struct Case
    {
        const char* name;
        double gamma;
        bool sRGB;
        int expected;
    } cases[] = {
        { "no colour chunk", 0.0, false, 28 },
        { "gAMA 1.0", 1.0, false, 84 },
        { "sRGB only", 0.0, true, 28 },
    };
    for (const Case& c : cases)
    {
        PNGSpec spec;
        spec.rows = { { 28 } };
        spec.gamma = c.gamma;
        spec.sRGB = c.sRGB;
        const Bytes file = MakePNG(spec);
        ScopedObject<Texture2D> texture;
        ASSERT_TRUE(DecodePNGIntoTexture(*texture, file.data(), file.size())) << c.name;
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        EXPECT_EQ((Bytes{ 255, uint8_t(c.expected), uint8_t(c.expected), uint8_t(c.expected) }), TextureBytes(*texture)) << c.name;
    }
}

// Backs up the gamma test: its case without a colour chunk means something only if the writer adds
// none by itself.
TEST_F(ImageConversionTest, TheWrittenFixturesCarryOnlyTheirOwnColourChunks)
{
    TempFolder folder;
    PNGSpec plain;
    plain.rows = { { 28 } };
    WriteFileBytes(folder / "plain.png", MakePNG(plain));
    const std::string chunks = PNGCheck(folder / "plain.png", true);
    // Shows that the chunk list was really printed; otherwise the absence checks below would pass
    // on empty output.
    EXPECT_NE(std::string::npos, chunks.find("chunk IDAT")) << chunks;
    for (const char* chunk : { "gAMA", "sRGB", "cHRM", "iCCP" })
        EXPECT_EQ(std::string::npos, chunks.find(chunk)) << chunks;
}

TEST_F(ImageConversionTest, AnExistingTextureOfTheSizeAndFormatIsFilledInPlaceWithItsMips)
{
    PNGSpec spec;
    spec.width = 4;
    spec.height = 4;
    spec.rows.assign(4, Bytes{ 40, 40, 40, 40 });
    const Bytes file = MakePNG(spec);
    ScopedObject<Texture2D> texture;
    // The texture has the size of the file and the format the decoder produces, so the load has no
    // reason to reallocate. The equal storage pointer below proves it did not.
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatARGB32, Texture2D::kMipMapFlag, 1));
    const uint8_t* storage = texture->GetRawImageData();
    ASSERT_TRUE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, false));
    EXPECT_EQ(storage, texture->GetRawImageData());
    EXPECT_TRUE(texture->HasMipMap());
    // The last level (1x1) is rebuilt from the new pixels.
    const uint8_t* last = texture->GetRawImageData() + texture->GetCompleteImageSize() - 4;
    // The chain is 4x4, 2x2 and 1x1 at 4 bytes a pixel, 64 + 16 + 4 = 84 bytes, so the last level
    // starts at byte 80. Every source pixel is 40, so averaging gives 40 too.
    EXPECT_EQ((Bytes{ 255, 40, 40, 40 }), Bytes(last, last + 4));
}

TEST_F(ImageConversionTest, NonReadableResultsDropTheirPixelsAfterTheUpload)
{
    PNGSpec spec;
    spec.rows = { { 99 } };
    const Bytes file = MakePNG(spec);
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, true));
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_EQ(nullptr, texture->GetRawImageData());
    // The texture no longer has its pixels, so the copy kept by the recording device is the one
    // way to see that they were uploaded before being dropped.
    const RecordingTextureDevice::Upload* upload = m_Device.device.LastUploadOf(texture->GetTextureID());
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ((std::vector<uint8_t>{ 255, 99, 99, 99 }), upload->data);
}

TEST_F(ImageConversionTest, CompressionAskedForOnADXTDeviceDecodesUncompressed)
{
    gGraphicsCaps.supportsTextureFormat[kTexFormatDXT1] = true;
    PNGSpec spec;
    spec.rows = { { 7 } };
    const Bytes file = MakePNG(spec);
    ScopedObject<Texture2D> texture;
    // Starts from a compressed format, and the load below asks for compression. The result must be
    // ARGB32 all the same.
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatDXT5, 0, 1));
    EXPECT_TRUE(LoadImageIntoTexture(*texture, file.data(), file.size(), true, false));
    EXPECT_EQ(kTexFormatARGB32, texture->GetTextureFormat());
    EXPECT_EQ((Bytes{ 255, 7, 7, 7 }), TextureBytes(*texture));
}

TEST_F(ImageConversionTest, JPEGsDecodeAsTheLibraryToolsDoRowsReversed)
{
    TempFolder folder;
    struct Case
    {
        const char* name;
        bool grey;
    } cases[] = { { "colour", false }, { "greyscale", true } };
    for (const Case& c : cases)
    {
        const std::string source = folder / "source.pnm", jpeg = folder / "picture.jpg";
        // Neither side is a multiple of 8, so partly filled JPEG blocks at the right and bottom
        // edges are covered. An RGB24 row is 111 bytes, which would also reveal row padding.
        WriteFileBytes(source, MakePNM(37, 21, c.grey));
        int status = -1;
        CommandOutput("cjpeg -quality 85 " + std::string(c.grey ? "-grayscale " : "") + Quote(source) + " > " + Quote(jpeg), &status);
        ASSERT_EQ(0, status) << c.name;
        int width = 0, height = 0, channels = 0;
        // djpeg's output is the reference and is compared without tolerance, so the loader has to
        // arrive at the very same samples.
        const Bytes reference = PNMPixels(CommandOutput("djpeg -pnm " + Quote(jpeg)), &width, &height, &channels);
        ASSERT_EQ(37, width);
        ASSERT_EQ(c.grey ? 1 : 3, channels) << c.name;
        Bytes expected = RowsReversed(reference, size_t(width) * size_t(channels));
        // djpeg gives one channel for grey while the texture is RGB24, so each value is repeated
        // three times.
        if (c.grey)
        {
            Bytes replicated;
            for (uint8_t value : expected)
                replicated.insert(replicated.end(), 3, value);
            expected.swap(replicated);
        }

        const Bytes file = ReadFileBytes(jpeg);
        ScopedObject<Texture2D> texture;
        ASSERT_TRUE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, false)) << c.name;
        EXPECT_EQ(kTexFormatRGB24, texture->GetTextureFormat()) << c.name;
        EXPECT_EQ(21, texture->GetDataHeight()) << c.name;
        EXPECT_EQ(expected, TextureBytes(*texture)) << c.name;
    }
}

TEST_F(ImageConversionTest, ACMYKJPEGGivesTheQuestionMark)
{
    Bytes file;
    ASSERT_TRUE(WriteCMYKJPEG(16, 16, &file));
    ScopedObject<Texture2D> texture;
    testing::internal::CaptureStderr();
    // The decoder is called directly first, to show that it refuses the file itself. The
    // placeholder is checked only after the full load.
    EXPECT_FALSE(DecodeJPEGIntoTexture(*texture, file.data(), file.size()));
    EXPECT_FALSE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, false));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ShowsFallback(*texture));
}

TEST_F(ImageConversionTest, TheFirstHalfOfAJPEGLoadsAtFullSize)
{
    TempFolder folder;
    // Pure noise compresses badly everywhere, so the data is spread evenly over the rows and half
    // of the file reaches well past the top ones.
    WriteFileBytes(folder / "source.ppm", MakePNM(64, 48, false, 255));
    int status = -1;
    CommandOutput("cjpeg " + Quote(folder / "source.ppm") + " > " + Quote(folder / "picture.jpg"), &status);
    ASSERT_EQ(0, status);
    const Bytes whole = ReadFileBytes(folder / "picture.jpg");
    const Bytes half(whole.begin(), whole.begin() + long(whole.size() / 2));
    ScopedObject<Texture2D> complete, cut;
    ASSERT_TRUE(DecodeJPEGIntoTexture(*complete, whole.data(), whole.size()));
    // Starts after the complete file is decoded, so the warning looked for below can come only
    // from the cut one.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadImageIntoTexture(*cut, half.data(), half.size(), false, false));
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, warnings.find("Premature end of JPEG file")) << warnings;
    EXPECT_EQ(64, cut->GetDataWidth());
    EXPECT_EQ(48, cut->GetDataHeight());
    EXPECT_EQ(kTexFormatRGB24, cut->GetTextureFormat());
    // The picture's top rows (the texture's last bytes) came from the file.
    const Bytes a = TextureBytes(*complete), b = TextureBytes(*cut);
    // Eight rows of 64 RGB pixels, 1536 bytes. They lie at the end of the buffer because the top
    // row is stored last.
    const size_t topRows = size_t(64) * 3 * 8;
    EXPECT_TRUE(std::equal(a.end() - long(topRows), a.end(), b.end() - long(topRows)));
}

TEST_F(ImageConversionTest, EncodedPNGsAreRGBAOrRGBWithTheTopRowFirst)
{
    TempFolder folder;
    // ARGB32: pixel (x, y) is alpha 200 + y, red x, green y, blue 9; row 0 is the bottom.
    Image argb(3, 2, kTexFormatARGB32);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++)
        {
            uint8_t* p = argb.GetRowPtr(y) + x * 4;
            // Memory order is alpha, red, green, blue. Pixel (0, 1) is stored as 201, 0, 1, 9 and
            // must be read back from the file as 0, 1, 9, 201.
            p[0] = uint8_t(200 + y), p[1] = uint8_t(x), p[2] = uint8_t(y), p[3] = 9;
        }
    // RGB565 primaries and the extremes.
    Image rgb565(5, 1, kTexFormatRGB565);
    // Five bits red, six green, five blue, from the top bit down. Full fields must expand to 255,
    // not to 248 or 252.
    const uint16_t colours[5] = { 0xF800, 0x07E0, 0x001F, 0x0000, 0xFFFF };
    memcpy(rgb565.GetRowPtr(0), colours, sizeof(colours));
    struct Case
    {
        const char* name;
        // Points at the local images above, which therefore have to outlive the table.
        const ImageRef* image;
        const char* summary;
        Bytes expectedRGBA;
    } cases[] = {
        { "ARGB32", &argb, "32-bit RGB+alpha", { 0, 1, 9, 201, 1, 1, 9, 201, 2, 1, 9, 201, 0, 0, 9, 200, 1, 0, 9, 200, 2, 0, 9, 200 } },
        { "RGB565", &rgb565, "24-bit RGB", { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255 } },
    };
    for (const Case& c : cases)
    {
        Bytes png;
        ASSERT_TRUE(EncodeImageToPNG(*c.image, png)) << c.name;
        const std::string path = folder / (std::string(c.name) + ".png");
        WriteFileBytes(path, png);
        const std::string summary = PNGCheck(path);
        EXPECT_NE(std::string::npos, summary.find(c.summary)) << summary;
        EXPECT_NE(std::string::npos, summary.find("non-interlaced")) << summary;
        int width = 0, height = 0;
        EXPECT_EQ(c.expectedRGBA, MagickRGBA(path, &width, &height)) << c.name;
        EXPECT_EQ(c.image->GetWidth(), width);
        EXPECT_EQ(c.image->GetHeight(), height);
    }
}

// A channel swap made by both encoder and decoder would cancel out in this round trip; the tests
// with fixed bytes and ImageMagick catch that.
TEST_F(ImageConversionTest, AnEncodedTextureDecodesBackToItsPixels)
{
    PNGSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    spec.rows = { { 1, 2, 3, 4, 5, 6, 7, 8 }, { 9, 10, 11, 12, 13, 14, 15, 16 } };
    const Bytes file = MakePNG(spec);
    ScopedObject<Texture2D> texture, back;
    ASSERT_TRUE(DecodePNGIntoTexture(*texture, file.data(), file.size()));
    ImageRef image;
    ASSERT_TRUE(texture->GetImageReference(&image));
    Bytes encoded;
    ASSERT_TRUE(EncodeImageToPNG(image, encoded));
    ASSERT_TRUE(DecodePNGIntoTexture(*back, encoded.data(), encoded.size()));
    EXPECT_EQ(TextureBytes(*texture), TextureBytes(*back));
}

TEST_F(ImageConversionTest, EncodingRefusesImagesWithoutPixels)
{
    // Filled beforehand to show that a refused encode empties the output and does not leave old
    // bytes that could pass for a result.
    Bytes out = { 1, 2, 3 };
    EXPECT_FALSE(EncodeImageToPNG(ImageRef(), out));
    EXPECT_TRUE(out.empty());
}

TEST_F(ImageConversionTest, PNGFilesReplaceTheirPathOnlyWhenComplete)
{
    TempFolder folder;
    // Its pixels are never set, so the test looks only at size, format and files on disk.
    Image image(4, 3, kTexFormatRGB24);
    ASSERT_TRUE(EncodeImageToPNGFile(image, folder / "shot.png"));
    const std::string summary = PNGCheck(folder / "shot.png");
    EXPECT_NE(std::string::npos, summary.find("(4x3, 24-bit RGB")) << summary;

    // A relative path, as a user types it.
    const std::string previous = GetCurrentDirectory();
    ASSERT_TRUE(CreateDirectory(folder / "sub"));
    SetCurrentDirectory(folder / "sub");
    EXPECT_TRUE(EncodeImageToPNGFile(image, "../relative.png"));
    // The current directory belongs to the whole process, so it is restored before the checks that
    // follow.
    SetCurrentDirectory(previous);
    EXPECT_TRUE(IsFileCreated(folder / "relative.png"));

    ASSERT_TRUE(CreateDirectory(folder / "taken.png"));
    // The target is a directory with something in it, which a finished file cannot replace.
    ASSERT_TRUE(CreateDirectory(folder / "taken.png/inside"));
    EXPECT_FALSE(EncodeImageToPNGFile(image, folder / "taken.png"));
    EXPECT_FALSE(EncodeImageToPNGFile(image, folder / "missing/shot.png"));
    EXPECT_FALSE(EncodeImageToPNGFile(ImageRef(), folder / "empty.png"));
    // The full listing shows that the three failed writes left nothing behind, neither a partial
    // file nor one under a temporary name, and that taken.png is still there.
    EXPECT_EQ((std::vector<std::string>{ "relative.png", "shot.png", "sub", "taken.png" }), FolderNames(folder.Path()));
}

// A size is accepted below 2^27 pixels: 8192 x 16383 is 8192 short of that, 8192 x 16384 reaches
// it. Some extreme sides are refused even when the other side is 0. The last case, 0x10000 x
// 0x10001, would wrap to 65536 in 32 bits and look small, so the product needs a wider type.
TEST(ImageSize, SafeSizes)
{
    struct Case
    {
        uint32_t width, height;
        bool safe;
    } cases[] = {
        { 0, 0, true },
        { 1, 1, true },
        { 8192, 16383, true },
        { 8192, 16384, false },         // 2^27 pixels
        { 1u << 27, 1, false },
        { (1u << 27) - 1, 1, true },
        { 0xFFFFFFFC, 0, true },
        { 0xFFFFFFFD, 0, false },
        { 0, 0xFFFFFFFF, false },
        { 0x10000, 0x10001, false },    // overflows 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, IsImageSizeSafe(c.width, c.height)) << c.width << " x " << c.height;
}

// Under the sanitizers, VORNA_FUZZ_ROUNDS raises the count.
TEST_F(ImageConversionTest, MutatedFilesAlwaysLoad)
{
    TempFolder folder;
    WriteFileBytes(folder / "source.ppm", MakePNM(24, 16, false));
    int status = -1;
    CommandOutput("cjpeg -progressive " + Quote(folder / "source.ppm") + " > " + Quote(folder / "progressive.jpg") + " && cjpeg " +
                      Quote(folder / "source.ppm") + " > " + Quote(folder / "baseline.jpg"),
                  &status);
    ASSERT_EQ(0, status);
    // Progressive and baseline JPEG as well as interlaced and plain PNG, so that the mutations
    // reach different decoding paths.
    std::vector<Bytes> seeds = { ReadFileBytes(folder / "progressive.jpg"), ReadFileBytes(folder / "baseline.jpg"),
                                 ReadFileBytes(Fixture("basi3p04.png")), ReadFileBytes(Fixture("basn6a16.png")),
                                 ReadFileBytes(Fixture("basi0g01.png")) };
    // Unset means 400 rounds, 80 for each of the five seeds.
    const char* roundsText = getenv("VORNA_FUZZ_ROUNDS");
    const int rounds = roundsText ? atoi(roundsText) : 400;
    // The fixed seed makes a reported round number reproducible, and a higher round count repeats
    // the same first rounds before adding new ones.
    std::mt19937 random(42);
    testing::internal::CaptureStderr();
    for (int round = 0; round < rounds; round++)
    {
        Bytes bytes = seeds[size_t(round) % seeds.size()];
        const int edits = 1 + int(random() % 8);
        // Truncating at position 0 empties the file. The loop must stop then, because the position
        // below is taken modulo the size.
        for (int e = 0; e < edits && !bytes.empty(); e++)
        {
            const size_t at = random() % bytes.size();
            switch (random() % 4)
            {
            case 0: bytes[at] = uint8_t(random()); break;
            case 1: bytes[at] ^= uint8_t(1u << (random() % 8)); break;
            // Drops everything from the chosen position on, while the insertion below shifts all
            // later bytes by one.
            case 2: bytes.resize(at); break;
            default: bytes.insert(bytes.begin() + long(at), uint8_t(random())); break;
            }
        }
        ScopedObject<Texture2D> texture;
        // The two flags go through all four combinations every 6 rounds; with five seeds each file
        // meets each combination within 30 rounds. Success is not an error, since an edit may
        // leave the file decodable.
        const bool loaded = LoadImageIntoTexture(*texture, bytes.data(), bytes.size(), round % 3 == 0, round % 2 == 0);
        // A mutant that does not decode shows the 8x8 picture.
        if (!loaded && (texture->GetDataWidth() != 8 || texture->GetDataHeight() != 8))
        {
            // FAIL returns at once, so the capture is ended first; left open, it would clash with
            // the next test that starts one.
            testing::internal::GetCapturedStderr();
            FAIL() << "round " << round;
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(ImageConversionTest, TexturesEncodeOnlyFromReadableARGB32OrRGB24Pixels)
{
    struct Case
    {
        int format;
        bool dropPixels;
        // Null means that the encode succeeds; otherwise it is the exact text of the one expected
        // log entry.
        const char* message;
    };
    const Case cases[] = {
        { kTexFormatARGB32, false, nullptr },
        { kTexFormatRGB24, false, nullptr },
        { kTexFormatRGBA32, false, "Unsupported image format - the texture needs to be ARGB32 or RGB24" },
        { kTexFormatAlpha8, false, "Unsupported image format - the texture needs to be ARGB32 or RGB24" },
        { kTexFormatARGB32, true, "Unable to retrieve image reference" },
    };
    for (const Case& c : cases)
    {
        m_Log.Entries().clear();
        ScopedObject<Texture2D> texture;
        if (c.dropPixels)
        {
            // A non-readable load keeps no pixels after the upload.
            PNGSpec spec;
            spec.rows = { { 9 } };
            const Bytes file = MakePNG(spec);
            ASSERT_TRUE(LoadImageIntoTexture(*texture, file.data(), file.size(), false, true));
            // Drops whatever the load logged, so that only entries from the encode are counted.
            m_Log.Entries().clear();
        }
        else
            ASSERT_TRUE(texture->InitTexture(3, 2, c.format, 0, 1));
        // Starts with bytes in it, so the emptiness check after a failure proves that the encoder
        // cleared them.
        Bytes png{ 1, 2, 3 };
        EXPECT_EQ(c.message == nullptr, EncodeTextureToPNG(*texture, png)) << c.format;
        if (c.message == nullptr)
        {
            // Fatal on purpose: the signature check below reads 8 bytes. png_sig_cmp returns 0 on
            // a match.
            ASSERT_GT(png.size(), 8u);
            EXPECT_EQ(0, png_sig_cmp(png.data(), 0, 8));
            EXPECT_TRUE(m_Log.Entries().empty());
            continue;
        }
        EXPECT_TRUE(png.empty());
        ASSERT_EQ(1u, m_Log.Entries().size()) << c.format;
        EXPECT_EQ(c.message, m_Log.Entries()[0].message);
        EXPECT_EQ("Runtime/Graphics/ImageConversion/ImageConversion.cpp", m_Log.Entries()[0].file);
    }
}

TEST_F(ImageConversionTest, AnEncodedTextureDecodesToTheSamePixels)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(3, 2, kTexFormatARGB32, 0, 1));
    uint8_t* pixels = texture->GetRawImageData();
    // Gives 5, 15 and so on up to 235, 24 different values without wrapping, so a swapped channel,
    // pixel or row would show. Alpha varies as well, and colours must survive where it is low.
    for (int i = 0; i < 3 * 2 * 4; i++)
        pixels[i] = uint8_t(i * 10 + 5);
    // Copied before encoding, so the comparison would also notice an encoder that changed the
    // texture's own pixels.
    const Bytes before(pixels, pixels + 3 * 2 * 4);
    Bytes png;
    ASSERT_TRUE(EncodeTextureToPNG(*texture, png));
    ScopedObject<Texture2D> decoded;
    ASSERT_TRUE(DecodePNGIntoTexture(*decoded, png.data(), png.size()));
    EXPECT_EQ(kTexFormatARGB32, decoded->GetTextureFormat());
    EXPECT_EQ(before, TextureBytes(*decoded));
}
