/*
 * Routes presenting, multisample resolving and the screen size query to one process-wide set of
 * function pointers, which is empty until filled in through the reference GetScreenSurfaceHooks
 * returns.
 */
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"

unsigned ScreenFramebufferName = 0;

namespace
{
ScreenSurfaceHooks gSurfaceHooks = {};
}

ScreenSurfaceHooks& GetScreenSurfaceHooks()
{
    return gSurfaceHooks;
}

void PresentToScreen()
{
    if (gSurfaceHooks.presentMainSurface)
        gSurfaceHooks.presentMainSurface();
}

bool NeedsMSAAResolve(unsigned targetFramebuffer)
{
    return gSurfaceHooks.needsMSAAResolve && gSurfaceHooks.needsMSAAResolve(targetFramebuffer);
}

bool ResolveMSAAForRenderTarget(unsigned targetFramebuffer, unsigned colorTexture, unsigned colorRenderbuffer,
                                unsigned depthTexture, unsigned depthRenderbuffer)
{
    // A hook that is not set counts as false, so callers can't tell it from a resolve that
    // reported false.
    return gSurfaceHooks.resolveMSAAForRenderTarget &&
           gSurfaceHooks.resolveMSAAForRenderTarget(targetFramebuffer, colorTexture, colorRenderbuffer, depthTexture,
                                                   depthRenderbuffer);
}

bool GetScreenSurfaceSize(int* width, int* height)
{
    // Without the hook, width and height are left untouched.
    return gSurfaceHooks.getScreenSize && gSurfaceHooks.getScreenSize(width, height);
}
