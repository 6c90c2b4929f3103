/*
 * Takes a requested screenshot of the window and stores it as a PNG. QueueScreenshot leaves a path
 * and a factor under a mutex; CaptureScreenshotNow picks them up and reads the frame once or, for
 * a factor of 2 and up, has CaptureSuperSized render and interleave shifted tiles. The pixels then
 * pass to WriteScreenshot, normally on the writer thread, which owns and frees them. Cameras are
 * reached by ID through function pointers that another layer fills, so these are tested for null
 * before use.
 */
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <stdint.h>

#include "Platform/System/SystemFolders.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
const int kMaxSuperSize = 16;

std::mutex s_RequestMutex;
std::string s_RequestPath;
int s_RequestSuperSize = 0;

ScreenshotCameraHooks s_CameraHooks;
Thread s_Writer;

// Rows bottom-up as the frame buffer gives them; 4 bytes per pixel until the writer packs them to 3.
struct ScreenshotImage
{
    int width;
    int height;
    int format;
    uint8_t* pixels;
};

void FreeScreenshotImage(ScreenshotImage* image)
{
    if (image == nullptr)
        return;
    VORNA_FREE(kMemTexture, image->pixels);
    delete image;
}

// Null when the size does not fit or the memory is not there.
ScreenshotImage* NewScreenshotImage(int64_t width, int64_t height)
{
    // The sign and INT32_MAX tests come first so that the product cannot overflow 64 bits;
    // dividing SIZE_MAX by 4 leaves room for four bytes per pixel. A zero-sized window is refused
    // here too.
    if (width < 1 || height < 1 || width > INT32_MAX || height > INT32_MAX || uint64_t(width) * uint64_t(height) > SIZE_MAX / 4)
        return nullptr;
    ScreenshotImage* image = new (std::nothrow) ScreenshotImage{ int(width), int(height), kTexFormatRGBA32, nullptr };
    if (image == nullptr)
        return nullptr;
    image->pixels = static_cast<uint8_t*>(VORNA_MALLOC_NULL(kMemTexture, size_t(width) * size_t(height) * 4));
    if (image->pixels == nullptr)
    {
        delete image;
        return nullptr;
    }
    return image;
}

struct ScreenshotPackage
{
    std::string path;
    ScreenshotImage* image;
};

// Takes ownership of the package and its image and frees both, whether or not the file could be
// written.
void* WriteScreenshot(void* data)
{
    ScreenshotPackage* package = static_cast<ScreenshotPackage*>(data);
    ScreenshotImage& image = *package->image;
    const size_t pixels = size_t(image.width) * size_t(image.height);
    // Packs in place by dropping the fourth byte of each pixel. Going forward is essential: pixel
    // i lands at i * 3, never past its source at i * 4, so no unread pixel is overwritten. memmove
    // is needed because the ranges can overlap, as for pixel 1, which moves from bytes 4-6 to 3-5.
    for (size_t i = 0; i < pixels; i++)
        std::memmove(image.pixels + i * 3, image.pixels + i * 4, 3);
    image.format = kTexFormatRGB24;
    const ImageRef rows(image.width, image.height, image.width * 3, kTexFormatRGB24, image.pixels);
    if (!EncodeImageToPNGFile(rows, package->path))
        ErrorString("Failed to store screen shot");
    FreeScreenshotImage(package->image);
    delete package;
    return nullptr;
}

// A missing screen hook yields a zero size, which NewScreenshotImage rejects, so the capture ends
// in a logged error.
Rectf WindowRect()
{
    if (s_CameraHooks.getWindowRect)
        return s_CameraHooks.getWindowRect();
    const PlayerLoopHooks& loop = GetPlayerLoopHooks();
    return Rectf(0.0f, 0.0f, loop.getScreenWidth ? float(loop.getScreenWidth()) : 0.0f,
                 loop.getScreenHeight ? float(loop.getScreenHeight()) : 0.0f);
}

struct SavedCamera
{
    int instanceID;
    Rectf viewport;
};

struct SavedTexture
{
    int instanceID;
    float mipBias;
};

// Looks the object up again by ID and checks its class, since a texture may have been destroyed
// before its settings are restored.
Texture* TextureFromID(int instanceID)
{
    Object* object = Object::InstanceIDToObjectThreadSafe(instanceID);
    return object != nullptr && object->DerivesFromClassID(Texture::GetClassIDStatic()) ? static_cast<Texture*>(object) : nullptr;
}

// Moves the camera by the sub-pixel offset of tile column j and row i of n.
void OffsetProjection(int camera, int i, int j, int n)
{
    Rectf viewport;
    Matrix4x4f projection;
    bool orthographic = false;
    if (!s_CameraHooks.getProjection || !s_CameraHooks.getProjection(camera, &viewport, &projection, &orthographic))
        return;
    // A pixel is 2 / width wide in normalized device space. The shift runs from -0.5 pixel to just
    // below +0.5: with n = 4 and a width of 800, columns 0 to 3 give -0.00125, -0.000625, 0 and
    // 0.000625.
    const float x = (float(j) / float(n) - 0.5f) / (viewport.width * 0.5f);
    const float y = (float(i) / float(n) - 0.5f) / (viewport.height * 0.5f);
    // Both branches move the picture by -x and -y. An orthographic matrix takes this as
    // translation; a perspective one multiplies column 2 by z, and dividing by w = -z flips the
    // sign, hence the += there.
    if (orthographic)
    {
        projection.Get(0, 3) -= x;
        projection.Get(1, 3) -= y;
    }
    else
    {
        projection.Get(0, 2) += x;
        projection.Get(1, 2) += y;
    }
    if (s_CameraHooks.setProjectionMatrix)
        s_CameraHooks.setProjectionMatrix(camera, projection);
}

// Every tile of an n x n render, interleaved: tile pixel (l, k) of tile (j, i) is result pixel
// (l * n + j, k * n + i). Null when memory is short or a read-back fails; state is restored either way.
ScreenshotImage* CaptureSuperSized(int x, int y, int width, int height, int n)
{
    ScreenshotImage* result = NewScreenshotImage(int64_t(width) * n, int64_t(height) * n);
    ScreenshotImage* tile = result != nullptr ? NewScreenshotImage(width, height) : nullptr;
    if (tile == nullptr)
    {
        FreeScreenshotImage(result);
        return nullptr;
    }

    std::vector<SavedCamera> cameras;
    std::vector<int> cameraIDs;
    if (s_CameraHooks.getSceneCameras && s_CameraHooks.getNormalizedViewportRect)
        s_CameraHooks.getSceneCameras(&cameraIDs);
    for (int id : cameraIDs)
    {
        SavedCamera saved = { id, Rectf() };
        if (s_CameraHooks.getNormalizedViewportRect(id, &saved.viewport))
            cameras.push_back(saved);
    }

    std::vector<Object*> objects;
    Object::FindObjectsOfType(Texture::GetClassIDStatic(), &objects, false);
    std::vector<SavedTexture> textures;
    // The result has n times the pixel density, which calls for mips log2(n) levels finer, and one
    // more level is taken off on top: n = 2 gives -2, n = 4 gives -3.
    const float biasStep = -1.0f - std::log2(float(n));
    for (Object* object : objects)
    {
        Texture& texture = *static_cast<Texture*>(object);
        textures.push_back(SavedTexture{ texture.GetInstanceID(), texture.GetSettings().m_MipBias });
        if (texture.HasMipMap())
            texture.GetSettings().m_MipBias += biasStep;
        texture.ApplySettings();
    }
    int minAniso = 1, maxAniso = 1;
    GetAnisoLimits(minAniso, maxAniso);
    SetAnisoLimits(16, 16);

    const PlayerLoopHooks& loop = GetPlayerLoopHooks();
    GfxDevice& device = GetGfxDevice();
    const uint32_t* tilePixels = reinterpret_cast<const uint32_t*>(tile->pixels);
    uint32_t* resultPixels = reinterpret_cast<uint32_t*>(result->pixels);
    const size_t resultWidth = size_t(width) * size_t(n);
    bool captured = true;
    // A failed read-back ends both loops through captured instead of returning, so the restoring
    // code below still runs.
    for (int i = 0; i < n && captured; i++)
        for (int j = 0; j < n && captured; j++)
        {
            for (const SavedCamera& camera : cameras)
                OffsetProjection(camera.instanceID, i, j, n);
            if (loop.renderSceneCameras)
                loop.renderSceneCameras();
            if (loop.repaintGUI)
                loop.repaintGUI();
            captured = device.CaptureScreenshot(x, y, width, height, tile->pixels);
            // Spreads the tile over the result: with width 100 and n = 2, pixel (3, 2) of the tile
            // at j = 1, i = 0 goes to column 7 of row 4, index 4 * 200 + 7 = 807.
            for (int k = 0; k < height && captured; k++)
                for (int l = 0; l < width; l++)
                    resultPixels[(size_t(k) * n + i) * resultWidth + size_t(l) * n + j] = tilePixels[size_t(k) * width + l];
        }

    SetAnisoLimits(minAniso, maxAniso);
    for (const SavedTexture& saved : textures)
        if (Texture* texture = TextureFromID(saved.instanceID))
        {
            texture->GetSettings().m_MipBias = saved.mipBias;
            texture->ApplySettings();
        }
    Rectf current;
    // current just receives the probe's answer; false means the camera went away while rendering.
    // The list has entries only if getNormalizedViewportRect was set, so the pointer needs no
    // test.
    for (const SavedCamera& camera : cameras)
        if (s_CameraHooks.getNormalizedViewportRect(camera.instanceID, &current))
        {
            if (s_CameraHooks.setNormalizedViewportRect)
                s_CameraHooks.setNormalizedViewportRect(camera.instanceID, camera.viewport);
            if (s_CameraHooks.resetProjectionMatrix)
                s_CameraHooks.resetProjectionMatrix(camera.instanceID);
        }
    FreeScreenshotImage(tile);
    if (!captured)
    {
        FreeScreenshotImage(result);
        return nullptr;
    }
    return result;
}

// Compares whole components between '/' characters, so "shots/../a.png" is caught and "a..b.png"
// is not. start may equal the length, after a trailing slash or for an empty name, and compare
// accepts that.
bool HasParentComponent(const std::string& name)
{
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

bool QueueScreenshot(const std::string& fileName, int superSize)
{
    if (HasParentComponent(fileName))
    {
        ErrorString("Screenshot file name '" + fileName + "' may not leave the documents folder.");
        return false;
    }
    // A fresh profile has no documents folder yet: it is made with its parents.
    std::string documents = GetPersistentDataFolder();
    if (documents.empty())
    {
        ErrorString("Screenshot '" + fileName + "' not taken: there is no documents folder.");
        return false;
    }
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    s_RequestPath = AppendPathName(documents, fileName);
    // -3 becomes 0 and 100 becomes 16; 0 and 1 both lead to a plain capture.
    s_RequestSuperSize = std::min(std::max(superSize, 0), kMaxSuperSize);
    return true;
}

bool IsScreenshotRequested()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    return !s_RequestPath.empty();
}

std::string GetScreenshotRequestPath()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    return s_RequestPath;
}

int GetScreenshotRequestSuperSize()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    return s_RequestSuperSize;
}

void ClearScreenshotRequest()
{
    std::lock_guard<std::mutex> lock(s_RequestMutex);
    s_RequestPath.clear();
    s_RequestSuperSize = 0;
}

ScreenshotCameraHooks& GetScreenshotCameraHooks()
{
    return s_CameraHooks;
}

void CaptureScreenshotNow()
{
    const std::string path = GetScreenshotRequestPath();
    if (path.empty())
        return;
    const int superSize = GetScreenshotRequestSuperSize();
    const Rectf window = WindowRect();
    const int x = int(window.x), y = int(window.y), width = int(window.width), height = int(window.height);

    ScreenshotImage* image = nullptr;
    if (superSize < 2)
    {
        image = NewScreenshotImage(width, height);
        if (image != nullptr && !GetGfxDevice().CaptureScreenshot(x, y, width, height, image->pixels))
        {
            FreeScreenshotImage(image);
            image = nullptr;
        }
    }
    else
        image = CaptureSuperSized(x, y, width, height, superSize);
    // Cleared before the result is checked, so a failing capture is not tried again at each
    // present. path is a copy and stays valid.
    ClearScreenshotRequest();
    if (image == nullptr)
    {
        ErrorString("Failed to capture screen shot");
        return;
    }

    ScreenshotPackage* package = new ScreenshotPackage{ path, image };
    // The one thread object is reused, so an earlier file must be finished before Run; with two
    // shots in quick succession the second waits here.
    s_Writer.WaitForExit(true);
    s_Writer.Run(WriteScreenshot, package);
    // Without a thread the file is still written, here.
    if (!s_Writer.HasThread())
        WriteScreenshot(package);
}

void StopScreenshotWriter()
{
    s_Writer.WaitForExit(true);
}
