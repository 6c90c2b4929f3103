/*
 * Remembers what was last sent to GL so that unchanged values cost no call. The Apply functions
 * compare a wanted value with the cached one, send it where they differ and store it, so cache and
 * GL stay in step only if changes go through the cache or are followed by Forget. NoteBlendState
 * just decides whether a blend state needs sending; factors and colour mask go out through
 * ApplyBlend and ApplyColorMask.
 */
#include "Runtime/GfxDevice/GLESCore/GLESCachedState.h"

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

namespace
{
void FillFloats(float* out, int count, float value)
{
    for (int i = 0; i < count; ++i)
        out[i] = value;
}
}

void GLESCachedState::Forget()
{
    // Values no real setting takes, so the next comparison fails and the setting is sent.
    depthFunc = -1;
    depthWrite = -1;
    blending = -1;
    srcBlend = dstBlend = srcBlendAlpha = dstBlendAlpha = -1;
    blendOp = blendOpAlpha = -1;
    alphaFunc = -1;
    alphaValue = -1.0f;
    culling = -1;
    negativeScale = 0;
    userBackface = 0;
    normalization = -1;
    scissor = -1;
    FillFloats(matDiffuse, 4, -1.0f);
    FillFloats(matAmbient, 4, -1.0f);
    FillFloats(matSpecular, 4, -1.0f);
    FillFloats(matEmissive, 4, -1.0f);
    FillFloats(ambient, 4, -1.0f);
    matShininess = -1.0f;
    colorMaterial = -1;
    offsetFactor = -1000.0f;
    offsetUnits = -1000.0f;
    colorWriteMask = -1;
    FillFloats(color, 4, -1.0f);
    activeTextureUnit = -1;
    texGenPositionMask = 0;
    texGenNormalMask = 0;
    for (int i = 0; i < 4; ++i)
        viewport[i] = scissorRect[i] = 0;
    currentStencilRef = -1;
}

bool GLESCachedState::NoteBlendState(const DeviceBlendState* state, float alphaRef)
{
    // alphaValue is compared but not stored here; after Forget it is -1, so a reference of 0 or
    // more counts as a change even for the same state object.
    if (state == currentBlend && alphaRef == alphaValue)
        return false;
    currentBlend = state;
    return state != nullptr;
}

void GLESCachedState::ApplyColorMask(int mask)
{
    if (mask == colorWriteMask)
        return;
    // Bit 8 is red, 4 green, 2 blue and 1 alpha: a mask of 14 writes colour and leaves alpha
    // alone.
    gGL.glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
    colorWriteMask = mask;
}

void GLESCachedState::SetBlendingOff()
{
    if (blending == 0)
        return;
    gGL.glDisable(GL_BLEND);
    blending = 0;
}

void GLESCachedState::ApplyBlend(int src, int dst, int srcAlpha, int dstAlpha, bool separate, int op, int opAlpha)
{
    // Source times one plus destination times zero is the source itself, so blending can be off.
    // The cached factors stay valid, as glDisable does not change GL's.
    if (src == GL_ONE && dst == GL_ZERO && srcAlpha == GL_ONE && dstAlpha == GL_ZERO)
    {
        SetBlendingOff();
        return;
    }
    if (src != srcBlend || dst != dstBlend || srcAlpha != srcBlendAlpha || dstAlpha != dstBlendAlpha)
    {
        if (separate)
            gGL.glBlendFuncSeparate(GLenum(src), GLenum(dst), GLenum(srcAlpha), GLenum(dstAlpha));
        else
            gGL.glBlendFunc(GLenum(src), GLenum(dst));
        srcBlend = src;
        dstBlend = dst;
        srcBlendAlpha = srcAlpha;
        dstBlendAlpha = dstAlpha;
    }
    if (separate && gGraphicsCaps.hasBlendOps && (op != blendOp || opAlpha != blendOpAlpha))
    {
        gGL.glBlendEquationSeparate(GLenum(op), GLenum(opAlpha));
        blendOp = op;
        blendOpAlpha = opAlpha;
    }
    if (blending != 1)
    {
        gGL.glEnable(GL_BLEND);
        blending = 1;
    }
}

void GLESCachedState::ApplyRasterState(const DeviceRasterState* state, bool unknownCullTurnsOff)
{
    currentRaster = state;
    if (state == nullptr)
        return;
    const RasterStateDesc& d = state->sourceState;
    if (d.cullMode != culling)
    {
        if (d.cullMode == kCullFront || d.cullMode == kCullBack)
        {
            gGL.glCullFace(d.cullMode == kCullFront ? GL_FRONT : GL_BACK);
            gGL.glEnable(GL_CULL_FACE);
        }
        else if (d.cullMode == kCullOff || unknownCullTurnsOff)
            gGL.glDisable(GL_CULL_FACE);
        culling = d.cullMode;
    }
    const float factor = d.slopeScaledDepthBias;
    const float units = float(d.depthBias);
    if (factor == offsetFactor && units == offsetUnits)
        return;
    gGL.glPolygonOffset(factor, units);
    // Only a zero pair turns the offset off: factor 0 with units 1 still enables it.
    if (factor != 0.0f || units != 0.0f)
        gGL.glEnable(GL_POLYGON_OFFSET_FILL);
    else
        gGL.glDisable(GL_POLYGON_OFFSET_FILL);
    offsetFactor = factor;
    offsetUnits = units;
}

void GLESCachedState::SendFrontFace() const
{
    // Works only while both flags are exactly 0 or 1, as they are compared for equality.
    gGL.glFrontFace(negativeScale == userBackface ? GL_CW : GL_CCW);
}

void ForgetFogParamsGLES(FogParams& fog)
{
    // Fog is kept outside GLESCachedState, so Forget does not cover it.
    fog.mode = kFogUnknown;
    FillFloats(fog.color, 4, -1.0f);
    fog.start = -1.0f;
    fog.end = -1.0f;
    fog.density = -1.0f;
}
