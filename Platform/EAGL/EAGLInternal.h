#pragma once

// The shared state of the EAGL stand-in's sources.

#include "Platform/EAGL/CAEAGLLayer.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/EAGL/EGLPlatform.h"

#include <vector>

struct EAGLContext::Impl
{
    EGLPlatformDisplay* display = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    // An ES 3 context sharing the renderbuffers, which blits them to the screen, so presenting
    // leaves no trace in the caller's GL state.
    EGLContext presenter = EGL_NO_CONTEXT;
    unsigned presenterFramebuffer = 0;
    bool presenterFailed = false;
};

struct CAEAGLLayer::Impl
{
    // The renderbuffer that has this layer's storage, and its size.
    EAGLContext* storageContext = nullptr;
    unsigned renderbuffer = 0;
    int width = 0;
    int height = 0;

    // Where the layer was last presented.
    EAGLContext* presentedBy = nullptr;
    EGLDisplay surfaceDisplay = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    bool windowSurface = false;
    unsigned long window = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int presentCount = 0;

    void DestroySurface();
};

// Every layer that exists.
std::vector<CAEAGLLayer*>& AllEAGLLayers();
