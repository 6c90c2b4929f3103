#pragma once

// Every GL call of the devices goes through one table of function pointers, filled from the
// GL ES libraries; tests replace it to record the calls.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <stddef.h>

// The S3TC formats some headers lack.
#ifndef GL_COMPRESSED_RGBA_S3TC_DXT3_EXT
#define GL_COMPRESSED_RGBA_S3TC_DXT3_EXT 0x83F2
#endif
#ifndef GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
#define GL_COMPRESSED_RGBA_S3TC_DXT5_EXT 0x83F3
#endif

// Core functions that both APIs have.
#define VORNA_GL_COMMON_FUNCTIONS(X) \
    X(glActiveTexture) X(glBindBuffer) X(glBindTexture) X(glBlendFunc) X(glBufferData) X(glBufferSubData) \
    X(glClear) X(glClearColor) X(glClearDepthf) X(glClearStencil) X(glColorMask) X(glCompressedTexImage2D) \
    X(glCompressedTexSubImage2D) X(glCopyTexImage2D) X(glCopyTexSubImage2D) X(glCullFace) X(glDeleteBuffers) \
    X(glDeleteTextures) X(glDepthFunc) X(glDepthMask) X(glDepthRangef) X(glDisable) X(glDrawArrays) \
    X(glDrawElements) X(glEnable) X(glFinish) X(glFlush) X(glFrontFace) X(glGenBuffers) X(glGenTextures) \
    X(glGetBooleanv) X(glGetBufferParameteriv) X(glGetError) X(glGetFloatv) X(glGetIntegerv) X(glGetString) \
    X(glGetTexParameterfv) X(glGetTexParameteriv) X(glHint) X(glIsBuffer) X(glIsEnabled) X(glIsTexture) \
    X(glLineWidth) X(glPixelStorei) X(glPolygonOffset) X(glReadPixels) X(glSampleCoverage) X(glScissor) \
    X(glStencilFunc) X(glStencilMask) X(glStencilOp) X(glTexImage2D) X(glTexParameterf) X(glTexParameterfv) \
    X(glTexParameteri) X(glTexParameteriv) X(glTexSubImage2D) X(glViewport)

// Core functions of ES 2.0 only.
#define VORNA_GLES2_FUNCTIONS(X) \
    X(glAttachShader) X(glBindAttribLocation) X(glBindFramebuffer) X(glBindRenderbuffer) X(glBlendColor) \
    X(glBlendEquation) X(glBlendEquationSeparate) X(glBlendFuncSeparate) X(glCheckFramebufferStatus) \
    X(glCompileShader) X(glCreateProgram) X(glCreateShader) X(glDeleteFramebuffers) X(glDeleteProgram) \
    X(glDeleteRenderbuffers) X(glDeleteShader) X(glDetachShader) X(glDisableVertexAttribArray) \
    X(glEnableVertexAttribArray) X(glFramebufferRenderbuffer) X(glFramebufferTexture2D) X(glGenerateMipmap) \
    X(glGenFramebuffers) X(glGenRenderbuffers) X(glGetActiveAttrib) X(glGetActiveUniform) \
    X(glGetAttachedShaders) X(glGetAttribLocation) X(glGetFramebufferAttachmentParameteriv) X(glGetProgramiv) \
    X(glGetProgramInfoLog) X(glGetRenderbufferParameteriv) X(glGetShaderiv) X(glGetShaderInfoLog) \
    X(glGetShaderPrecisionFormat) X(glGetShaderSource) X(glGetUniformfv) X(glGetUniformiv) \
    X(glGetUniformLocation) X(glGetVertexAttribfv) X(glGetVertexAttribiv) X(glGetVertexAttribPointerv) \
    X(glIsFramebuffer) X(glIsProgram) X(glIsRenderbuffer) X(glIsShader) X(glLinkProgram) \
    X(glReleaseShaderCompiler) X(glRenderbufferStorage) X(glShaderBinary) X(glShaderSource) \
    X(glStencilFuncSeparate) X(glStencilMaskSeparate) X(glStencilOpSeparate) X(glUniform1f) X(glUniform1fv) \
    X(glUniform1i) X(glUniform1iv) X(glUniform2f) X(glUniform2fv) X(glUniform2i) X(glUniform2iv) \
    X(glUniform3f) X(glUniform3fv) X(glUniform3i) X(glUniform3iv) X(glUniform4f) X(glUniform4fv) \
    X(glUniform4i) X(glUniform4iv) X(glUniformMatrix2fv) X(glUniformMatrix3fv) X(glUniformMatrix4fv) \
    X(glUseProgram) X(glValidateProgram) X(glVertexAttrib1f) X(glVertexAttrib1fv) X(glVertexAttrib2f) \
    X(glVertexAttrib2fv) X(glVertexAttrib3f) X(glVertexAttrib3fv) X(glVertexAttrib4f) X(glVertexAttrib4fv) \
    X(glVertexAttribPointer)

// Core functions of ES 1.1 only (the fixed-point variants are left out).
#define VORNA_GLES1_FUNCTIONS(X) \
    X(glAlphaFunc) X(glClipPlanef) X(glColor4f) X(glFogf) X(glFogfv) X(glFrustumf) X(glGetClipPlanef) \
    X(glGetLightfv) X(glGetMaterialfv) X(glGetTexEnvfv) X(glLightModelf) X(glLightModelfv) X(glLightf) \
    X(glLightfv) X(glLoadMatrixf) X(glMaterialf) X(glMaterialfv) X(glMultMatrixf) X(glMultiTexCoord4f) \
    X(glNormal3f) X(glOrthof) X(glPointParameterf) X(glPointParameterfv) X(glPointSize) X(glRotatef) \
    X(glScalef) X(glTexEnvf) X(glTexEnvfv) X(glTranslatef) X(glClientActiveTexture) X(glColor4ub) \
    X(glColorPointer) X(glDisableClientState) X(glEnableClientState) X(glGetPointerv) X(glGetTexEnviv) \
    X(glLoadIdentity) X(glLogicOp) X(glMatrixMode) X(glNormalPointer) X(glPopMatrix) X(glPushMatrix) \
    X(glShadeModel) X(glTexCoordPointer) X(glTexEnvi) X(glTexEnviv) X(glVertexPointer)

// The framebuffer blit of ES 3.0, which an ES 2.0 context of a later version has too.
#ifndef GL_READ_FRAMEBUFFER
#define GL_READ_FRAMEBUFFER 0x8CA8
#endif
#ifndef GL_DRAW_FRAMEBUFFER
#define GL_DRAW_FRAMEBUFFER 0x8CA9
#endif
#ifndef GL_ES_VERSION_3_0
extern "C" GL_APICALL void GL_APIENTRY glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0,
                                                         GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter);
#endif

// Extension functions (and later versions' ones), found through the platform's loader; null when
// the context lacks them.
#define VORNA_GL_EXTENSION_FUNCTIONS(X) \
    X(glBlitFramebuffer) X(glDiscardFramebufferEXT) X(glRenderbufferStorageMultisampleAPPLE) \
    X(glResolveMultisampleFramebufferAPPLE) X(glMapBufferOES) X(glUnmapBufferOES) X(glBindVertexArrayOES) \
    X(glGenVertexArraysOES) X(glDeleteVertexArraysOES) X(glIsVertexArrayOES) X(glGenFramebuffersOES) \
    X(glDeleteFramebuffersOES) X(glBindFramebufferOES) X(glGenRenderbuffersOES) X(glDeleteRenderbuffersOES) \
    X(glBindRenderbufferOES) X(glRenderbufferStorageOES) X(glFramebufferRenderbufferOES) \
    X(glFramebufferTexture2DOES) X(glCheckFramebufferStatusOES) X(glGetRenderbufferParameterivOES) \
    X(glGetFramebufferAttachmentParameterivOES) \
    X(glGenerateMipmapOES) X(glBlendEquationOES) X(glBlendFuncSeparateOES) X(glBlendEquationSeparateOES)

#define VORNA_GL_ALL_FUNCTIONS(X) \
    VORNA_GL_COMMON_FUNCTIONS(X) VORNA_GLES2_FUNCTIONS(X) VORNA_GLES1_FUNCTIONS(X) VORNA_GL_EXTENSION_FUNCTIONS(X)

struct GLFunctions
{
#define VORNA_GL_DECLARE(name) decltype(&::name) name;
    VORNA_GL_ALL_FUNCTIONS(VORNA_GL_DECLARE)
#undef VORNA_GL_DECLARE
};

// The table the devices call: gGL.glClear(GL_COLOR_BUFFER_BIT).
extern GLFunctions gGL;

// The platform's look-up of extension functions (eglGetProcAddress behind the EGL stand-in).
typedef void* (*GLProcAddressFunc)(const char* name);

enum GLApi
{
    kGLApiES1 = 1,
    kGLApiES2 = 2,
};

// Fills the table for the API from libGLESv1_CM or libGLESv2: core functions from the library,
// extension functions through the loader (or the library when there is none). Functions the
// API lacks stay null. True when every core function of the API was found.
bool LoadGLFunctions(GLFunctions& table, GLApi api, GLProcAddressFunc loader);
// The same into gGL.
bool LoadGLFunctions(GLApi api, GLProcAddressFunc loader);

// The name of the table entry at a byte offset into GLFunctions, or null.
const char* GetGLFunctionName(size_t offset);
