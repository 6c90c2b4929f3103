#pragma once

// EGL under the EAGL stand-in; for its own sources only.

#define EGL_NO_X11 1
#include <EGL/egl.h>
#include <EGL/eglext.h>

struct EGLPlatformDisplay
{
    EGLDisplay display = EGL_NO_DISPLAY;
    // An X11 display, which can also make window surfaces.
    bool x11 = false;
    void* nativeDisplay = nullptr;
};

// The display contexts are made on: the X11 one when the UIKit showWindow setting is on and it
// can be had, else the surfaceless one. Null (with the reason on standard error, once) when
// neither starts or lacks configless and surfaceless contexts.
EGLPlatformDisplay* ContextDisplay();

// The config with exactly 8 bits per colour channel (Mesa lists the 10-10-10-2 ones first) for
// an off-screen buffer, or for a window surface of the X11 visual (any visual when 0).
EGLConfig ChoosePbufferConfig(const EGLPlatformDisplay& display);
EGLConfig ChooseWindowConfig(const EGLPlatformDisplay& display, unsigned long visualId);

// From the X11 side, kept apart so that Xlib's names stay in one source.
void* OpenX11Display();
unsigned long X11WindowVisual(void* display, unsigned long window);
