/*
 * Gives each mesh channel's component count and GL type, indexed by ShaderChannel; colour alone
 * uses bytes.
 */
#include "Runtime/GfxDevice/opengles/ChannelFormatGLES.h"

#include "Runtime/GfxDevice/opengles/GLFunctions.h"

const ChannelFormatGLES kChannelFormatsGLES[kShaderChannelCount] = {
    {3, GL_FLOAT}, {3, GL_FLOAT}, {4, GL_UNSIGNED_BYTE}, {2, GL_FLOAT}, {2, GL_FLOAT}, {4, GL_FLOAT},
};
