/*
 * Decodes a PNG file with libpng's simplified read calls into a BGRA buffer and installs that
 * buffer as the still picture of the sole video device in the AVFoundation settings.
 */
#include "Classes/CameraPicture.h"

#include <png.h>
#include <string.h>

#include <vector>

#include "Platform/AVFoundation/AVCaptureSession.h"

bool InstallCameraPicture(const std::string& path, std::string* reason)
{
    png_image image;
    memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
    {
        *reason = image.message;
        png_image_free(&image);
        return false;
    }
    // Checked between the header read and the decode, so an oversized picture is refused before
    // its buffer is allocated. The largest accepted one, 4096x4096, takes 64 MiB at 4 bytes a
    // pixel.
    if (image.width < 1 || image.height < 1 || image.width > (png_uint_32)kCameraPictureMaxSide ||
        image.height > (png_uint_32)kCameraPictureMaxSide)
    {
        *reason = "the picture is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", each side must be 1 to " +
                  std::to_string(kCameraPictureMaxSide);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;
    const int width = (int)image.width, height = (int)image.height;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride stores the file's first row last: frames are kept bottom row first.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -(png_int_32)PNG_IMAGE_ROW_STRIDE(image), nullptr))
    {
        *reason = image.message;
        png_image_free(&image);
        return false;
    }
    AVCaptureDeviceSetting camera;
    camera.localizedName = "Back Camera";
    camera.position = AVCaptureDevicePositionBack;
    camera.stillWidth = width;
    camera.stillHeight = height;
    camera.stillBGRA.swap(pixels);
    // Replaces the whole device list rather than adding to it, so a second call leaves one camera
    // with the newer picture.
    GetAVFoundationSettings().videoDevices.assign(1, camera);
    return true;
}
