/*
 * Translates a stencil description into GL values once, at construction, through the two
 * conversion functions passed in, storing each face in the order that ApplyStencilStateGLES reads
 * it.
 */
#include "Runtime/GfxDevice/GLESCore/GLESStencilState.h"

GLESStencilState::GLESStencilState(const StencilStateDesc& d, unsigned (*compareFunction)(int), unsigned (*stencilOp)(int))
    : DeviceStencilState(d)
{
    glFront[0] = compareFunction(d.stencilFuncFront);
    glFront[1] = stencilOp(d.stencilFailOpFront);
    glFront[2] = stencilOp(d.depthFailOpFront);
    glFront[3] = stencilOp(d.stencilPassOpFront);
    glBack[0] = compareFunction(d.stencilFuncBack);
    glBack[1] = stencilOp(d.stencilFailOpBack);
    glBack[2] = stencilOp(d.depthFailOpBack);
    glBack[3] = stencilOp(d.stencilPassOpBack);
}
