#pragma once

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

// The framebuffer-object calls of one GL ES API: ES 2.0's core ones or ES 1.1's OES extension.
struct FramebufferCallsGLES
{
    // Read from the table each time: a new context refills it.
    static FramebufferCallsGLES FromTable(bool oes);
    // Every call is there.
    bool Complete() const;

    decltype(&::glGenFramebuffers) genFramebuffers;
    decltype(&::glBindFramebuffer) bindFramebuffer;
    decltype(&::glDeleteFramebuffers) deleteFramebuffers;
    decltype(&::glGenRenderbuffers) genRenderbuffers;
    decltype(&::glBindRenderbuffer) bindRenderbuffer;
    decltype(&::glDeleteRenderbuffers) deleteRenderbuffers;
    decltype(&::glRenderbufferStorage) renderbufferStorage;
    decltype(&::glFramebufferTexture2D) framebufferTexture2D;
    decltype(&::glFramebufferRenderbuffer) framebufferRenderbuffer;
    decltype(&::glCheckFramebufferStatus) checkFramebufferStatus;
};

// The framebuffer, renderbuffer and texture the render-texture probes attach, with the bindings
// they found, put back when it goes.
class FormatProbeGLES
{
public:
    explicit FormatProbeGLES(const FramebufferCallsGLES& calls);
    ~FormatProbeGLES();
    FormatProbeGLES(const FormatProbeGLES&) = delete;
    FormatProbeGLES& operator=(const FormatProbeGLES&) = delete;

    // Can a colour texture of this GL form be rendered into (with a 16-bit depth buffer).
    bool Probe(GLenum format, GLenum type);

private:
    FramebufferCallsGLES m_Calls;
    GLint m_SavedFramebuffer;
    GLint m_SavedRenderbuffer;
    GLuint m_Framebuffer;
    GLuint m_Depth;
    GLuint m_Texture;
};
