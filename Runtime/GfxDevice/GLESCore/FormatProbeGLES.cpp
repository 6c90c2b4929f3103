/*
 * Finds out which colour texture formats the driver can render into by building a small
 * framebuffer and asking for its status. FromTable picks the core or the OES entry points, and
 * Complete has to hold for them before a probe object is built, as its constructor calls them
 * unchecked. One probe object can test several formats in turn on the same texture; its destructor
 * rebinds the framebuffer and renderbuffer it found.
 */
#include "Runtime/GfxDevice/GLESCore/FormatProbeGLES.h"

FramebufferCallsGLES FramebufferCallsGLES::FromTable(bool oes)
{
    FramebufferCallsGLES calls;
    calls.genFramebuffers = oes ? gGL.glGenFramebuffersOES : gGL.glGenFramebuffers;
    calls.bindFramebuffer = oes ? gGL.glBindFramebufferOES : gGL.glBindFramebuffer;
    calls.deleteFramebuffers = oes ? gGL.glDeleteFramebuffersOES : gGL.glDeleteFramebuffers;
    calls.genRenderbuffers = oes ? gGL.glGenRenderbuffersOES : gGL.glGenRenderbuffers;
    calls.bindRenderbuffer = oes ? gGL.glBindRenderbufferOES : gGL.glBindRenderbuffer;
    calls.deleteRenderbuffers = oes ? gGL.glDeleteRenderbuffersOES : gGL.glDeleteRenderbuffers;
    calls.renderbufferStorage = oes ? gGL.glRenderbufferStorageOES : gGL.glRenderbufferStorage;
    calls.framebufferTexture2D = oes ? gGL.glFramebufferTexture2DOES : gGL.glFramebufferTexture2D;
    calls.framebufferRenderbuffer = oes ? gGL.glFramebufferRenderbufferOES : gGL.glFramebufferRenderbuffer;
    calls.checkFramebufferStatus = oes ? gGL.glCheckFramebufferStatusOES : gGL.glCheckFramebufferStatus;
    return calls;
}

bool FramebufferCallsGLES::Complete() const
{
    return genFramebuffers != nullptr && bindFramebuffer != nullptr && deleteFramebuffers != nullptr &&
           genRenderbuffers != nullptr && bindRenderbuffer != nullptr && deleteRenderbuffers != nullptr &&
           renderbufferStorage != nullptr && framebufferTexture2D != nullptr && framebufferRenderbuffer != nullptr &&
           checkFramebufferStatus != nullptr;
}

FormatProbeGLES::FormatProbeGLES(const FramebufferCallsGLES& calls)
    : m_Calls(calls), m_SavedFramebuffer(0), m_SavedRenderbuffer(0), m_Framebuffer(0), m_Depth(0), m_Texture(0)
{
    // Read before the binds below, which would overwrite both. The OES tokens have the same values
    // as the core names, so these names serve both APIs.
    gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_SavedFramebuffer);
    gGL.glGetIntegerv(GL_RENDERBUFFER_BINDING, &m_SavedRenderbuffer);
    m_Calls.genFramebuffers(1, &m_Framebuffer);
    m_Calls.bindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    m_Calls.genRenderbuffers(1, &m_Depth);
    m_Calls.bindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    // 8 x 8 matches the texture of Probe; ES 2.0 calls a framebuffer with attachments of different
    // sizes incomplete.
    m_Calls.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 8, 8);
    gGL.glGenTextures(1, &m_Texture);
    gGL.glBindTexture(GL_TEXTURE_2D, m_Texture);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The default minification filter needs mipmaps, and this texture has only level 0.
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FormatProbeGLES::~FormatProbeGLES()
{
    // Detached while the probe framebuffer is still bound, as these calls act on the bound one;
    // the old bindings return before the objects are deleted.
    m_Calls.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    m_Calls.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    m_Calls.bindFramebuffer(GL_FRAMEBUFFER, GLuint(m_SavedFramebuffer));
    m_Calls.bindRenderbuffer(GL_RENDERBUFFER, GLuint(m_SavedRenderbuffer));
    gGL.glBindTexture(GL_TEXTURE_2D, 0);
    gGL.glDeleteTextures(1, &m_Texture);
    m_Calls.deleteRenderbuffers(1, &m_Depth);
    m_Calls.deleteFramebuffers(1, &m_Framebuffer);
}

bool FormatProbeGLES::Probe(GLenum format, GLenum type)
{
    gGL.glBindTexture(GL_TEXTURE_2D, m_Texture);
    // OpenGL ES 2.0 wants the internal format to match the format; the null pointer allocates the
    // image without uploading pixels.
    gGL.glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), 8, 8, 0, format, type, nullptr);
    m_Calls.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    m_Calls.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    return m_Calls.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}
