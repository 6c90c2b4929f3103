/*
 * Opens the X display that DISPLAY names and looks up a window's visual ID, giving 0 if that
 * fails.
 */
#include "Platform/EAGL/EGLPlatform.h"

#include <X11/Xlib.h>

void* OpenX11Display()
{
    return XOpenDisplay(nullptr);
}

unsigned long X11WindowVisual(void* display, unsigned long window)
{
    XWindowAttributes attributes;
    if (!display || !XGetWindowAttributes(static_cast<Display*>(display), window, &attributes) || !attributes.visual)
        return 0;
    return XVisualIDFromVisual(attributes.visual);
}
