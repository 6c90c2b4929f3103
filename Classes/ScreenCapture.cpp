#include "Runtime/GfxDevice/opengles/GLFunctions.h"

#include "Classes/ScreenCapture.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <unistd.h>

#include "Classes/EAGLSurface.h"
#include "Classes/OutputFile.h"
#include "Classes/ShellState.h"
#include "Platform/EAGL/EAGLContext.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"

namespace
{
void BindFramebuffer(unsigned name)
{
    if (gGL.glBindFramebuffer)
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, name);
    else if (gGL.glBindFramebufferOES)
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, name);
}

// libpng reports through longjmp; nothing with a destructor lives in this frame.
bool EncodePNG(FILE* file, const unsigned char* rgba, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + size_t(y) * size_t(width) * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}
}

bool ReadScreenSurfacePixels(std::vector<unsigned char>* rgba, int* width, int* height)
{
    const ShellState& shell = GetShellState();
    const EAGLSurface& surface = GetMainSurface();
    if (!shell.context || surface.framebuffer == 0 || surface.width < 1 || surface.height < 1 ||
        !gGL.glReadPixels || EAGLContext::currentContext() != shell.context.get())
        return false;
    const int w = int(surface.width), h = int(surface.height);
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    // The resolved colour buffer: the multisample one cannot be read directly.
    BindFramebuffer(surface.framebuffer);
    gGL.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindFramebuffer(ScreenFramebufferName);
    if (gGL.glGetError() != GL_NO_ERROR)
        return false;
    const size_t row = size_t(w) * 4;
    rgba->resize(pixels.size());
    for (int y = 0; y < h; ++y)
        std::copy(pixels.begin() + long(size_t(h - 1 - y) * row), pixels.begin() + long(size_t(h - y) * row),
                  rgba->begin() + long(size_t(y) * row));
    *width = w;
    *height = h;
    return true;
}

bool WritePNGFile(const std::string& path, const unsigned char* rgba, int width, int height)
{
    if (path.empty() || !rgba || width < 1 || height < 1)
        return false;
    std::string temporary, reason;
    const int fd = CreateTemporaryBeside(path, &temporary, &reason);
    FILE* file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!file)
    {
        if (fd >= 0)
        {
            reason = std::strerror(errno);
            close(fd);
            unlink(temporary.c_str());
        }
        std::fprintf(stderr, "vorna-player: cannot write %s: %s\n", path.c_str(), reason.c_str());
        return false;
    }
    const bool encoded = EncodePNG(file, rgba, width, height);
    const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !flushed || !closed)
    {
        unlink(temporary.c_str());
        std::fprintf(stderr, "vorna-player: cannot write %s: %s\n", path.c_str(),
                     encoded ? std::strerror(error) : "the image could not be encoded");
        return false;
    }
    if (!ReplaceWithTemporary(temporary, path, &reason))
    {
        std::fprintf(stderr, "vorna-player: cannot write %s: %s\n", path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

bool CaptureScreenToPNG(const std::string& path, bool keepAlpha)
{
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!ReadScreenSurfacePixels(&rgba, &width, &height))
    {
        std::fprintf(stderr, "vorna-player: cannot read the screen for %s\n", path.c_str());
        return false;
    }
    if (!keepAlpha)
        for (size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
    return WritePNGFile(path, rgba.data(), width, height);
}
