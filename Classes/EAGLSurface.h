#pragma once

class CAEAGLLayer;
class UIView;

// GL enums of the surface's formats.
const unsigned kGLColorFormatRGBA8 = 0x8058;
const unsigned kGLColorFormatRGB565 = 0x8D62;
const unsigned kGLDepthComponent16 = 0x81A5;

// The screen: a colour renderbuffer with the layer's storage in a framebuffer, an optional depth
// renderbuffer, and with 2 or more samples a multisample framebuffer that is resolved before
// each present.
struct EAGLSurface
{
    unsigned colorFormat = kGLColorFormatRGBA8;
    unsigned depthFormat = kGLDepthComponent16;
    unsigned framebuffer = 0;
    unsigned colorRenderbuffer = 0;
    unsigned depthRenderbuffer = 0;
    int samples = 0;
    unsigned msaaFramebuffer = 0;
    unsigned msaaColorRenderbuffer = 0;
    unsigned msaaDepthRenderbuffer = 0;
    float width = 0;
    float height = 0;
    CAEAGLLayer* layer = nullptr;
    bool use32BitColor = true;
};

// The one surface of the process.
EAGLSurface& GetMainSurface();

bool InitGLESSurface(UIView* view, unsigned colorFormat, unsigned depthFormat, int samples, EAGLSurface* surface);
bool CreateSurface(UIView* view, EAGLSurface* surface);
void CreateSurfaceGLES(EAGLSurface* surface);
void CreateExtraBuffers(EAGLSurface* surface);
void DestroySurfaceGLES(EAGLSurface* surface);
void DestroyExtraBuffers(EAGLSurface* surface);
void DestroySurface(EAGLSurface* surface);
void PresentSurface(EAGLSurface* surface);
void PresentMainSurface();
void ProbeGLExtensions();
bool IsDiscardSupported();
bool IsMultisampleSupported();
bool SurfaceNeedsMSAAResolve(unsigned targetFramebuffer);
bool SurfaceResolveMSAAForRenderTarget(unsigned targetFramebuffer, unsigned colorTexture, unsigned colorRenderbuffer,
                                       unsigned depthTexture, unsigned depthRenderbuffer);
// Registers the present and resolve with the graphics devices' side of the screen.
void InstallScreenSurfaceHooks();
// Forgets the support flags (for a new context).
void ResetSurfaceSupportFlags();

// Reports a pending GL error with the source position; never acts on it.
void CheckGLError(const char* file, int line);
#define CHECK_GL_ERROR() CheckGLError(__FILE__, __LINE__)
