/*
 * Follows camera frames from the device list to the GL texture, with simulated cameras in place of
 * hardware. A test sets the video devices, creates a texture and calls Play, injects BGRA frames
 * as the capture queue would, and calls BaseVideoTexture::UpdateAll to bring them into the texture
 * on the main thread. Play creates the capture session, Pause keeps it, and Stop frees it together
 * with the frame buffer. The camera list and the count of live sessions are process-wide, so each
 * test leaves them empty. Two tests inject from a second thread to check stopping and reading
 * during delivery.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Platform/AVFoundation/AVCaptureSession.h"
#include "Platform/AVFoundation/AVCaptureTestControl.h"
#include "PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"

namespace
{
void RegisterWebCamTestClasses()
{
    RegisterTextureTestClasses();
    RegisterClass_WebCamTexture();
}

WebCamTexture* NewWebCamTexture()
{
    // The texture is created by class ID, so its class must be registered first.
    InitializeTestClassRegistry(&RegisterWebCamTestClasses);
    return static_cast<WebCamTexture*>(Object::CreateObjectByClassID(ClassID(WebCamTexture), 0, kMemBaseObject, CreateAndRegister));
}

// Fields not set here keep their defaults; a test changes acceptsPreset on the returned value
// where it needs a camera that refuses presets.
AVCaptureDeviceSetting Camera(const char* name, AVCaptureDevicePosition position = AVCaptureDevicePositionBack)
{
    AVCaptureDeviceSetting camera;
    camera.localizedName = name;
    camera.position = position;
    return camera;
}

// The configured cameras for one test.
class ScopedCameras
{
public:
    // The destructor clears the list and does not bring back an earlier one, so these scopes must
    // not be nested.
    explicit ScopedCameras(std::vector<AVCaptureDeviceSetting> cameras) { GetAVFoundationSettings().videoDevices = std::move(cameras); }
    ~ScopedCameras() { GetAVFoundationSettings().videoDevices.clear(); }
};

// Four bytes per pixel in the order blue, green, red, alpha, with alpha opaque. The cast comes
// before the multiplication, so the size is computed in size_t and not in int.
std::vector<uint8_t> SolidBGRA(int width, int height, uint8_t b, uint8_t g, uint8_t r)
{
    std::vector<uint8_t> frame((size_t)width * height * 4);
    for (size_t i = 0; i < frame.size(); i += 4)
        frame[i] = b, frame[i + 1] = g, frame[i + 2] = r, frame[i + 3] = 255;
    return frame;
}

// Sends one frame from camera 0 and expects exactly one receiver, so it may be used only while a
// texture is playing. Waiting for the delivery makes the frame visible to the UpdateAll that
// follows.
void Inject(const std::vector<uint8_t>& frame, int width, int height)
{
    EXPECT_EQ(1, AVCaptureInjectFrame(0, width, height, frame.data(), (size_t)width * 4));
    AVCaptureWaitForDeliveries();
}

// The entries are read through a static call; the unnamed parameter only makes the caller have a
// capture in place.
std::vector<std::string> ErrorsAndSources(const ImageLogCapture&)
{
    std::vector<std::string> lines;
    for (const ImageLogCapture::Entry& e : ImageLogCapture::Entries())
        lines.push_back(e.file + ": " + e.message);
    return lines;
}
} // namespace

TEST(WebCamTexture, WithoutCamerasTheListIsEmptyAndPlayCreatesNoCapture)
{
    ScopedRecordingDevice scoped;
    ImageLogCapture log;
    EXPECT_TRUE(GetWebCamDevices().empty());
    EXPECT_EQ((std::vector<std::string>{ "PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.cpp: Video Capture is not available on this device. Make "
                                         "sure you are running iOS 4.0 or newer" }),
              ErrorsAndSources(log));

    WebCamTexture* texture = NewWebCamTexture();
    EXPECT_EQ(kTexFormatBGRA32, texture->GetBufferTextureFormat());
    EXPECT_EQ("no camera available.", texture->GetDeviceName());
    // Drops what the device queries above logged, so that the count below covers Play alone.
    log.Entries().clear();
    texture->Play();
    // The texture counts as playing although no capture could be made, so UpdateAll below has to
    // cope with a playing texture that has no session.
    EXPECT_TRUE(texture->IsPlaying());
    EXPECT_FALSE(texture->IsCaptureCreated());
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ("PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.cpp: No available webcams are found. Either there is no webcam connected, or they are all in "
              "use by other applications (like Skype).",
              ErrorsAndSources(log)[1]);
    BaseVideoTexture::UpdateAll();
    EXPECT_FALSE(texture->DidUpdateThisFrame());
    EXPECT_EQ(0, AVCaptureLiveSessionCount());
    DestroySingleObject(texture);
}

TEST(WebCamTexture, CamerasOfOneNameAreMadeUniqueAndFoundByName)
{
    ScopedCameras cameras({ Camera("Cam"), Camera("Cam", AVCaptureDevicePositionFront), Camera("Cam"), Camera("Back") });
    const std::vector<WebCamDevice> devices = GetWebCamDevices();
    ASSERT_EQ(4u, devices.size());
    EXPECT_EQ("Cam", devices[0].name);
    EXPECT_EQ("Cam 1", devices[1].name);
    // Suffixes pile up: the third "Cam" first becomes "Cam 1", which the second camera already
    // has, and then gets " 2" added to that name.
    EXPECT_EQ("Cam 1 2", devices[2].name);
    EXPECT_EQ("Back", devices[3].name);
    EXPECT_EQ(0, devices[0].flags);
    // The second camera is the front one, which the flag value 1 reports; the first faces back and
    // has 0.
    EXPECT_EQ(1, devices[1].flags);

    EXPECT_EQ(0, FindCaptureDevice(""));
    EXPECT_EQ(1, FindCaptureDevice("Cam 1"));
    EXPECT_EQ(3, FindCaptureDevice("Back"));
    ImageLogCapture log;
    // Names are matched with their case, so "cam" does not find "Cam". The failed search returns
    // -1 and logs one line.
    EXPECT_EQ(-1, FindCaptureDevice("cam"));
    EXPECT_EQ((std::vector<std::string>{ "PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.cpp: Cannot find webcam device cam." }), ErrorsAndSources(log));

    ScopedRecordingDevice scoped;
    WebCamTexture* texture = NewWebCamTexture();
    // Before any SetDevice call the texture reports the first camera.
    EXPECT_EQ("Cam", texture->GetDeviceName());
    texture->SetDevice("Back");
    EXPECT_EQ("Back", texture->GetDeviceName());
    DestroySingleObject(texture);
}

TEST(WebCamTexture, RequestedWidthPicksTheNearestAcceptedPreset)
{
    ScopedRecordingDevice scoped;
    AVCaptureDeviceSetting picky = Camera("Picky");
    picky.acceptsPreset[AVCaptureSessionPresetMedium] = false;
    AVCaptureDeviceSetting none = Camera("None");
    for (bool& accepts : none.acceptsPreset)
        accepts = false;
    ScopedCameras cameras({ Camera("Cam"), picky, none });
    // The preset nearest in width wins among those the camera accepts. A width of 1000 is 280 away
    // from 1280 but 360 from 640, so 1280x720 is chosen. Zero and negative widths end at the
    // lowest preset. "Picky" refuses the medium preset, so 500 moves on to 640x480, and a camera
    // that accepts none gets the high preset.
    const struct
    {
        const char* device;
        int width;
        int preset;
    } cases[] = {
        { "Cam", 500, AVCaptureSessionPresetMedium },     { "Cam", 1000, AVCaptureSessionPreset1280x720 },
        { "Cam", 0, AVCaptureSessionPresetLow },          { "Cam", 640, AVCaptureSessionPreset640x480 },
        { "Cam", -5000, AVCaptureSessionPresetLow },      { "Picky", 500, AVCaptureSessionPreset640x480 },
        { "None", 500, AVCaptureSessionPresetHigh },
    };
    for (const auto& c : cases)
    {
        WebCamTexture* texture = NewWebCamTexture();
        texture->SetDevice(c.device);
        texture->SetRequestedWidth(c.width);
        texture->SetRequestedFPS(15);
        // The preset is settled when Play creates the capture, so device and width are set before
        // it.
        texture->Play();
        ASSERT_TRUE(texture->IsCaptureCreated());
        EXPECT_EQ(c.preset, texture->GetCapturePreset()) << c.device << " " << c.width;
        DestroySingleObject(texture);
    }
    // No texture was stopped in the loop, so this shows that destroying a playing texture also
    // frees its session.
    EXPECT_EQ(0, AVCaptureLiveSessionCount());
}

TEST(WebCamTexture, PauseKeepsTheSessionAndStopReleasesIt)
{
    ScopedRecordingDevice scoped;
    ScopedCameras cameras({ Camera("Cam") });
    WebCamTexture* texture = NewWebCamTexture();
    texture->Play();
    EXPECT_EQ(1, AVCaptureLiveSessionCount());
    const std::vector<uint8_t> frame = SolidBGRA(8, 4, 255, 0, 0);
    Inject(frame, 8, 4);
    BaseVideoTexture::UpdateAll();
    // The buffer exists once the first frame has been through UpdateAll.
    ASSERT_NE(nullptr, texture->GetFrameBuffer());

    texture->Pause();
    EXPECT_FALSE(texture->IsPlaying());
    // No receiver takes the frame while paused, although the session is still alive. The last
    // argument is the row size: 8 pixels of 4 bytes make 32.
    EXPECT_EQ(0, AVCaptureInjectFrame(0, 8, 4, frame.data(), 32));
    // Starts after the first Play, so it records only what resuming logs. Resuming reuses the
    // session and the buffer.
    ImageLogCapture log;
    texture->Play();
    EXPECT_TRUE(log.Entries().empty()) << "no second device search";
    EXPECT_EQ(1, AVCaptureLiveSessionCount());
    EXPECT_NE(nullptr, texture->GetFrameBuffer());

    texture->Stop();
    EXPECT_FALSE(texture->IsPlaying());
    EXPECT_FALSE(texture->IsCaptureCreated());
    EXPECT_EQ(nullptr, texture->GetFrameBuffer());
    EXPECT_EQ(0, AVCaptureLiveSessionCount());
    // The next Play sets the size up again from its first frame.
    texture->Play();
    // Had the 8x4 buffer survived Stop, this 4x2 frame would not fit it and would be dropped.
    Inject(SolidBGRA(4, 2, 0, 0, 255), 4, 2);
    BaseVideoTexture::UpdateAll();
    EXPECT_EQ(4, texture->GetDataWidth());
    DestroySingleObject(texture);
    EXPECT_EQ(0, AVCaptureLiveSessionCount());
}

TEST(WebCamTexture, StopWhileTheQueueDeliversFramesIsClean)
{
    ScopedRecordingDevice scoped;
    ScopedCameras cameras({ Camera("Cam") });
    WebCamTexture* texture = NewWebCamTexture();
    const std::vector<uint8_t> frame = SolidBGRA(64, 48, 10, 20, 30);
    std::atomic<bool> done(false);
    // The feeder injects without a break, also between Stop and the next Play. How many receivers
    // took a frame therefore varies, and the result is ignored.
    std::thread feeder([&] {
        while (!done)
            AVCaptureInjectFrame(0, 64, 48, frame.data(), 64 * 4);
    });
    // Twenty rounds of five updates give Stop many chances to fall into the middle of a delivery.
    for (int round = 0; round < 20; ++round)
    {
        texture->Play();
        for (int step = 0; step < 5; ++step)
        {
            BaseVideoTexture::UpdateAll();
            std::this_thread::yield();
        }
        texture->Stop();
    }
    // Must be set before the join, or the feeder would never leave its loop.
    done = true;
    feeder.join();
    // Read after the feeder has ended: a delivery that was under way during the last Stop must not
    // have brought the buffer back.
    EXPECT_EQ(nullptr, texture->GetFrameBuffer());
    DestroySingleObject(texture);
}

// Scripts read the frame on the main thread while the capture queue delivers the next ones: a
// read sees one whole frame, never the first rows of one and the last rows of another.
TEST(WebCamTexture, PixelReadsWhileTheQueueDeliversFramesSeeWholeFrames)
{
    ScopedRecordingDevice scoped;
    ScopedCameras cameras({ Camera("Cam") });
    WebCamTexture* texture = NewWebCamTexture();
    texture->Play();
    // One frame is pure blue and the other pure red, so a mixture of them shows in both channels.
    const std::vector<uint8_t> frames[2] = { SolidBGRA(64, 48, 255, 0, 0), SolidBGRA(64, 48, 0, 0, 255) };
    // One frame goes through before the feeder starts, so that the pixel reads below have a buffer
    // from the first step.
    Inject(frames[0], 64, 48);
    BaseVideoTexture::UpdateAll();
    ASSERT_NE(nullptr, texture->GetFrameBuffer());
    std::atomic<bool> done(false);
    std::thread feeder([&] {
        for (int i = 0; !done; ++i)
            AVCaptureInjectFrame(0, 64, 48, frames[i & 1].data(), 64 * 4);
    });
    int torn = 0;
    for (int step = 0; step < 2000; ++step)
    {
        BaseVideoTexture::UpdateAll();
        // The two reads are separate calls on opposite corners of the 64x48 picture. They agree
        // only if the frame stays the same from one UpdateAll to the next, whatever the queue
        // delivers in between.
        const ColorRGBAf first = texture->GetPixel(0, 0);
        const ColorRGBAf last = texture->GetPixel(63, 47);
        torn += first.b != last.b || first.r != last.r;
    }
    done = true;
    feeder.join();
    EXPECT_EQ(0, torn);
    texture->Stop();
    DestroySingleObject(texture);
}

namespace
{
class WebCamTextureGLES20Test : public GLES20DeviceTest
{
protected:
    void SetUp() override
    {
        // Done before the base SetUp, so the texture classes are known by the time the device is
        // set up.
        InitializeTestClassRegistry(&RegisterWebCamTestClasses);
        GLES20DeviceTest::SetUp();
    }
};

} // namespace

TEST_F(WebCamTextureGLES20Test, CapturedFramesReachThePowerOfTwoDeviceTexture)
{
    ScopedCameras cameras({ Camera("Cam") });
    WebCamTexture* texture = NewWebCamTexture();
    texture->SetRequestedWidth(640);
    texture->SetRequestedHeight(480);
    texture->Play();
    const std::vector<uint8_t> blue = SolidBGRA(640, 480, 255, 0, 0);
    Printed([&] {
        Inject(blue, 640, 480);
        BaseVideoTexture::UpdateAll();
        Inject(blue, 640, 480);
        BaseVideoTexture::UpdateAll();
    });
    EXPECT_TRUE(texture->DidUpdateThisFrame());
    EXPECT_EQ(640, texture->GetDataWidth());
    // The device texture takes the next powers of two: 640 becomes 1024 and 480 becomes 512. The
    // picture fills only a part of it.
    EXPECT_EQ(1024, texture->GetGLWidth());
    EXPECT_EQ(512, texture->GetGLHeight());
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
    // The injected bytes 255, 0, 0, 255 are in BGRA order and come back as RGBA, so blue moves to
    // the third place.
    EXPECT_EQ(PackedRGBA(0, 0, 255, 255), TexturePixel(texture->GetTextureID(), 0, 0));
    EXPECT_EQ(PackedRGBA(0, 0, 255, 255), TexturePixel(texture->GetTextureID(), 639, 479));
    // The border repeats the picture's edge; beyond it stays the initial fill word 255, read as BGRA.
    EXPECT_EQ(PackedRGBA(0, 0, 255, 255), TexturePixel(texture->GetTextureID(), 640, 480));
    // As a little-endian word, 255 is the bytes 255, 0, 0, 0: blue is full and alpha is 0.
    EXPECT_EQ(PackedRGBA(0, 0, 255, 0), TexturePixel(texture->GetTextureID(), 1023, 511));
    const ColorRGBAf pixel = texture->GetPixel(5, 5);
    EXPECT_FLOAT_EQ(1.0f, pixel.b);
    EXPECT_FLOAT_EQ(0.0f, pixel.r);

    // A frame of another size does not fit the buffer: dropped.
    Printed([&] {
        // Inject still expects one receiver: the session takes the frame, and the texture is what
        // drops it for its size.
        Inject(SolidBGRA(1280, 720, 0, 0, 255), 1280, 720);
        BaseVideoTexture::UpdateAll();
    });
    EXPECT_FALSE(texture->DidUpdateThisFrame());
    EXPECT_EQ(640, texture->GetDataWidth());
    // Still blue, although the dropped frame was red.
    EXPECT_EQ(PackedRGBA(0, 0, 255, 255), TexturePixel(texture->GetTextureID(), 10, 10));

    texture->Stop();
    DestroySingleObject(texture);
}
