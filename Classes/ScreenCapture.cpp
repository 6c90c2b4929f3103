/*
 * Reads the screen surface back from GL and writes images as PNG files. CaptureScreenToPNG joins
 * the two halves: ReadScreenSurfacePixels delivers RGBA rows from the top, these are converted to
 * RGB and flipped to texture order, and WritePNGFile encodes them and swaps the file in through a
 * temporary one. Reading needs the shell's context to be current on the calling thread. The two
 * writing functions report their failures on standard error.
 */
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include "Classes/ScreenCapture.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "Classes/EAGLSurface.h"
#include "Classes/OutputFile.h"
#include "Classes/ShellState.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"

namespace
{
// Uses the core entry point when it is loaded and the OES extension's otherwise; with neither it
// does nothing.
void BindFramebuffer(unsigned name)
{
    if (gGL.glBindFramebuffer)
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, name);
    else if (gGL.glBindFramebufferOES)
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, name);
}

// write may take only part of the data, so the loop goes on from the bytes already accepted. A
// call interrupted by a signal is repeated, and a count of zero is a failure, which keeps the loop
// from spinning.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += size_t(count);
    }
    return true;
}
}

bool ReadScreenSurfacePixels(std::vector<unsigned char>* rgba, int* width, int* height)
{
    const ShellState& shell = GetShellState();
    const EAGLSurface& surface = GetMainSurface();
    // GL calls act on the thread's current context, so another context being current would read
    // the wrong framebuffer.
    if (!shell.context || surface.framebuffer == 0 || surface.width < 1 || surface.height < 1 ||
        !gGL.glReadPixels || EAGLContext::currentContext() != shell.context.get())
        return false;
    const int w = int(surface.width), h = int(surface.height);
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    // The resolved colour buffer: the multisample one cannot be read directly.
    BindFramebuffer(surface.framebuffer);
    // Packs the rows without padding, to match the w * 4 bytes per row used below.
    gGL.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Puts the screen's framebuffer back so that later drawing does not land in the one just read.
    BindFramebuffer(ScreenFramebufferName);
    if (gGL.glGetError() != GL_NO_ERROR)
        return false;
    const size_t row = size_t(w) * 4;
    rgba->resize(pixels.size());
    // glReadPixels delivers the bottom row first. With h = 480, output row 0 is copied from row
    // 479.
    for (int y = 0; y < h; ++y)
        std::copy(pixels.begin() + long(size_t(h - 1 - y) * row), pixels.begin() + long(size_t(h - y) * row),
                  rgba->begin() + long(size_t(y) * row));
    *width = w;
    *height = h;
    return true;
}

bool WritePNGFile(const std::string& path, const ImageRef& image)
{
    if (path.empty() || !image.IsValid())
        return false;
    std::vector<uint8_t> bytes;
    if (!EncodeImageToPNG(image, bytes))
    {
        std::fprintf(stderr, "vorna-player: cannot write %s: the image could not be encoded\n", path.c_str());
        return false;
    }
    std::string temporary, reason;
    const int fd = CreateTemporaryBeside(path, &temporary, &reason);
    if (fd < 0)
    {
        std::fprintf(stderr, "vorna-player: cannot write %s: %s\n", path.c_str(), reason.c_str());
        return false;
    }
    // The data is synced before the rename, so that the path does not come to name a file whose
    // contents are not yet on disk.
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    // Saved at once because close may overwrite errno.
    const int error = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed)
    {
        unlink(temporary.c_str());
        std::fprintf(stderr, "vorna-player: cannot write %s: %s\n", path.c_str(), std::strerror(written ? errno : error));
        return false;
    }
    // A failed replacement removes the temporary file itself, so there is nothing to delete here.
    if (!ReplaceWithTemporary(temporary, path, &reason))
    {
        std::fprintf(stderr, "vorna-player: cannot write %s: %s\n", path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

bool CaptureScreenToPNG(const std::string& path)
{
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!ReadScreenSurfacePixels(&rgba, &width, &height))
    {
        std::fprintf(stderr, "vorna-player: cannot read the screen for %s\n", path.c_str());
        return false;
    }
    Image rgb(width, height, kTexFormatRGB24);
    rgb.BlitImage(ImageRef(width, height, width * 4, kTexFormatRGBA32, rgba.data()));
    // Texture order: the bottom row first.
    rgb.FlipImageY();
    return WritePNGFile(path, rgb);
}
