/*
 * Translates engine blend, depth and stencil descriptors into GL constants through lookup tables,
 * and keeps the rest of the render state in the device's m_State. The matrix, material and
 * lighting setters store values there, the matrix ones together with a dirty bit. SetBlendState
 * pushes colour mask and blending through that same cache, while DisableScissor calls GL directly.
 * InvalidateState resets the cache, the matrices and the built-in vectors together, so that no
 * stale record outlives the GL state it described.
 */
#include "Runtime/GfxDevice/opengles20/Private/RenderStateGLES20.h"

#include <algorithm>

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/Private/BuiltinVectorsGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/ImmediateDrawGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/RenderTextureGLES20.h"

namespace
{

// The four tables are indexed by the raw descriptor value, so their order has to follow the
// engine's enums; an entry inserted in the middle would shift all the later modes.
const GLenum kBlendFactorsGLES20[kBlendCount] = {
    GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA,
};
const GLenum kBlendOpsGLES20[kBlendOpCount] = {
    GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN_EXT, GL_MAX_EXT,
};
// Values 0 and 1 both give GL_NEVER, and so does an out-of-range value; 4 gives GL_LEQUAL.
const GLenum kCompareFunctionsGLES20[kFuncCount] = {
    GL_NEVER, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS,
};
const GLenum kStencilOpsGLES20[kStencilOpCount] = {
    GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP,
};

// Out-of-range descriptor words map to the first entry rather than past the table.
template<size_t N>
GLenum Translate(const GLenum (&table)[N], int value)
{
    // N is deduced from the table passed, so the bound cannot drift from it. The fallback depends
    // on the table: GL_ZERO for factors, GL_FUNC_ADD for operations, GL_NEVER for comparisons,
    // GL_KEEP for stencil operations.
    return value >= 0 && size_t(value) < N ? table[value] : table[0];
}

}

RenderStateGLES20::RenderStateGLES20(GfxDeviceGLES20& device) : m_Device(device)
{
}

DeviceDepthState* RenderStateGLES20::NewDepthState(const DepthStateDesc& d)
{
    const GLenum func = Translate(kCompareFunctionsGLES20, d.depthFunc);
    return new GLESDepthState(d, func, int(func), func == GL_NEVER);
}

DeviceStencilState* RenderStateGLES20::NewStencilState(const StencilStateDesc& d)
{
    // The translations are handed over as functions, so the shared stencil class needs no
    // knowledge of these tables.
    return new GLESStencilState(
        d, [](int value) -> unsigned { return Translate(kCompareFunctionsGLES20, value); },
        [](int value) -> unsigned { return Translate(kStencilOpsGLES20, value); });
}

void RenderStateGLES20::ResetMatrixSet()
{
    GLES20StateCache::MatrixSet& m = m_Device.m_State.matrices;
    m.world.SetIdentity();
    m.view.SetIdentity();
    m.projection.SetIdentity();
    m.projectionCopy.SetIdentity();
    m.worldView.SetIdentity();
    // Bits 1 (world), 2 (view) and 4 (projection) together: all three count as changed.
    m.dirty = 7;
}

void RenderStateGLES20::ResetStateCache()
{
    GLES20StateCache& s = m_Device.m_State;
    s.Forget();
    s.lighting = 0;
    s.separateSpecular = 0;
    for (int i = 0; i < kMaxTextureUnitsGLES20; ++i)
        s.textures[i].Reset();
    s.textureCount = 0;
    s.lightCount = 0;
    for (int i = 0; i < kMaxLightsGLES20; ++i)
        s.lightTypes[i] = kLightDirectional;
    s.vertexColorsPresent = 1;
    s.activeGpuProgram = nullptr;
    s.programProperties = nullptr;
    // 0 is GL's own name for no program, so -1 is the value that matches no binding at all.
    s.currentProgram = -1;
    // Comes last so that it works on the cleared record, not on the values from before the reset.
    m_Device.ApplyFrontFace();
}

void RenderStateGLES20::InvalidateState()
{
    ForgetFogParamsGLES(m_Device.m_FogParams);
    ResetStateCache();
    ResetMatrixSet();
    ReleaseImmediateQuadBufferGLES20(m_Device.m_ImmediateQuads, true);

    BuiltinParamValues& values = m_Device.m_BuiltinParamValues;
    // Relies on the material vectors being consecutive in the enum: a vector inserted between
    // these two would be set to ones as well.
    for (int i = kVecMaterialEmission; i <= kVecMaterialShininess; ++i)
        SetBuiltinVectorGLES20(values, i, 1.0f, 1.0f, 1.0f, 1.0f);
    SetBuiltinVectorGLES20(values, kVecFogColor, 0.0f, 0.0f, 0.0f, 0.0f);
    SetBuiltinVectorGLES20(values, kVecFogParams, 0.0f, 0.0f, 0.0f, 0.0f);
    SetBuiltinVectorGLES20(values, kVecAlphaTestReference, 0.0f, 0.0f, 0.0f, 0.0f);
    SetBuiltinVectorGLES20(values, kVecFFColor, 1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < kMaxTextureUnitsGLES20; ++i)
        SetBuiltinVectorGLES20(values, kVecTextureEnvColor0 + i, 0.0f, 0.0f, 0.0f, 0.0f);
}

void RenderStateGLES20::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    GLES20StateCache& s = m_Device.m_State;
    // The alpha reference is part of the comparison because it can change the recorded alpha test
    // even when the state object stays the same.
    if (!s.NoteBlendState(state, alphaRef))
        return;
    const BlendStateDesc& d = state->sourceState;
    const int src = int(Translate(kBlendFactorsGLES20, d.srcBlend));
    const int dst = int(Translate(kBlendFactorsGLES20, d.dstBlend));
    const int srcAlpha = int(Translate(kBlendFactorsGLES20, d.srcBlendAlpha));
    const int dstAlpha = int(Translate(kBlendFactorsGLES20, d.dstBlendAlpha));
    const int op = int(Translate(kBlendOpsGLES20, d.blendOp));
    const int opAlpha = int(Translate(kBlendOpsGLES20, d.blendOpAlpha));
    // ONE and ZERO for both colour and alpha write the source unchanged. The result matters just
    // for the colour mask workaround below.
    const bool blendOff = src == GL_ONE && dst == GL_ZERO && srcAlpha == GL_ONE && dstAlpha == GL_ZERO;

    // While a depth-format colour surface is current nothing may be written to colour. Otherwise a
    // partial mask such as 7, with blending on and a multisampled framebuffer, is widened to 15 on
    // GPUs that need the workaround; 0 and 15 stay as they are.
    int mask = IsColorTargetWritable() ? (d.renderTargetWriteMask & 15) : 0;
    if (mask != 0 && mask != 15 && gGraphicsCaps.gles20.needsMultisampleColorMaskWorkaround && !blendOff &&
        NeedsMSAAResolve(m_Device.GetDeviceFramebuffer()))
        mask = 15;
    s.ApplyColorMask(mask);
    s.ApplyBlend(src, dst, srcAlpha, dstAlpha, true, op, opAlpha);

    int alphaTest = d.alphaTest;
    // With a reference of 0.01 or less the "greater" test is dropped on these GPUs, so nearly
    // transparent pixels are drawn instead of discarded. A reference of 0.5 keeps the test.
    if (gGraphicsCaps.gles20.isPowerVROrAdreno && alphaTest == kFuncGreater && !(alphaRef > 0.01f))
        alphaTest = kFuncDisabled;
    // ES 2.0 has no fixed alpha test, so the function and reference are just recorded here for the
    // shader side.
    s.alphaFunc = alphaTest;
    s.alphaValue = alphaRef;
}

void RenderStateGLES20::SetNormalizationBackface(NormalizationMode mode, bool backface)
{
    m_Device.m_State.normalization = mode;
    m_Device.SetNegativeScale(backface);
}

void RenderStateGLES20::SetWorldMatrix(const Matrix4x4f& matrix)
{
    m_Device.m_State.matrices.world = matrix;
    m_Device.m_State.matrices.dirty |= 1;
}

void RenderStateGLES20::SetViewMatrix(const Matrix4x4f& matrix)
{
    m_Device.m_State.matrices.view = matrix;
    m_Device.m_State.matrices.dirty |= 2;
    // A new view discards the world matrix, so callers must set the view first and the world after
    // it.
    m_Device.SetWorldMatrix(Matrix4x4f::identity);
}

void RenderStateGLES20::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_Device.m_State.matrices.projection = matrix;
    m_Device.m_State.matrices.projectionCopy = matrix;
    m_Device.m_State.matrices.dirty |= 4;
}

void RenderStateGLES20::SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial)
{
    GLES20StateCache& s = m_Device.m_State;
    s.lighting = on ? 1 : 0;
    s.separateSpecular = separateSpecular ? 1 : 0;
    s.colorMaterial = colorMaterial;
}

void RenderStateGLES20::SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                                    const float emissive[4], float shininess)
{
    GLES20StateCache& s = m_Device.m_State;
    CopyColorGLES20(s.matAmbient, ambient);
    // Ambient, specular and emissive get alpha 1; diffuse keeps its own, because the generated
    // vertex shader takes the output alpha from it.
    s.matAmbient[3] = 1.0f;
    CopyColorGLES20(s.matDiffuse, diffuse);
    CopyColorGLES20(s.matSpecular, specular);
    s.matSpecular[3] = 1.0f;
    CopyColorGLES20(s.matEmissive, emissive);
    s.matEmissive[3] = 1.0f;
    // Maps 0..1 to GL's exponent range of 0..128: 0.5 gives 64, and 2 is clamped to 128.
    s.matShininess = std::min(std::max(shininess, 0.0f), 1.0f) * 128.0f;
}

void RenderStateGLES20::SetColor(const float color[4])
{
    CopyColorGLES20(m_Device.m_State.color, color);
    m_Device.ImmediateColor(color[0], color[1], color[2], color[3]);
}

void RenderStateGLES20::DisableScissor()
{
    // GL is called just when the cache says the test is on, and the cache is then updated to
    // match.
    if (m_Device.m_State.scissor == 1)
    {
        gGL.glDisable(GL_SCISSOR_TEST);
        m_Device.m_State.scissor = 0;
    }
}
