/*
 * Checks the base class of video textures against a recording device, so no GL is involved.
 * InitVideoMemory allocates the frame buffer and uploads a black texture, UpdateAll calls
 * UpdateVideoFrame on the playing textures, and that writes the frame and passes it on with
 * UploadFrame. TestVideoTexture stands in for a real source and fills each frame with its fetch
 * count. The device is a global, so each test installs it before it creates a texture and destroys
 * its textures before the device goes out of scope.
 */
#include <gtest/gtest.h>

#include <string.h>
#include <vector>

#include "Runtime/Graphics/BaseVideoTexture.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"

namespace
{
// Keeps a copy of the pixels of every partial upload, because the texture goes on writing to its
// frame buffer and may free it later.
class FrameRecordingDevice : public RecordingTextureDevice
{
public:
    struct SubUpload
    {
        unsigned int texture;
        std::vector<uint32_t> pixels;
        int x, y, width, height, format;
    };
    void UploadTextureSubData2D(TextureID texture, const uint8_t* data, int mip, int x, int y, int width, int height, int format) override
    {
        EXPECT_EQ(0, mip);
        // Reads width * height words in one run, so the rows must be tightly packed and each pixel
        // must take 4 bytes.
        const uint32_t* words = reinterpret_cast<const uint32_t*>(data);
        subUploads.push_back(SubUpload{ texture.m_ID, std::vector<uint32_t>(words, words + (size_t)width * height), x, y, width, height,
                                        format });
    }
    std::vector<SubUpload> subUploads;
};

// Installs the device for the lifetime of a test. The destructor sets the global back to null, not
// to an earlier device, so these scopes must not be nested.
class ScopedFrameDevice
{
public:
    ScopedFrameDevice() { SetGfxDevice(&device); }
    ~ScopedFrameDevice() { SetGfxDevice(nullptr); }
    FrameRecordingDevice device;
};

// A video source that writes a frame numbered by its fetch count on every update.
class TestVideoTexture : public BaseVideoTexture
{
    REGISTER_DERIVED_CLASS_WITH_ID(TestVideoTexture, BaseVideoTexture, 200)

public:
    TestVideoTexture(MemLabelId label, ObjectCreationMode mode) : BaseVideoTexture(label, mode) {}

    void UpdateVideoFrame() override
    {
        // Counted before the null check, so a fetch is seen even when the texture has no video
        // memory.
        ++fetches;
        if (m_FrameBuffer == nullptr)
            return;
        // Rows lie m_BufferWidth words apart, which can be one more than the video width. The loop
        // fills just the picture and leaves the border to UploadFrame.
        for (int y = 0; y < m_VideoHeight; ++y)
            for (int x = 0; x < m_VideoWidth; ++x)
                m_FrameBuffer[(size_t)y * m_BufferWidth + x] = (uint32_t)fetches;
        UploadFrame();
    }
    void Stop() override
    {
        BaseVideoTexture::Stop();
        ++stops;
    }

    int fetches = 0;
    int stops = 0;
};

} // namespace

// Declared outside the unnamed namespace to match the definition, which comes from IMPLEMENT_CLASS
// at global scope. Inside the namespace it would name a different function.
int RegisterClass_TestVideoTexture();

namespace
{
void RegisterVideoTestClasses()
{
    RegisterTextureTestClasses();
    RegisterClass_TestVideoTexture();
}

// The class registry has to be filled before an object can be created by its class ID. The caller
// owns the result and ends it with DestroySingleObject.
TestVideoTexture* NewVideoTexture()
{
    InitializeTestClassRegistry(&RegisterVideoTestClasses);
    return static_cast<TestVideoTexture*>(Object::CreateObjectByClassID(TestVideoTexture::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
}

// ARGB32 word of the bytes (a, r, g, b).
uint32_t ARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    // Alpha sits in the low byte, so on a little-endian machine it comes first in memory. Opaque
    // black is therefore the word 255.
    return (uint32_t)a | (uint32_t)r << 8 | (uint32_t)g << 16 | (uint32_t)b << 24;
}
} // namespace

IMPLEMENT_CLASS(TestVideoTexture)

TEST(BaseVideoTexture, SizesTheDeviceTextureBufferAndUVScaleFromTheVideo)
{
    ScopedFrameDevice scoped;
    TestVideoTexture* texture = NewVideoTexture();
    texture->InitVideoMemory(640, 480);

    // The texture rounds up to powers of two, 640x480 to 1024x512. Where the video is smaller than
    // the texture, the buffer gets one extra column or row, hence 641x481. The UV scale is the
    // used share: 640 / 1024 = 0.625 and 480 / 512 = 0.9375.
    EXPECT_EQ(1024, texture->GetGLWidth());
    EXPECT_EQ(512, texture->GetGLHeight());
    EXPECT_EQ(641, texture->GetBufferWidth());
    EXPECT_EQ(481, texture->GetBufferHeight());
    EXPECT_FLOAT_EQ(0.625f, texture->GetUVScaleX());
    EXPECT_FLOAT_EQ(0.9375f, texture->GetUVScaleY());
    EXPECT_EQ(1024 * 512 * 4, texture->GetRuntimeMemorySize());
    EXPECT_TRUE(texture->DidUpdateThisFrame());

    const RecordingTextureDevice::Upload* upload = scoped.device.LastUploadOf(texture->GetTextureID());
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(1024, upload->width);
    EXPECT_EQ(512, upload->height);
    EXPECT_EQ(kTexFormatARGB32, upload->format);
    EXPECT_EQ(1, upload->mipCount);
    EXPECT_EQ(1u, upload->flags & 1u);
    ASSERT_EQ((size_t)1024 * 512 * 4, upload->data.size());
    // The very last texel lies far outside the picture and must still be opaque black.
    EXPECT_EQ((std::vector<int>{ 255, 0, 0, 0 }), PixelAt(upload->data, 1024, 1023, 511));
    const RecordingTextureDevice::Params* params = scoped.device.LastParamsOf(texture->GetTextureID());
    ASSERT_NE(nullptr, params);
    EXPECT_EQ(kTexFilterBilinear, params->filter);
    EXPECT_EQ(kTexWrapClamp, params->wrap);
    EXPECT_EQ(1, params->aniso);
    EXPECT_FALSE(params->hasMipMap);
    // Opaque black everywhere, the border included, until a frame arrives.
    EXPECT_EQ(255u, texture->GetFrameBuffer()[640]);
    // The final word of the buffer, where the border row and border column meet.
    EXPECT_EQ(255u, texture->GetFrameBuffer()[(size_t)480 * 641 + 640]);

    // A new size replaces the buffer (the sanitizer build sees a leak of the old one).
    texture->InitVideoMemory(512, 512);
    // 512 is already a power of two, so no border is added and the picture fills the whole
    // texture.
    EXPECT_EQ(512, texture->GetBufferWidth());
    EXPECT_EQ(512, texture->GetBufferHeight());
    EXPECT_EQ(512, texture->GetGLWidth());
    EXPECT_FLOAT_EQ(1.0f, texture->GetUVScaleX());
    EXPECT_FLOAT_EQ(1.0f, texture->GetUVScaleY());

    // Small sizes build their initial texture on the stack: 16x8 words.
    texture->InitVideoMemory(9, 5);
    // The record has to be looked up again, as the earlier pointer belongs to the first upload.
    upload = scoped.device.LastUploadOf(texture->GetTextureID());
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(16, upload->width);
    EXPECT_EQ(8, upload->height);
    EXPECT_EQ((std::vector<int>{ 255, 0, 0, 0 }), PixelAt(upload->data, 16, 15, 7));

    // The ID is copied first, because the object is gone when the deletion is checked.
    const unsigned int id = texture->GetTextureID().m_ID;
    DestroySingleObject(texture);
    EXPECT_NE(scoped.device.deleted.end(), std::find(scoped.device.deleted.begin(), scoped.device.deleted.end(), id));
}

TEST(BaseVideoTexture, UploadRepeatsTheLastRowAndColumnIntoTheBorder)
{
    ScopedFrameDevice scoped;
    TestVideoTexture* texture = NewVideoTexture();
    // Without video memory there is nothing to send, and the call returns without reaching the
    // device.
    texture->UploadFrame();
    EXPECT_TRUE(scoped.device.subUploads.empty());

    texture->InitVideoMemory(5, 3);
    uint32_t* frame = texture->GetFrameBuffer();
    const int stride = texture->GetBufferWidth();
    ASSERT_EQ(6, stride);
    ASSERT_EQ(4, texture->GetBufferHeight());
    // Each word encodes its place, so row 2, column 4 holds 24. The border is left unwritten for
    // UploadFrame to fill.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            frame[y * stride + x] = (uint32_t)(y * 10 + x);
    // InitVideoMemory has already set the flag, so it is cleared to show that the upload sets it
    // too.
    texture->SetUpdatedThisFrame(false);
    texture->UploadFrame();
    EXPECT_TRUE(texture->DidUpdateThisFrame());

    ASSERT_EQ(1u, scoped.device.subUploads.size());
    const FrameRecordingDevice::SubUpload& sub = scoped.device.subUploads[0];
    EXPECT_EQ(texture->GetTextureID().m_ID, sub.texture);
    EXPECT_EQ(0, sub.x);
    EXPECT_EQ(0, sub.y);
    EXPECT_EQ(6, sub.width);
    EXPECT_EQ(4, sub.height);
    EXPECT_EQ(kTexFormatARGB32, sub.format);
    // Repeating the last column keeps bilinear filtering at the picture's edge from blending in
    // stale border texels.
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(sub.pixels[y * 6 + 4], sub.pixels[y * 6 + 5]) << "row " << y;
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(sub.pixels[2 * 6 + x], sub.pixels[3 * 6 + x]) << "column " << x;
    // The corner must hold the last picture pixel, row 2, column 4. That takes a row copy which
    // includes the already repeated column.
    EXPECT_EQ(24u, sub.pixels[3 * 6 + 5]);
    DestroySingleObject(texture);
}

TEST(BaseVideoTexture, OversizedVideoLogsTheOverflowAndAllocatesNothing)
{
    ScopedFrameDevice scoped;
    TestVideoTexture* texture = NewVideoTexture();
    // These sizes exceed 32 bits once multiplied out. For example 2 * 0x40000001 * 4 bytes would
    // wrap to 8, and a tiny buffer would then be overrun by the frame.
    const struct
    {
        int width, height;
    } cases[] = { { 40000, 40000 }, { 0x7fffffff, 2 }, { 2, 0x40000001 } };
    for (const auto& c : cases)
    {
        // A fresh capture for each case makes the count of one entry apply to that case alone.
        ImageLogCapture log;
        texture->InitVideoMemory(c.width, c.height);
        ASSERT_EQ(1u, log.Entries().size()) << c.width << "x" << c.height;
        EXPECT_EQ("integer overflow in multiplication", log.Entries()[0].message);
        EXPECT_EQ("Runtime/Graphics/BaseVideoTexture.cpp", log.Entries()[0].file);
        EXPECT_EQ(nullptr, texture->GetFrameBuffer());
    }
    {
        ImageLogCapture log;
        // A negative size is reported once as well and also leaves no buffer.
        texture->InitVideoMemory(-4, 8);
        EXPECT_EQ(1u, log.Entries().size());
        EXPECT_EQ(nullptr, texture->GetFrameBuffer());
    }
    // A refused size must not leave a texture on the device either.
    EXPECT_EQ(nullptr, scoped.device.LastUploadOf(texture->GetTextureID()));
    DestroySingleObject(texture);
}

TEST(BaseVideoTexture, UpdateAllFetchesOnlyPlayingTexturesAndClearsTheFlag)
{
    ScopedFrameDevice scoped;
    TestVideoTexture* playing = NewVideoTexture();
    TestVideoTexture* paused = NewVideoTexture();
    playing->InitVideoMemory(4, 4);
    paused->InitVideoMemory(4, 4);
    playing->Play();
    paused->Play();
    BaseVideoTexture::UpdateAll();
    EXPECT_EQ(1, playing->fetches);
    EXPECT_EQ(1, paused->fetches);

    paused->Pause();
    BaseVideoTexture::UpdateAll();
    EXPECT_EQ(2, playing->fetches);
    EXPECT_EQ(1, paused->fetches);
    EXPECT_TRUE(playing->DidUpdateThisFrame());
    // A paused texture keeps its last frame and reports no update.
    EXPECT_FALSE(paused->DidUpdateThisFrame());
    // The word is still 1, the number of the only fetch made before the pause.
    EXPECT_EQ(1u, paused->GetFrameBuffer()[0]);

    BaseVideoTexture::PauseAll();
    EXPECT_FALSE(playing->IsPlaying());
    BaseVideoTexture::UpdateAll();
    EXPECT_EQ(2, playing->fetches);
    // UpdateAll clears the flag even when no texture is playing, so a stale update is not
    // reported.
    EXPECT_FALSE(playing->DidUpdateThisFrame());

    playing->Play();
    BaseVideoTexture::StopAll();
    // StopAll reaches the paused texture as well as the other one, and it goes through the virtual
    // Stop, which does the counting.
    EXPECT_EQ(1, playing->stops);
    EXPECT_EQ(1, paused->stops);
    EXPECT_FALSE(playing->IsPlaying());

    // A destroyed texture leaves the list.
    DestroySingleObject(paused);
    playing->Play();
    // Had the destroyed texture stayed in the list, this call would go through a dangling pointer.
    // The last call in the test checks the same after both are gone.
    BaseVideoTexture::UpdateAll();
    EXPECT_EQ(3, playing->fetches);
    DestroySingleObject(playing);
    BaseVideoTexture::UpdateAll();
}

TEST(BaseVideoTexture, YUVAndClampTablesFollowStudioRangeBT601)
{
    ScopedFrameDevice scoped;
    TestVideoTexture* texture = NewVideoTexture();
    const VideoYUVTables* tables = GetVideoYUVTables();
    ASSERT_NE(nullptr, tables);
    // Luma 0 lies below the studio black of 16: 1.164 * (0 - 16) is about -18.6, stored as -19.
    // Red at V = 0 is 1.596 * (0 - 128), about -204.
    EXPECT_EQ(-19, tables->luma[0]);
    EXPECT_EQ(254, tables->luma[235]);
    EXPECT_EQ(-204, tables->redFromV[0]);
    EXPECT_EQ(-203, tables->redFromV[1]);
    // The green entries carry the sign of V - 128 and U - 128, so a conversion has to subtract
    // them.
    EXPECT_EQ(-104, tables->greenFromV[0]);
    EXPECT_EQ(50, tables->greenFromU[255]);
    EXPECT_EQ(256, tables->blueFromU[255]);
    // Sums of table entries leave the byte range, such as luma[0] + redFromV[0] = -223. Clamp is
    // therefore checked with negative indices and with ones well above 255.
    EXPECT_EQ(0, tables->Clamp(-1));
    EXPECT_EQ(0, tables->Clamp(-384));
    EXPECT_EQ(128, tables->Clamp(128));
    EXPECT_EQ(255, tables->Clamp(300));
    EXPECT_EQ(255, tables->Clamp(639));
    DestroySingleObject(texture);
}

TEST(BaseVideoTexture, PixelReadsOfTheFrameAndTheirMessages)
{
    ScopedFrameDevice scoped;
    TestVideoTexture* texture = NewVideoTexture();
    {
        ImageLogCapture log;
        const ColorRGBAf pixel = texture->GetPixel(0, 0);
        EXPECT_EQ(0.0f, pixel.r + pixel.g + pixel.b + pixel.a);
        ColorRGBAf block[4];
        EXPECT_FALSE(texture->GetPixels(0, 0, 2, 2, block));
        std::vector<ColorRGBA32> all(4);
        EXPECT_FALSE(texture->GetPixels32(4, all.data(), 16));
        // Each of the three read functions logs its own message, so three equal entries are
        // expected.
        EXPECT_EQ((std::vector<std::string>{ "Cannot get pixels when webcam is not running", "Cannot get pixels when webcam is not running",
                                             "Cannot get pixels when webcam is not running" }),
                  log.Messages());
    }

    // 3x2: the top row red, the bottom row blue, the first column's alpha halved.
    texture->InitVideoMemory(3, 2);
    uint32_t* frame = texture->GetFrameBuffer();
    const int stride = texture->GetBufferWidth();
    for (int x = 0; x < 3; ++x)
    {
        // Row 0 is the bottom of the picture and gets blue; the next row, one stride further on,
        // gets red.
        frame[x] = ARGB(x == 0 ? 128 : 255, 0, 0, 255);
        frame[stride + x] = ARGB(x == 0 ? 128 : 255, 255, 0, 0);
    }
    texture->UploadFrame();

    ImageLogCapture log;
    ColorRGBAf pixel = texture->GetPixel(2, 1);
    EXPECT_FLOAT_EQ(1.0f, pixel.r);
    EXPECT_FLOAT_EQ(0.0f, pixel.b);
    // Repeat: column 3 is column 0; clamp: beyond the picture reads its edge.
    texture->SetWrapMode(kTexWrapRepeat);
    pixel = texture->GetPixel(3, 0);
    EXPECT_NEAR(128.0f / 255.0f, pixel.a, 1e-6);
    EXPECT_FLOAT_EQ(1.0f, pixel.b);
    texture->SetWrapMode(kTexWrapClamp);
    // Column 7 is clamped to 2 and row -3 to 0, which is the opaque blue pixel.
    pixel = texture->GetPixel(7, -3);
    EXPECT_FLOAT_EQ(1.0f, pixel.b);
    EXPECT_FLOAT_EQ(1.0f, pixel.a);

    ColorRGBAf block[2];
    ASSERT_TRUE(texture->GetPixels(1, 0, 1, 2, block));
    // Blocks are filled from the bottom row up, so blue comes before red.
    EXPECT_FLOAT_EQ(1.0f, block[0].b);
    EXPECT_FLOAT_EQ(1.0f, block[1].r);
    // An empty width succeeds and logs nothing, even though five rows would not fit in a picture
    // of two.
    EXPECT_TRUE(texture->GetPixels(0, 0, 0, 5, block));
    EXPECT_TRUE(log.Messages().empty());
    // The border column is not part of the picture.
    EXPECT_FALSE(texture->GetPixels(1, 0, 3, 1, block));
    EXPECT_FALSE(log.Messages().empty());

    // The fill value 9 shows whether a refused read has written anything.
    std::vector<ColorRGBA32> colors(6, ColorRGBA32(9, 9, 9, 9));
    {
        ImageLogCapture small;
        EXPECT_FALSE(texture->GetPixels32(4, colors.data(), 5 * 4));
        EXPECT_EQ((std::vector<std::string>{ "Buffer is too small to get image data" }), small.Messages());
        EXPECT_EQ(9, colors[0].r);
    }
    // Six pixels of 4 bytes are exactly enough. The rows are packed without the border column, so
    // index 5 is column 2 of the upper row.
    ASSERT_TRUE(texture->GetPixels32(4, colors.data(), 6 * 4));
    EXPECT_EQ(0, colors[0].r);
    EXPECT_EQ(255, colors[0].b);
    EXPECT_EQ(128, colors[0].a);
    EXPECT_EQ(255, colors[5].r);
    EXPECT_EQ(255, colors[5].a);

    Image extracted(3, 2, kTexFormatRGBA32);
    ASSERT_TRUE(texture->ExtractImage(&extracted));
    EXPECT_EQ(255, extracted.GetRowPtr(1)[0]);

    texture->ReleaseVideoMemory();
    // Once the video memory is released, extraction has no frame to read and fails.
    EXPECT_FALSE(texture->ExtractImage(&extracted));
    DestroySingleObject(texture);
}
