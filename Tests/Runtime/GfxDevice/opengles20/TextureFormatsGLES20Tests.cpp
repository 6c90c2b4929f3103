/*
 * Table-driven checks of two lookups: the GL internal format, format, type and fallback of a
 * texture format number, and the byte size of one compressed level.
 */
#include "Runtime/GfxDevice/opengles20/Private/TextureFormatsGLES20.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

TEST(TextureFormatsGLES20, GLFormOfEachFormat)
{
    struct Case { int format, internal, glFormat, type, fallback; };
    // Compressed formats keep -1 as format and type, as GL takes neither for them. Numbers with no
    // entry, negative or large ones included, give zeros and fallback 4.
    const Case cases[] = {
        {1, GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 4},
        {2, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 4},
        {3, GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 4},
        {4, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {5, -1, -1, -1, 4},
        {6, 0, 0, 0, 4},
        {7, GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 4},
        {8, -1, -1, -1, 3},
        {9, -1, -1, -1, 1},
        {10, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, -1, -1, 4},
        {11, 0x83F2, -1, -1, 4},
        {12, 0x83F3, -1, -1, 4},
        {30, GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, -1, -1, 4},
        {33, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, -1, -1, 4},
        {34, GL_ETC1_RGB8_OES, -1, -1, 4},
        {35, -1, -1, -1, 4},
        {37, GL_RGBA, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 4},
        {0, 0, 0, 0, 4}, {20, 0, 0, 0, 4}, {40, 0, 0, 0, 4}, {-3, 0, 0, 0, 4}, {1000, 0, 0, 0, 4},
    };
    for (const Case& c : cases)
    {
        const TextureFormatGLES20 form = GetTextureFormatGLES20(c.format);
        EXPECT_EQ(c.internal, form.internalFormat) << c.format;
        EXPECT_EQ(c.glFormat, form.format) << c.format;
        EXPECT_EQ(c.type, form.type) << c.format;
        EXPECT_EQ(c.fallback, form.fallback) << c.format;
    }
}

TEST(TextureFormatsGLES20, CompressedLevelSizes)
{
    struct Case { int format, width, height, size; };
    // Sizes count whole blocks: 5x5 in format 10 is 2x2 blocks of 8 bytes, so 32. Formats 30 to 33
    // have a floor of 32 bytes, which 2x2 in format 32 shows.
    const Case cases[] = {
        {10, 5, 5, 32}, {10, 1, 1, 8}, {34, 8, 4, 16}, {35, 4, 4, 8},
        {11, 5, 5, 64}, {12, 4, 4, 16}, {36, 1, 1, 16},
        {30, 4, 4, 32}, {31, 32, 16, 128}, {32, 2, 2, 32}, {33, 16, 16, 128},
    };
    for (const Case& c : cases)
    {
        // Starting at -5 makes a size that was left unwritten fail.
        int internal = 0, size = -5;
        GetCompressedImageSizeGLES20(c.format, c.width, c.height, internal, size);
        EXPECT_EQ(c.size, size) << c.format << " " << c.width << "x" << c.height;
        EXPECT_EQ(GetTextureFormatGLES20(c.format).internalFormat, internal);
    }
    // An uncompressed format leaves the size untouched but still sets the internal format.
    int internal = 0, size = 77;
    GetCompressedImageSizeGLES20(4, 16, 16, internal, size);
    EXPECT_EQ(77, size);
    EXPECT_EQ(GL_RGBA, internal);
}
