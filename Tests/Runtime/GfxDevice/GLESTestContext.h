#pragma once

#include <stdint.h>

// A headless Mesa GL ES context on a small pbuffer, current on the calling thread while it lives.
// The test binaries use it in place of the platform's context; EGL stays in this file's source.
class GLESTestContext
{
public:
    // api: 1 for ES 1.1, 2 for ES 2.0. The config has exactly 8 bits per colour channel, or
    // 5-6-5 without alpha when rgb565 is set.
    explicit GLESTestContext(int api = 2, int width = 4, int height = 4, bool rgb565 = false);
    ~GLESTestContext();
    GLESTestContext(const GLESTestContext&) = delete;
    GLESTestContext& operator=(const GLESTestContext&) = delete;

    bool IsOk() const { return m_Ok; }
    int GetApi() const { return m_Api; }

    // eglGetProcAddress, for the GL function table's extension look-ups.
    static void* GetProcAddress(const char* name);

private:
    void* m_Display;
    void* m_Context;
    void* m_Surface;
    int m_Api;
    bool m_Ok;
};

// The pixel at (x, y) of the bound framebuffer, as R, G, B, A bytes.
uint32_t ReadPixelRGBA(int x, int y);
// Expects each channel of a packed R, G, B, A pixel within tolerance of the given bytes.
void ExpectPixelNear(uint32_t pixel, int r, int g, int b, int a, int tolerance = 1);
