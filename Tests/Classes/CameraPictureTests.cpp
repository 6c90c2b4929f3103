/*
 * Checks that a picture file becomes the still image of a simulated back camera, or is refused
 * with a reason. Each test writes PNG or damaged files into a temporary folder, passes them to
 * InstallCameraPicture and reads the outcome from the global AVFoundation settings. That device
 * list is shared by the whole process, so a guard object empties it at both ends of each test.
 */
#include "Classes/CameraPicture.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "Platform/AVFoundation/AVCaptureSession.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// RGBA rows, top row first.
bool WriteRGBAPicture(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    // libpng's simplified interface wants the structure zeroed and its version set before any
    // call.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // The first 0 says that the data is already 8 bits a channel, the second that rows follow each
    // other without padding.
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct ClearedCameras
{
    ClearedCameras() { GetAVFoundationSettings().videoDevices.clear(); }
    ~ClearedCameras() { GetAVFoundationSettings().videoDevices.clear(); }
};
} // namespace

TEST(CameraPicture, OneBackCameraDeliversThePictureBottomRowFirstInBGRA)
{
    ClearedCameras cameras;
    TempFolder folder;
    // 2x2: top row red, green; bottom row blue, half-transparent white.
    const std::vector<uint8_t> rgba = { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128 };
    ASSERT_TRUE(WriteRGBAPicture(folder / "p.png", 2, 2, rgba));
    std::string reason;
    ASSERT_TRUE(InstallCameraPicture(folder / "p.png", &reason)) << reason;
    const std::vector<AVCaptureDeviceSetting>& devices = GetAVFoundationSettings().videoDevices;
    ASSERT_EQ(1u, devices.size());
    EXPECT_EQ("Back Camera", devices[0].localizedName);
    EXPECT_EQ(AVCaptureDevicePositionBack, devices[0].position);
    EXPECT_EQ(2, devices[0].stillWidth);
    EXPECT_EQ(2, devices[0].stillHeight);
    // The bottom row leads: blue, RGBA 0 0 255 255, becomes BGRA 255 0 0 255. White keeps its
    // alpha of 128 and its colours are not scaled by it.
    const std::vector<uint8_t> bgraBottomUp = { 255, 0, 0, 255, 255, 255, 255, 128, 0, 0, 255, 255, 0, 255, 0, 255 };
    EXPECT_EQ(bgraBottomUp, devices[0].stillBGRA);
    EXPECT_TRUE(AVCaptureDeviceClassAvailable());
}

TEST(CameraPicture, UnreadablePicturesAreRefusedAndChangeNoCamera)
{
    ClearedCameras cameras;
    TempFolder folder;
    const std::string text = "not a picture";
    ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), folder / "text.png"));
    // One pixel over the width limit in an otherwise valid file, so only the size can be the cause
    // of the refusal.
    ASSERT_TRUE(WriteRGBAPicture(folder / "wide.png", kCameraPictureMaxSide + 1, 1, std::vector<uint8_t>((kCameraPictureMaxSide + 1) * 4, 9)));
    for (const char* name : { "missing.png", "text.png", "wide.png" })
    {
        // A new string for each file, so a reason left by the previous one cannot satisfy the
        // check.
        std::string reason;
        EXPECT_FALSE(InstallCameraPicture(folder / name, &reason)) << name;
        EXPECT_FALSE(reason.empty()) << name;
        EXPECT_TRUE(GetAVFoundationSettings().videoDevices.empty()) << name;
    }
}

TEST(CameraPicture, DamagedPicturesDecodeOrGiveAReason)
{
    ClearedCameras cameras;
    TempFolder folder;
    std::vector<uint8_t> rgba(8 * 6 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t(i * 37);
    ASSERT_TRUE(WriteRGBAPicture(folder / "good.png", 8, 6, rgba));
    const std::vector<uint8_t> good = ReadBytes(folder / "good.png");
    ASSERT_FALSE(good.empty());
    // The fixed seed makes a failing round come up again in the next run.
    std::mt19937 random(4242);
    for (int round = 0; round < 300; ++round)
    {
        std::vector<uint8_t> damaged = good;
        // Every third round also cuts the file short, possibly to nothing. The flip loop therefore
        // tests for an empty vector, where the modulo would divide by zero.
        if (round % 3 == 0)
            damaged.resize(random() % damaged.size());
        for (int flips = 1 + random() % 4; flips > 0 && !damaged.empty(); --flips)
            damaged[random() % damaged.size()] = uint8_t(random());
        ASSERT_TRUE(WriteBytesToFile(damaged.data(), damaged.size(), folder / "damaged.png"));
        GetAVFoundationSettings().videoDevices.clear();
        std::string reason;
        // Either result is accepted, since a changed byte may do no harm. A damaged header may
        // give other dimensions than 8 by 6, so the check is that they stay in range and agree
        // with the buffer's size.
        if (InstallCameraPicture(folder / "damaged.png", &reason))
        {
            const AVCaptureDeviceSetting& camera = GetAVFoundationSettings().videoDevices.at(0);
            ASSERT_TRUE(camera.stillWidth >= 1 && camera.stillWidth <= kCameraPictureMaxSide);
            ASSERT_TRUE(camera.stillHeight >= 1 && camera.stillHeight <= kCameraPictureMaxSide);
            ASSERT_EQ(size_t(camera.stillWidth) * camera.stillHeight * 4, camera.stillBGRA.size());
        }
        else
        {
            ASSERT_FALSE(reason.empty());
            ASSERT_TRUE(GetAVFoundationSettings().videoDevices.empty());
        }
    }
}
