/*
 * Turns packed combiner words into GL ES 1.x texture environment calls. CreateTextureCombiners
 * checks the stages and wraps them in a handle; SetTextureCombiners later walks that set unit by
 * unit, binds each stage's texture and hands its two words to ApplyCombinerWords. The words last
 * sent are kept per unit in m_State.textures, so an unchanged word costs no GL call. glTexEnv acts
 * on the active unit, which is why a unit is activated before its words go out.
 */
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <algorithm>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexLitDrawing.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"

namespace
{
const GLint kCombinerSourcesGLES[4] = {GL_PREVIOUS, GL_TEXTURE, GL_CONSTANT, GL_PRIMARY_COLOR};
const GLint kCombinerOperandsGLES[4] = {GL_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA};
const GLint kCombinerOperationsGLES[8] = {
    GL_REPLACE, GL_MODULATE, GL_ADD, GL_ADD_SIGNED, GL_SUBTRACT, GL_INTERPOLATE, GL_DOT3_RGB, GL_DOT3_RGBA,
};

// With this bit set, bits 8-14 hold no operation but describe a third argument: source in bits
// 8-9, one-minus in bit 11, kind in bits 13-14.
const uint32_t kThreeArgumentBit = 0x8000u;

bool IsThreeArgumentWord(uint32_t word)
{
    return (word & kThreeArgumentBit) != 0;
}

int ThreeArgumentKind(uint32_t word)
{
    return int((word >> 13) & 3u);
}

bool IsDotProductWord(uint32_t word)
{
    if (IsThreeArgumentWord(word))
        return false;
    const uint32_t operation = (word >> 8) & 0x7Fu;
    return operation == 6 || operation == 7;
}

struct CombinerTargets
{
    GLenum combine;
    GLenum source[3];
    GLenum operand[3];
    GLenum scale;
};
const CombinerTargets kColorTargets = {
    GL_COMBINE_RGB, {GL_SRC0_RGB, GL_SRC1_RGB, GL_SRC2_RGB}, {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB}, GL_RGB_SCALE};
const CombinerTargets kAlphaTargets = {
    GL_COMBINE_ALPHA, {GL_SRC0_ALPHA, GL_SRC1_ALPHA, GL_SRC2_ALPHA}, {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA},
    GL_ALPHA_SCALE};

// An argument byte: bits 0-1 source, bit 2 alpha, bit 3 one-minus. The alpha side always reads alpha.
GLint ArgumentOperand(uint32_t argument, bool alphaSide)
{
    // The result indexes kCombinerOperandsGLES. Argument 0x09 is the texture with one-minus: the
    // colour side gets (9 >> 2) & 3 = 2, GL_ONE_MINUS_SRC_COLOR, the alpha side 1 | 2 = 3,
    // GL_ONE_MINUS_SRC_ALPHA.
    const uint32_t modifier = alphaSide ? (1u | ((argument >> 2) & 2u)) : ((argument >> 2) & 3u);
    return kCombinerOperandsGLES[modifier];
}

// A two-argument word holds the scale in its top byte, then the first argument, the operation and
// the second argument. For example 0x02010103 sends scale 2, GL_TEXTURE, GL_MODULATE and
// GL_PRIMARY_COLOR: texture times vertex colour, doubled. GL accepts 1, 2 or 4 as scale.
void SendCombinerWord(uint32_t word, const CombinerTargets& targets, bool alphaSide)
{
    const uint32_t first = (word >> 16) & 0xFFu;
    const uint32_t second = word & 0xFFu;
    if (IsThreeArgumentWord(word))
        gGL.glTexEnvi(GL_TEXTURE_ENV, targets.combine, GL_INTERPOLATE);
    else
        gGL.glTexEnvi(GL_TEXTURE_ENV, targets.combine, kCombinerOperationsGLES[(word >> 8) & 7u]);
    gGL.glTexEnvi(GL_TEXTURE_ENV, targets.source[0], kCombinerSourcesGLES[first & 3u]);
    gGL.glTexEnvi(GL_TEXTURE_ENV, targets.operand[0], ArgumentOperand(first, alphaSide));
    gGL.glTexEnvi(GL_TEXTURE_ENV, targets.source[1], kCombinerSourcesGLES[second & 3u]);
    gGL.glTexEnvi(GL_TEXTURE_ENV, targets.operand[1], ArgumentOperand(second, alphaSide));
    if (IsThreeArgumentWord(word))
    {
        gGL.glTexEnvi(GL_TEXTURE_ENV, targets.source[2], kCombinerSourcesGLES[(word >> 8) & 3u]);
        gGL.glTexEnvi(GL_TEXTURE_ENV, targets.operand[2], (word & 0x800u) ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA);
    }
    gGL.glTexEnvf(GL_TEXTURE_ENV, targets.scale, float(word >> 24));
}
}

// Returns an empty handle when a stage cannot be drawn here. The set keeps the caller's stages
// pointer, not a copy, so that array must outlive the set.
TextureCombinersHandle GfxDeviceGLES::CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet* props,
                                                             bool, bool)
{
    if (count < 0 || count > gGraphicsCaps.maxTexUnits || count > kMaxTextureUnitsGLES || (count > 0 && stages == nullptr))
        return TextureCombinersHandle();
    for (int i = 0; i < count; ++i)
    {
        const uint32_t word = stages[i].colorCombiner;
        // Kind 0 is the one that passes, because SendCombinerWord ignores the kind and sends
        // GL_INTERPOLATE for each three-argument word.
        if (IsThreeArgumentWord(word) && ThreeArgumentKind(word) != 0)
            return TextureCombinersHandle();
        int dimension = -1, texGen = -1;
        GetTexEnvDimensionAndTexGen(props, stages[i].textureName, dimension, texGen);
        if (dimension != -1 && !IsTextureDimensionSupported(dimension))
            return TextureCombinersHandle();
    }
    TextureCombinersGLES* set = new TextureCombinersGLES;
    set->count = count;
    set->stages = stages;
    return TextureCombinersHandle(set);
}

void GfxDeviceGLES::DeleteTextureCombiners(TextureCombinersHandle& textureCombiners)
{
    delete static_cast<TextureCombinersGLES*>(textureCombiners.object);
    textureCombiners.object = nullptr;
}

void GfxDeviceGLES::ApplyCombinerWords(int unit, uint32_t colorWord, uint32_t alphaWord)
{
    TextureUnitStateGLES& u = m_State.textures[unit];
    // The GL_COMBINE mode goes out along with the colour word. After Reset the stored words are
    // 0xFFFFFFFF, so a unit's first colour word brings the mode with it.
    if (colorWord != u.colorCombiner)
    {
        gGL.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        SendCombinerWord(colorWord, kColorTargets, false);
        u.colorCombiner = colorWord;
        if (IsDotProductWord(colorWord))
            u.alphaCombiner = alphaWord;
    }
    if (alphaWord != u.alphaCombiner)
    {
        SendCombinerWord(alphaWord, kAlphaTargets, true);
        u.alphaCombiner = alphaWord;
    }
}

void GfxDeviceGLES::SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props)
{
    const TextureCombinersGLES* set = static_cast<const TextureCombinersGLES*>(textureCombiners.object);
    if (set == nullptr)
        return;
    // Sets and property sheets are compared by address, so changed values behind the same pointers
    // go unseen here; outside vertex-lit drawing the stages are therefore walked each time.
    const bool skip = IsVertexLitDrawing() && set == m_State.lastCombiners && props == m_State.lastCombinerProps;
    if (!skip)
    {
        m_State.lastCombiners = set;
        m_State.lastCombinerProps = props;
        const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES));
        for (int i = 0; i < units; ++i)
        {
            if (i < set->count)
            {
                const TextureStage& stage = set->stages[i];
                TexEnv& env = GetStageTexEnv(stage, props);
                TextureBinding binding;
                env.GetBinding(stage.textureName, props, binding);
                ApplyTextureBinding(i, binding);
                ActivateTextureUnit(i);
                if (stage.hasConstantColor)
                {
                    const ColorRGBAf color = ResolveColorProperty(stage.constantColor, props);
                    const GLfloat values[4] = {color.r, color.g, color.b, color.a};
                    gGL.glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, values);
                }
                ApplyCombinerWords(i, stage.colorCombiner, stage.alphaCombiner);
            }
            else if (m_State.textures[i].enabled)
            {
                // Units past the end of this set may still be on from a longer one and would
                // otherwise add their texture to the result.
                ActivateTextureUnit(i);
                gGL.glDisable(GL_TEXTURE_2D);
                m_State.textures[i].enabled = 0;
                m_State.texGenPositionMask &= ~(1u << i);
                m_State.texGenNormalMask &= ~(1u << i);
            }
        }
    }
    // Unit 0 ends up active on the skip path as well.
    if (m_State.activeTextureUnit != 0)
    {
        gGL.glActiveTexture(GL_TEXTURE0);
        m_State.activeTextureUnit = 0;
    }
}
