#pragma once

// The screen surface, as the graphics devices see it: the framebuffer that receives screen
// rendering, the present, and the multisample resolve before a render-texture switch. The shell
// registers the surface's functions; without them nothing is presented or resolved and the
// screen has no size.
extern unsigned ScreenFramebufferName;
struct ScreenSurfaceHooks
{
    void (*presentMainSurface)();
    bool (*needsMSAAResolve)(unsigned targetFramebuffer);
    bool (*resolveMSAAForRenderTarget)(unsigned targetFramebuffer, unsigned colorTexture, unsigned colorRenderbuffer,
                                       unsigned depthTexture, unsigned depthRenderbuffer);
    // The screen's current size in pixels; false while there is no screen.
    bool (*getScreenSize)(int* width, int* height);
};
ScreenSurfaceHooks& GetScreenSurfaceHooks();
void PresentToScreen();
bool NeedsMSAAResolve(unsigned targetFramebuffer);
bool ResolveMSAAForRenderTarget(unsigned targetFramebuffer, unsigned colorTexture, unsigned colorRenderbuffer,
                                unsigned depthTexture, unsigned depthRenderbuffer);
bool GetScreenSurfaceSize(int* width, int* height);
