/*
 * Keeps the fixed-function texture state of the ES 2.0 device in its state cache,
 * m_Device.m_State, and binds textures to GL units. Combiner sets are copied into a heap object
 * behind a handle, and setting one loads its stages into the cached units and clears the active
 * GPU program. Texture and transform changes both end in UpdateTexGenMasks, so the masks follow
 * the units they describe. The texgen queries at the end read that same cache to say whether a
 * draw must supply positions or normals as texture coordinates.
 */
#include "Runtime/GfxDevice/opengles20/Private/TextureUnitsGLES20.h"

#include <algorithm>

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/TexEnv.h"

namespace
{

GLenum TextureTargetGLES20(int dimension)
{
    // Dimensions other than 2D and cube give 0, which the callers take as "make no GL call for
    // this target".
    if (dimension == kTexDim2D)
        return GL_TEXTURE_2D;
    if (dimension == kTexDimCUBE)
        return GL_TEXTURE_CUBE_MAP;
    return 0;
}

}

void GLES20TextureUnit::Reset()
{
    // The base part is reset first, then the fields that this type adds get their unset values.
    GLESTextureUnit::Reset();
    texDim = kTexDimNone;
    colorCombiner = -1;
    alphaCombiner = -1;
    for (int i = 0; i < 4; ++i)
        envColor[i] = -1.0f;
}

TextureUnitsGLES20::TextureUnitsGLES20(GfxDeviceGLES20& device) : m_Device(device)
{
}

TextureCombinersHandle TextureUnitsGLES20::CreateTextureCombiners(int count, const TextureStage* stages)
{
    // Three attributes are counted besides one per stage, matching the vertex, colour and normal
    // locations of the vertex setup. With 8 attributes, 4 stages are accepted and 5 give an empty
    // handle.
    if (count < 0 || count + 3 >= gGraphicsCaps.gles20.maxAttributes || (count > 0 && stages == nullptr))
        return TextureCombinersHandle();
    TextureCombinerSetGLES20* set = new TextureCombinerSetGLES20;
    set->count = count;
    // The set owns its own copy of the stages, so the caller's array is not needed after this
    // call; DeleteTextureCombiners frees both.
    set->stages = count > 0 ? new TextureStage[size_t(count)] : nullptr;
    for (int i = 0; i < count; ++i)
        set->stages[i] = stages[i];
    return TextureCombinersHandle(set);
}

void TextureUnitsGLES20::DeleteTextureCombiners(TextureCombinersHandle& textureCombiners)
{
    TextureCombinerSetGLES20* set = static_cast<TextureCombinerSetGLES20*>(textureCombiners.object);
    if (set != nullptr)
    {
        delete[] set->stages;
        delete set;
    }
    // The handle is taken by reference and emptied, so deleting through the same handle again does
    // nothing.
    textureCombiners.object = nullptr;
}

void TextureUnitsGLES20::SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props)
{
    const TextureCombinerSetGLES20* set = static_cast<const TextureCombinerSetGLES20*>(textureCombiners.object);
    if (set == nullptr)
        return;
    GLES20StateCache& s = m_Device.m_State;
    // A set may hold more stages than there are units; the surplus stages are ignored.
    const int n = std::min(std::min(set->count, gGraphicsCaps.maxTexUnits), int(kMaxTextureUnitsGLES20));
    s.textureCount = n;
    for (int i = 0; i < n; ++i)
    {
        const TextureStage& stage = set->stages[i];
        TexEnv& env = GetStageTexEnv(stage, props);
        TextureBinding binding;
        env.GetBinding(stage.textureName, props, binding);
        ApplyTextureBinding(i, binding);
        const ColorRGBAf color = ResolveColorProperty(stage.constantColor, props);
        GLES20TextureUnit& unit = s.textures[i];
        unit.envColor[0] = color.r;
        unit.envColor[1] = color.g;
        unit.envColor[2] = color.b;
        unit.envColor[3] = color.a;
        unit.colorCombiner = int(stage.colorCombiner);
        unit.alphaCombiner = int(stage.alphaCombiner);
    }
    // Texgen bits of units past the last stage are dropped, or they would still ask for vertex
    // inputs. With n = 2 the kept mask is binary 11.
    const uint32_t kept = (1u << n) - 1u;
    s.texGenPositionMask &= kept;
    s.texGenNormalMask &= kept;
    // The texgen queries answer false while a GPU program is active, so it is cleared for the
    // fixed-function stages to count.
    s.activeGpuProgram = nullptr;
    m_Device.ActivateTextureUnit(0);
}

void TextureUnitsGLES20::SetTexture(int unit, TextureID texture, TextureDimension dim)
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    GLES20StateCache& s = m_Device.m_State;
    // The unit is made active before the early return below, since SetTextureParams sets
    // parameters on the active unit even when the texture was already bound.
    m_Device.ActivateTextureUnit(unit);
    GLES20TextureUnit& u = s.textures[unit];
    if (unit < s.textureCount && u.texID == int(texture.m_ID))
        return;
    const GLenum target = TextureTargetGLES20(dim);
    if (target != 0)
        gGL.glBindTexture(target, texture.m_ID);
    // Using a unit past the end extends the count over it: unit 3 gives a count of 4.
    if (unit >= s.textureCount)
        s.textureCount = unit + 1;
    u.texID = int(texture.m_ID);
    u.texDim = dim;
    // A texGen of -1 means not yet set; it becomes 0, a mode that needs neither position nor
    // normal.
    if (u.texGen == -1)
        u.texGen = 0;
    m_Device.UpdateTexGenMasks(unit);
}

void TextureUnitsGLES20::SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel,
                                          bool hasMipMap)
{
    const GLenum target = TextureTargetGLES20(dim);
    // GL texture parameters apply to the texture bound on the active unit, so the texture goes on
    // unit 0 first and replaces what was there.
    m_Device.SetTexture(0, texture, dim);
    if (target == 0)
        return;
    ApplyTextureParamsGLES(target, filter, wrap, anisoLevel, hasMipMap);
}

void TextureUnitsGLES20::SetTextureBias(int unit, float bias)
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    // The bias is just stored in the cache here; no GL call is made.
    if (m_Device.m_State.textures[unit].bias != bias)
        m_Device.m_State.textures[unit].bias = bias;
}

void TextureUnitsGLES20::SetTextureTransform(int unit, int texGen, bool identity, const float matrix[16])
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    GLES20TextureUnit& u = m_Device.m_State.textures[unit];
    // Modes 2 and 3 read the position, modes 1, 4 and 5 the normal. The per-unit queries below
    // repeat these sets, so a change must be made in both places.
    u.needsPosition = (texGen == 2 || texGen == 3) ? 1 : 0;
    u.needsNormal = (texGen == 1 || texGen == 4 || texGen == 5) ? 1 : 0;
    u.texGen = texGen;
    if (identity || matrix == nullptr)
        u.matrix.SetIdentity();
    else
        u.matrix = Matrix4x4f(matrix);
    u.identityMatrix = identity ? 1 : 0;
    m_Device.UpdateTexGenMasks(unit);
}

bool TextureUnitsGLES20::IsPositionRequiredForTexGenUnit(const GLES20StateCache& s, int unit)
{
    if (unit < 0 || unit >= s.textureCount || s.activeGpuProgram != nullptr)
        return false;
    const int mode = s.textures[unit].texGen;
    return mode == 2 || mode == 3;
}

bool TextureUnitsGLES20::IsNormalRequiredForTexGenUnit(const GLES20StateCache& s, int unit)
{
    if (unit < 0 || unit >= s.textureCount || s.activeGpuProgram != nullptr)
        return false;
    const int mode = s.textures[unit].texGen;
    return mode == 1 || mode == 4 || mode == 5;
}

bool TextureUnitsGLES20::IsPositionRequiredForTexGen(const GLES20StateCache& s)
{
    // The masks hold one bit per unit, so a single test covers all units without a loop.
    return s.texGenPositionMask != 0 && s.activeGpuProgram == nullptr;
}

bool TextureUnitsGLES20::IsNormalRequiredForTexGen(const GLES20StateCache& s)
{
    return s.texGenNormalMask != 0 && s.activeGpuProgram == nullptr;
}
