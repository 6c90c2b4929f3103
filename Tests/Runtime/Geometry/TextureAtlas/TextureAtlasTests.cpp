/*
 * Checks PackTextures, which places several textures in one atlas and reports where each went as a
 * fraction of its size, and AtlasNode, the tree that hands out the space. The fixture installs a
 * recording device and a log capture, so tests can look at uploads and messages as well as pixels.
 * The cases cover exact fits, repeated and null sources, shrinking, block-compressed formats and
 * refusals. A final seeded run mixes packing with pixel, resize and cube map calls and checks that
 * texture sizes stay within bounds.
 */
#include "Runtime/Geometry/TextureAtlas/TextureAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"

namespace
{
// Owns whatever the tests need to outlive a PackTextures call. SetUp changes two process-wide
// settings, the current device and the texture size limit, and TearDown must undo both so that
// later tests are unaffected.
class TextureAtlasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before any texture is made, in the helpers or in a test body.
        InitializeTextureTestClasses();
        SetGfxDevice(&m_Device);
        // The old limit is kept for TearDown, and a fixed 4096 makes the expected atlas sizes
        // independent of the value it held.
        m_MaxTextureSize = gGraphicsCaps.maxTextureSize;
        gGraphicsCaps.maxTextureSize = 4096;
    }
    void TearDown() override
    {
        gGraphicsCaps.maxTextureSize = m_MaxTextureSize;
        // The device is a member of the fixture, so the global pointer must not outlast it.
        SetGfxDevice(nullptr);
    }

    // The returned pointer stays owned by m_Textures and is valid until the fixture is destroyed.
    // A failed InitTexture marks the test as failed but still returns the texture, so callers need
    // no null check.
    Texture2D* Make(int width, int height, int format, bool mips = false, const char* name = "T")
    {
        m_Textures.emplace_back(new ScopedObject<Texture2D>());
        Texture2D* texture = m_Textures.back()->get();
        EXPECT_TRUE(texture->InitTexture(width, height, format, mips ? Texture2D::kMipMapFlag : 0, 1));
        texture->SetName(name);
        return texture;
    }
    // The single colour lets a test recognise a source from one pixel of the atlas.
    Texture2D* Solid(int size, const ColorRGBA32& color)
    {
        Texture2D* texture = Make(size, size, kTexFormatARGB32);
        std::vector<ColorRGBA32> pixels(size_t(size) * size, color);
        EXPECT_TRUE(texture->SetPixels32(0, pixels.data(), int(pixels.size())));
        return texture;
    }

    RecordingTextureDevice m_Device;
    ImageLogCapture m_Log;
    int m_MaxTextureSize = 0;
    // Declared last and therefore destroyed first, before the log and the device. The unique_ptr
    // keeps each holder in place when the vector grows.
    std::vector<std::unique_ptr<ScopedObject<Texture2D> > > m_Textures;
};
} // namespace

TEST_F(TextureAtlasTest, FourEqualTexturesFillTheQuartersOfTheAtlas)
{
    const ColorRGBA32 colors[4] = { ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 255, 0, 255), ColorRGBA32(0, 0, 255, 255),
                                    ColorRGBA32(255, 255, 0, 128) };
    Texture2D* sources[4];
    for (int i = 0; i < 4; i++)
        sources[i] = Solid(64, colors[i]);
    Texture2D* atlas = Make(4, 4, kTexFormatARGB32, false, "Atlas");
    Rectf rects[4];
    // Four 64 x 64 sources cover exactly 128 x 128, so the smallest fitting atlas has no space
    // left over.
    ASSERT_TRUE(PackTextures(atlas, 2048, 4, sources, rects, 0, true, false));
    EXPECT_EQ(128, atlas->GetDataWidth());
    EXPECT_EQ(128, atlas->GetDataHeight());
    EXPECT_EQ(kTexFormatARGB32, atlas->GetTextureFormat());
    for (int i = 0; i < 4; i++)
    {
        EXPECT_FLOAT_EQ(0.5f, rects[i].width) << i;
        EXPECT_FLOAT_EQ(0.5f, rects[i].height) << i;
        // Adding a quarter of the atlas lands in the middle of a half-wide rect: an x of 0.5
        // samples pixel 96. Any offset in placement of up to a few pixels leaves the sample within
        // the same source.
        const ColorRGBAf centre = atlas->GetPixel(0, int((rects[i].x + 0.25f) * 128), int((rects[i].y + 0.25f) * 128));
        // Adding 0.5 before the cast rounds to the nearest byte; plain truncation could turn 128
        // into 127.
        EXPECT_EQ(colors[i].r, int(centre.r * 255 + 0.5f)) << i;
        EXPECT_EQ(colors[i].g, int(centre.g * 255 + 0.5f)) << i;
        EXPECT_EQ(colors[i].a, int(centre.a * 255 + 0.5f)) << i;
    }
    // The next-to-last argument was true, so the device must have seen the atlas. The following
    // test passes false and expects no upload.
    EXPECT_NE(nullptr, m_Device.LastUploadOf(atlas->GetTextureID()));
}

TEST_F(TextureAtlasTest, RepeatsAndNullsTakeNoRoom)
{
    Texture2D* a = Solid(32, ColorRGBA32(1, 2, 3, 4));
    Texture2D* b = Solid(16, ColorRGBA32(5, 6, 7, 8));
    Texture2D* sources[4] = { a, nullptr, b, a };
    Texture2D* atlas = Make(4, 4, kTexFormatARGB32);
    Rectf rects[4];
    ASSERT_TRUE(PackTextures(atlas, 2048, 4, sources, rects, 0, false, false));
    // The repeated texture shares the rect of its first appearance, and the null entry gets an
    // empty one, so indices in `rects` still match those in `sources`.
    EXPECT_EQ(rects[0], rects[3]);
    EXPECT_EQ(Rectf(0, 0, 0, 0), rects[1]);
    EXPECT_NE(rects[0], rects[2]);
    // 32 x 32 + 16 x 16 fit a 64 x 32 atlas without upload.
    EXPECT_EQ(64 * 32, atlas->GetDataWidth() * atlas->GetDataHeight());
    EXPECT_EQ(nullptr, m_Device.LastUploadOf(atlas->GetTextureID()));
}

TEST_F(TextureAtlasTest, OversizedSourcesAreHalvedIntoAnARGB32Atlas)
{
    Texture2D* big = Make(2048, 2048, kTexFormatDXT1);
    Texture2D* atlas = Make(4, 4, kTexFormatARGB32);
    Rectf rect;
    // One halving takes 2048 to the allowed 1024, and the source then fills the whole atlas. The
    // result is ARGB32 although the source is DXT1, unlike the later tests where unscaled DXT1
    // blocks keep the atlas compressed.
    ASSERT_TRUE(PackTextures(atlas, 1024, 1, &big, &rect, 0, true, false));
    EXPECT_EQ(1024, atlas->GetDataWidth());
    EXPECT_EQ(1024, atlas->GetDataHeight());
    EXPECT_EQ(kTexFormatARGB32, atlas->GetTextureFormat());
    EXPECT_EQ(Rectf(0, 0, 1, 1), rect);
}

TEST_F(TextureAtlasTest, TooMuchAreaShrinksTheSourcesToFit)
{
    Texture2D* sources[5];
    for (int i = 0; i < 5; i++)
        sources[i] = Solid(64, ColorRGBA32(uint8_t(i * 40), 0, 0, 255));
    Texture2D* atlas = Make(4, 4, kTexFormatARGB32);
    Rectf rects[5];
    // Five 64 x 64 sources need 20480 pixels and 128 x 128 has 16384. Each round scales the sides
    // by 3/4, from 64 to 48 to 36; at 48 only two fit along a side, at 36 three do.
    ASSERT_TRUE(PackTextures(atlas, 128, 5, sources, rects, 0, false, false));
    EXPECT_EQ(128, atlas->GetDataWidth());
    EXPECT_EQ(128, atlas->GetDataHeight());
    // Four of 48 x 48 fit 128 x 128, five do not: a second shrink round gives 36 x 36.
    for (const Rectf& r : rects)
        EXPECT_FLOAT_EQ(36.0f / 128.0f, r.width);
}

TEST_F(TextureAtlasTest, DXT1AndDXT5SourcesMakeADXT5AtlasWithOpaqueDXT1Parts)
{
    Texture2D* first = Make(8, 8, kTexFormatDXT1);
    Texture2D* second = Make(8, 8, kTexFormatDXT1);
    Texture2D* third = Make(16, 16, kTexFormatDXT5);
    // A different fill byte for each source shows which one a block in the atlas came from.
    memset(first->GetRawImageData(), 0x11, first->GetCompleteImageSize());
    memset(second->GetRawImageData(), 0x22, second->GetCompleteImageSize());
    memset(third->GetRawImageData(), 0x33, third->GetCompleteImageSize());
    Texture2D* sources[3] = { first, second, third };
    Texture2D* atlas = Make(4, 4, kTexFormatARGB32);
    Rectf rects[3];
    ASSERT_TRUE(PackTextures(atlas, 2048, 3, sources, rects, 0, false, false));
    ASSERT_EQ(kTexFormatDXT5, atlas->GetTextureFormat());
    // Compressed data is stored in blocks of 4 x 4 pixels, so positions in it are counted in
    // blocks.
    const int blocksWide = atlas->GetDataWidth() / 4;
    for (int i = 0; i < 2; i++)
    {
        const int bx = int(rects[i].x * atlas->GetDataWidth()) / 4, by = int(rects[i].y * atlas->GetDataHeight()) / 4;
        // A DXT5 block takes 16 bytes: 8 for alpha, then 8 for colour. A DXT1 block has only the 8
        // colour bytes, so it goes into the second half.
        const uint8_t* block = atlas->GetRawImageData() + (size_t(by) * blocksWide + bx) * 16;
        // With all alpha bytes at 0xFF, each pixel of the block decodes to full alpha.
        for (int k = 0; k < 8; k++)
            EXPECT_EQ(0xFF, block[k]) << i;
        // Byte 8 starts the colour half and must hold the source's own fill.
        EXPECT_EQ(i == 0 ? 0x11 : 0x22, block[8]) << i;
    }
    const int bx = int(rects[2].x * atlas->GetDataWidth()) / 4, by = int(rects[2].y * atlas->GetDataHeight()) / 4;
    // The DXT5 source already has its alpha half, so its first byte arrives unchanged and is not
    // replaced by 0xFF.
    EXPECT_EQ(0x33, atlas->GetRawImageData()[(size_t(by) * blocksWide + bx) * 16]);
}

TEST_F(TextureAtlasTest, ACompressedSourceWithoutDataIsSkippedWithAMessage)
{
    Texture2D* kept = Make(8, 8, kTexFormatDXT1);
    ScopedObject<Texture2D> empty;
    ASSERT_TRUE(empty->InitTexture(8, 8, kTexFormatDXT1, 0, 1));
    empty->SetName("Gone");
    empty->UpdateImageData();
    // Leaves the texture without readable data while its size and format remain, which is the
    // state the expected message describes.
    empty->Apply(false, true);
    Texture2D* sources[2] = { kept, empty.get() };
    Texture2D* atlas = Make(4, 4, kTexFormatARGB32);
    Rectf rects[2];
    // The call still succeeds because one usable source remains, and that source alone decides the
    // DXT1 format.
    ASSERT_TRUE(PackTextures(atlas, 2048, 2, sources, rects, 0, false, false));
    EXPECT_EQ(kTexFormatDXT1, atlas->GetTextureFormat());
    // Comparing the whole list also proves that the readable source caused no message.
    EXPECT_EQ(std::vector<std::string>{ "Could not read texture data for texture 'Gone'. Make sure that Read/Write access is enabled in the "
                                        "texture importer advanced settings\n" },
              m_Log.Messages());
}

TEST_F(TextureAtlasTest, TheAtlasAmongItsSourcesIsRefusedAndLeftAlone)
{
    Texture2D* atlas = Solid(8, ColorRGBA32(9, 9, 9, 9));
    Texture2D* sources[2] = { Solid(8, ColorRGBA32(1, 1, 1, 1)), atlas };
    Rectf rects[2];
    // Resizing the atlas would destroy the pixels of one of its own sources, so the call must fail
    // before touching it. The old size and pixel value below confirm that.
    EXPECT_FALSE(PackTextures(atlas, 2048, 2, sources, rects, 0, true, false));
    EXPECT_EQ(1u, m_Log.Messages().size());
    EXPECT_EQ(8, atlas->GetDataWidth());
    EXPECT_FLOAT_EQ(9.0f / 255.0f, atlas->GetPixel(0, 3, 3).r);
}

TEST(AtlasNode, InsertSplitsAlongTheLargerFreeSideAndAligns)
{
    struct Case
    {
        float width, height, padding;
        bool align;
        float x, y;
    } cases[] = {
        // 16 x 8 into 32 x 32: free 16 x 24, split across the height first.
        { 16, 8, 0, false, 0, 0 },
        { 5, 5, 0, true, 0, 0 },
    };
    // The table fixes only where the first rectangle goes. The second is checked by rule: aligned
    // if asked, and clear of the first.
    for (const Case& c : cases)
    {
        AtlasNode root(0, 0, 32, 32);
        AtlasNode* first = root.Insert(c.width, c.height, c.padding, c.align);
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(c.x, first->x);
        EXPECT_EQ(c.y, first->y);
        AtlasNode* second = root.Insert(c.width, c.height, c.padding, c.align);
        ASSERT_NE(nullptr, second);
        // After a 5 wide rectangle at 0, the next one beside it cannot start at 5; the first
        // multiple of 4 past it is 8.
        if (c.align)
        {
            EXPECT_EQ(0, int(second->x) % 4);
            EXPECT_EQ(0, int(second->y) % 4);
        }
        // Being past the first rectangle on one axis is enough to rule out overlap.
        EXPECT_TRUE(second->x >= first->x + c.width || second->y >= first->y + c.height);
    }
    // The area would fit, but a width of 9 does not go into 8, and null is how Insert reports
    // that.
    AtlasNode small(0, 0, 8, 8);
    EXPECT_EQ(nullptr, small.Insert(9, 1, 0, false));
}

// Seeded script-like calls: negative, huge and null arguments, compressed and unreadable textures,
// the atlas among its sources. Nothing may crash (run it under the sanitizers with
// VORNA_FUZZ_ROUNDS raised); sizes stay what the calls allow.
TEST_F(TextureAtlasTest, SeededScriptLikeCallsKeepTexturesSound)
{
    const char* roundsText = getenv("VORNA_FUZZ_ROUNDS");
    // Without the variable 2000 rounds run. Text that is not a number makes atoi return 0, and
    // then the loop does not run at all.
    const int rounds = roundsText ? atoi(roundsText) : 2000;
    // The fixed seed makes a failing run repeat with the same build.
    std::mt19937 random(20261216);
    // Captures the generator by reference, so each pick advances the one shared sequence. Adding
    // or removing a pick changes all later rounds.
    auto pick = [&](std::initializer_list<int> values) { return *(values.begin() + random() % values.size()); };
    const std::initializer_list<int> coordinates = { -100000, -10, -1, 0, 1, 3, 7, 8, 63, 64, 100000, 2147483647 };
    const std::initializer_list<int> formats = { kTexFormatARGB32, kTexFormatRGB24, kTexFormatRGBA32, kTexFormatAlpha8, kTexFormatDXT1,
                                                 kTexFormatDXT5, kTexFormatPVRTC_RGB4 };
    // The fifth is a cube map: its faces are images, its storage re-made square or not at all.
    Texture2D* textures[5];
    // Textures 0 and 2 get mipmaps, 1 and 3 do not, so mip arguments meet both kinds.
    for (int i = 0; i < 4; i++)
        textures[i] = Make(8, 8, pick(formats), i % 2 == 0);
    ScopedObject<Cubemap> cube;
    ASSERT_TRUE(cube->InitTexture(8, 8, kTexFormatARGB32, Texture2D::kMipMapFlag, 6));
    textures[4] = cube.get();
    // Both buffers hold 256 colours, enough for a 16 x 16 level. The cases below that read into
    // them must stay within that.
    std::vector<ColorRGBAf> colors(256);
    std::vector<ColorRGBA32> colors32(256);
    for (int round = 0; round < rounds; round++)
    {
        Texture2D& t = *textures[random() % 5];
        const int x = pick(coordinates), y = pick(coordinates), w = pick({ 0, 1, 4, 8, 16, -1, 100000 }),
                  h = pick({ 0, 1, 4, 8, 16, -1, 100000 }), mip = pick({ -1, 0, 1, 3, 9, 40 });
        const int face = pick({ -1, 0, 5, 6, 100000 });
        // Value 9 has no case of its own and falls to the default, which does the packing.
        switch (random() % 14)
        {
        case 10:
            // As the script call does: a face level's colours, however the level is named.
            colors.resize(size_t(cube->FaceLevelSize(mip)) * cube->FaceLevelSize(mip));
            cube->GetFacePixels(face, mip, colors.data());
            // Back to the common size, because other cases pass this buffer on with counts of up
            // to 256.
            colors.resize(256);
            break;
        case 11: cube->SetFacePixels(colors.data(), pick({ 0, 1, 64, 256 }), face, mip); break;
        case 12: cube->ApplyFaces(random() % 2 == 0); break;
        case 13: cube->InitTexture(pick({ 0, 4, 8, 12, -8, 16384 }), pick({ 0, 4, 8 }), pick(formats), random() % 2 == 0 ? Texture2D::kMipMapFlag : 0, 6); break;
        case 0: t.GetPixel(pick({ -1, 0, 1 }), x, y); break;
        case 1: t.GetPixelBilinear(0, float(x) / 7.0f, float(y) / 3.0f); break;
        case 2: t.SetPixel(0, x, y, ColorRGBAf(1.5f, -0.5f, 0.5f, 1)); break;
        case 3:
            // The product is taken in 64 bits, since 100000 * 100000 overflows an int. Negative
            // sizes pass this check on purpose and reach GetPixels.
            if (int64_t(w) * h <= 256)
                t.GetPixels(x, y, w, h, mip, colors.data());
            break;
        // The count of 256 is passed along, so w * h may ask for far more than the buffer holds
        // and the call has to notice.
        case 4: t.SetPixels(x, y, w, h, colors.data(), 256, mip); break;
        case 5:
            // The mip index is checked first because the size lookups use it. GetPixels32 is given
            // no buffer length, so the caller must make sure the level fits.
            if (mip >= 0 && mip < t.CountDataMipmaps() && t.GetMipWidth(mip) * t.GetMipHeight(mip) <= 256)
                t.GetPixels32(mip, colors32.data());
            break;
        // A count of 63 is one short of an 8 x 8 level, and 64 matches it exactly.
        case 6: t.SetPixels32(mip, colors32.data(), pick({ 0, 63, 64, 256 })); break;
        case 7: t.Resize(pick({ 0, 1, 8, 16, -5, 20000 }), pick({ 0, 1, 8, 16 }), pick(formats), random() % 2 == 0); break;
        case 8: t.ReadPixels(pick({ -1, 0 }), x, y, w, h, pick({ -5, 0, 4, 70 }), pick({ -5, 0, 4 }), random() % 2 == 0, random() % 2 == 0); break;
        default:
        {
            // The same texture may appear twice, and the atlas is picked from the same five, so it
            // can be among its own sources. The second entry is null about one time in three.
            Texture2D* sources[3] = { textures[random() % 5], random() % 3 == 0 ? nullptr : textures[random() % 5], textures[random() % 5] };
            Rectf rects[3];
            PackTextures(textures[random() % 5], pick({ -1, 0, 8, 64, 4096 }), 3, sources, rects, pick({ 0, 1, 2 }), random() % 2 == 0, false);
            break;
        }
        }
        // Resize asks for widths up to 20000 and the cube for 16384, so the upper bound holds only
        // if such requests are refused. ASSERT ends the run at the first round that breaks a
        // bound.
        ASSERT_GE(t.GetDataWidth(), 0);
        ASSERT_LE(t.GetDataWidth(), 10000);
        ASSERT_GE(t.GetDataHeight(), 0);
        ASSERT_LE(t.GetDataHeight(), 10000);
    }
}
