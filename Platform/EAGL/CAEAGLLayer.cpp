/*
 * Keeps a process-wide list of live layers, through which the context code finds the layer behind
 * a renderbuffer, and frees a layer's EGL surface when the layer goes.
 */
#include "Platform/EAGL/CAEAGLLayer.h"

#include "Platform/EAGL/EAGLInternal.h"

#include <algorithm>

const char* const kEAGLColorFormatRGBA8 = "EAGLColorFormatRGBA8";
const char* const kEAGLColorFormatRGB565 = "EAGLColorFormatRGB565";

std::vector<CAEAGLLayer*>& AllEAGLLayers()
{
    // Never destroyed: contexts and layers held by static objects use it until the very end.
    static std::vector<CAEAGLLayer*>* layers = new std::vector<CAEAGLLayer*>;
    return *layers;
}

void CAEAGLLayer::Impl::DestroySurface()
{
    if (surface != EGL_NO_SURFACE)
        eglDestroySurface(surfaceDisplay, surface);
    // With the fields reset, a second call does nothing and the next present makes a new surface.
    surface = EGL_NO_SURFACE;
    surfaceDisplay = EGL_NO_DISPLAY;
    windowSurface = false;
    window = 0;
    surfaceWidth = surfaceHeight = 0;
}

CAEAGLLayer::CAEAGLLayer() : m_Impl(new Impl)
{
    AllEAGLLayers().push_back(this);
}

CAEAGLLayer::~CAEAGLLayer()
{
    std::vector<CAEAGLLayer*>& layers = AllEAGLLayers();
    // Contexts walk this list and dereference its entries.
    layers.erase(std::remove(layers.begin(), layers.end(), this), layers.end());
    m_Impl->DestroySurface();
}
