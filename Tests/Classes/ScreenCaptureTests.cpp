/*
 * Checks PNG writing and screen capture by reading the files back with libpng and comparing
 * pixels. The main concern is row order: images and GL count rows from the bottom, while the file
 * starts at the top. Plain tests cover WritePNGFile with images made in memory, including what
 * failed writes leave in the folder. The ShellTest cases first run the shell so that a screen
 * surface exists, then draw on it directly and capture it.
 */
#include "Tests/Classes/ShellTestSupport.h"

#include "Classes/ScreenCapture.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <algorithm>
#include <dirent.h>
#include <png.h>
#include <random>

using shelltest::ShellTest;

namespace
{
// The file's pixels as RGBA, top row first; hasAlpha tells whether the file has an alpha channel.
bool ReadPNG(const std::string& path, std::vector<unsigned char>* rgba, int* width, int* height, bool* hasAlpha = nullptr)
{
    // The version has to be set before libpng's simplified reader is called. Reading then takes
    // two steps: the first fills in the size and format from the header, the second decodes the
    // pixels.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Must come before the format is replaced below, as until then it describes the file and
    // afterwards the wanted output.
    if (hasAlpha)
        *hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // The size macro uses the format just set, so a 3x5 image needs 3 * 5 * 4 = 60 bytes even when
    // the file is RGB.
    rgba->resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows, top row first.
    const bool read = png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) != 0;
    *width = int(image.width);
    *height = int(image.height);
    png_image_free(&image);
    return read;
}
}

TEST(ScreenCapture, PNGFilesReadBackAsWrittenTopRowFirst)
{
    TempFolder folder;
    std::mt19937 random(7);
    // The 1 and 3 pixel widths give RGB rows of 3 and 9 bytes, which are not multiples of four, so
    // mistakes about row padding would show.
    for (const int format : {kTexFormatRGBA32, kTexFormatRGB24})
        for (const auto& size : {std::pair<int, int>{1, 1}, {3, 5}, {64, 17}})
        {
            SCOPED_TRACE(format);
            Image image(size.first, size.second, format);
            const int channels = format == kTexFormatRGB24 ? 3 : 4;
            // Writes through GetRowPtr and only the bytes that hold pixels, so the test does not
            // depend on how far apart the rows lie in memory.
            for (int y = 0; y < size.second; ++y)
                for (int x = 0; x < size.first * channels; ++x)
                    image.GetRowPtr(y)[x] = static_cast<unsigned char>(random());
            const std::string path = folder / "image.png";
            ASSERT_TRUE(WritePNGFile(path, image));
            std::vector<unsigned char> back;
            int width = 0, height = 0;
            bool hasAlpha = false;
            ASSERT_TRUE(ReadPNG(path, &back, &width, &height, &hasAlpha));
            EXPECT_EQ(size.first, width);
            EXPECT_EQ(size.second, height);
            EXPECT_EQ(channels == 4, hasAlpha);
            // The file's first row is the image's last.
            std::vector<unsigned char> expected;
            // Walks the image from its last row down: with a height of 5, y = 4 gives the first
            // row of the file. RGB pixels are expected with alpha 255, which libpng fills in when
            // the file has none.
            for (int y = size.second - 1; y >= 0; --y)
                for (int x = 0; x < size.first; ++x)
                {
                    const unsigned char* p = image.GetRowPtr(y) + x * channels;
                    expected.insert(expected.end(), {p[0], p[1], p[2], static_cast<unsigned char>(channels == 4 ? p[3] : 255)});
                }
            EXPECT_EQ(expected, back);
            // The same path is written in each round, so this covers replacing an existing file
            // and shows that no helper file stays beside it.
            EXPECT_EQ(std::vector<std::string>{"image.png"}, FolderNames(folder.Path()));
        }
}

TEST(ScreenCapture, FailuresLeaveNoFileBehind)
{
    TempFolder folder;
    Image pixel(1, 1, kTexFormatRGB24);
    // The failing writes may print errors; they are caught and dropped to keep the test log
    // readable.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePNGFile(folder / "missing/image.png", pixel));
    EXPECT_FALSE(WritePNGFile(folder / "empty.png", ImageRef()));
    EXPECT_FALSE(WritePNGFile("", pixel));
    // A folder in the way of the final name.
    ASSERT_TRUE(CreateDirectory(folder / "taken.png"));
    // Makes taken.png a folder with content, and the listing below shows that this content
    // survives the failed write.
    ASSERT_TRUE(CreateDirectory(folder / "taken.png/inside"));
    EXPECT_FALSE(WritePNGFile(folder / "taken.png", pixel));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::vector<std::string>{"taken.png"}, FolderNames(folder.Path()));
    EXPECT_EQ(std::vector<std::string>{"inside"}, FolderNames(folder / "taken.png"));

    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // This test makes no window, so there is no screen surface to read and the call must report
    // failure.
    EXPECT_FALSE(ReadScreenSurfacePixels(&rgba, &width, &height));
}

TEST_F(ShellTest, TheCaptureIsTheScreenSurfaceTopRowFirst)
{
    StopAfterFrame(3);
    testing::internal::CaptureStdout();
    // The loop has ended when this returns, but the fixture holds the controller until TearDown,
    // so the test can go on drawing on the surface.
    ASSERT_EQ(0, RunApplication());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(engine.windowCreated);

    // The frames cleared the screen green; now the upper half (GL's higher rows) turns red.
    shelltest::BindScreenFramebuffer();
    gGL.glEnable(GL_SCISSOR_TEST);
    // The scissor box starts at y = 240 counted from the bottom and limits the next clear to rows
    // 240 to 479. In the file these become rows 0 to 239.
    gGL.glScissor(0, 240, 320, 240);
    gGL.glClearColor(1, 0, 0, 1);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
    gGL.glDisable(GL_SCISSOR_TEST);

    TempFolder folder;
    ASSERT_TRUE(CaptureScreenToPNG(folder / "frame.png"));
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(ReadPNG(folder / "frame.png", &rgba, &width, &height));
    ASSERT_EQ(320, width);
    ASSERT_EQ(480, height);
    const std::vector<unsigned char> red = {255, 0, 0, 255}, green = {0, 255, 0, 255};
    // Rows 239 and 240 lie on either side of the colour change, so a shift by one row fails as
    // well as a flipped picture.
    for (int y : {0, 239, 240, 479})
        for (int x : {0, 319})
        {
            // For x = 319, y = 239 this is (239 * 320 + 319) * 4 = 307196, the last red pixel.
            const size_t at = (size_t(y) * 320 + size_t(x)) * 4;
            EXPECT_EQ(y < 240 ? red : green, std::vector<unsigned char>(rgba.begin() + long(at), rgba.begin() + long(at) + 4))
                << x << "," << y;
        }
}

TEST_F(ShellTest, CapturesAreRGBWithoutTheScreensAlpha)
{
    StopAfterFrame(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, RunApplication());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(engine.windowCreated);

    shelltest::BindScreenFramebuffer();
    // Clears with alpha 0, so a capture that carried the screen's alpha along would come out
    // transparent.
    gGL.glClearColor(0, 0, 1, 0);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
    TempFolder folder;
    ASSERT_TRUE(CaptureScreenToPNG(folder / "frame.png"));
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // Starts as true so that the false checked below must come from the file.
    bool hasAlpha = true;
    ASSERT_TRUE(ReadPNG(folder / "frame.png", &rgba, &width, &height, &hasAlpha));
    EXPECT_FALSE(hasAlpha);
    const std::vector<unsigned char> expected = {0, 0, 255, 255};
    size_t matching = 0;
    for (size_t at = 0; at + 4 <= rgba.size(); at += 4)
        matching += std::equal(expected.begin(), expected.end(), rgba.begin() + long(at)) ? 1 : 0;
    // Counting matches and comparing with the full area also fails when the buffer holds too few
    // pixels.
    EXPECT_EQ(size_t(width) * size_t(height), matching);
}
