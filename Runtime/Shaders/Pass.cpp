/*
 * Decides whether a pass can run on the current device, works out which mesh channels it reads and
 * puts it on the device for drawing. The tags, state, programs and texture stages are filled in
 * first; then IsSupported creates the combiners and PrepareChannels completes the bindings.
 * ApplyPass relies on both: it hands over those combiners when no fragment shader is active, and
 * returns those bindings when no vertex sub-program brings its own.
 */
#include "Runtime/Shaders/Pass.h"

#include <algorithm>

#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/Program.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
enum { kMaxTexCoordTargets = 8 };

// A texGen of -1, which TexGenOf gives for a name with no texture entry, lands in the default case
// just like 0: unit 2 then reads the first mesh coordinate set through kVertexCompTexCoord0 + 2.
void BindForTexGen(ChannelAssigns& channels, int texGen, int unit)
{
    switch (texGen)
    {
        case 1: // sphere map
        case 4: // cube reflection
        case 5: // cube normal
            channels.Bind(kShaderChannelNormal, kVertexCompNormal);
            break;
        case 2: // object linear
            break;
        default:
            // Units from 8 up stay unbound, because the sum would run past the coordinate targets.
            if (unit < kMaxTexCoordTargets)
                channels.Bind(kShaderChannelTexCoord0, (VertexComponent)(kVertexCompTexCoord0 + unit));
            break;
    }
}

int TexGenOf(const Lumaform::PropertySheet* sheet, int name)
{
    int dimension = -1, texGen = -1;
    GetTexEnvDimensionAndTexGen(sheet, name, dimension, texGen);
    return texGen;
}

bool IsBound(const ChannelAssigns& channels, VertexComponent target)
{
    return (channels.GetTargetMap() & (1u << target)) != 0;
}
}

namespace Lumaform
{

// The creator holds the first reference and gives it up with Release, as the destructor is
// private.
Pass::Pass(PassType kind)
    : m_ProgramChannels(0),
      m_Kind(kind),
      m_TextureStageCount(0),
      m_TextureStages(nullptr),
      m_RefCount(1),
      m_LightModeAndOptions(0),
      m_GrabTextureName(-1)
{
}

Pass::~Pass()
{
    delete[] m_TextureStages;
    // The combiners live on the device, so they can only be deleted while one exists.
    if (m_Combiners.IsValid() && IsGfxDevice())
        GetGfxDevice().DeleteTextureCombiners(m_Combiners);
}

void Pass::Release()
{
    if (--m_RefCount == 0)
        delete this;
}

int Pass::GetTag(int tagID) const
{
    ShaderTagMap::const_iterator i = m_Tags.find(tagID);
    return i != m_Tags.end() ? i->second : -1;
}

void Pass::SetTextureStages(TextureStage* stages, int count)
{
    // The pass frees the array with delete[], so it must come from new[] and must not be the one
    // already held. Set it before IsSupported first succeeds, since the combiners are not rebuilt
    // afterwards.
    delete[] m_TextureStages;
    m_TextureStages = stages;
    m_TextureStageCount = stages != nullptr ? count : 0;
}

LightMode Pass::ComputeLightMode()
{
    LightMode mode = kLightModeAlways;
    int value = GetTag(GetShaderTagID("LIGHTMODE"));
    if (value == -1)
        mode = m_State.lighting ? kLightModeVertex : kLightModeAlways;
    else
    {
        std::string text = GetShaderTagName(value);
        int found = -1;
        for (int i = 0; i < kLightModeCount && found == -1; ++i)
        {
            if (StrICmp(text, kLightModeNames[i]) == 0)
                found = i;
        }
        // An unknown name is logged and the pass keeps kLightModeAlways.
        if (found == -1)
            ErrorString("Invalid lightMode: " + text);
        else
            mode = (LightMode)found;
    }

    uint32_t options = 0;
    int required = GetTag(GetShaderTagID("REQUIREOPTIONS"));
    if (required != -1)
    {
        std::string text = GetShaderTagName(required);
        std::transform(text.begin(), text.end(), text.begin(), ToUpper);
        if (text.find("SOFTVEGETATION") != std::string::npos)
            options |= 1;
    }
    // The mode takes the upper 16 bits and the options the lower: mode 3 with the vegetation
    // option gives 0x00030001.
    m_LightModeAndOptions = ((uint32_t)mode << 16) | options;
    return mode;
}

bool Pass::IsSupported(const PropertySheet* sheet)
{
    if (m_Kind == kPassGrab)
    {
        const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
        bool renderTextures = hooks.areRenderTexturesEnabled != nullptr && hooks.areRenderTexturesEnabled();
        return renderTextures && gGraphicsCaps.npotLevel > 0;
    }
    if (m_Kind != kPassNormal)
        return false;

    Program* vertex = m_State.programs[1];
    Program* fragment = m_State.programs[2];
    if (!gGraphicsCaps.hasFixedFunction && (vertex == nullptr || fragment == nullptr))
        return false;
    if (!m_State.IsSupported())
        return false;
    // Combiners are created once, so later calls with another sheet reuse what the first
    // successful call made; a failed creation is tried again on the next call.
    if (m_Combiners.IsValid())
        return true;
    if (!IsGfxDevice())
        return false;
    bool colorInput = m_State.lighting || vertex != nullptr || IsBound(m_Channels, kVertexCompColor) ||
                      m_State.colorMaterial != kColorMatDisabled;
    m_Combiners = GetGfxDevice().CreateTextureCombiners(m_TextureStageCount, m_TextureStages, sheet, colorInput,
                                                        m_State.separateSpecular);
    return m_Combiners.IsValid();
}

uint32_t Pass::PrepareChannels(const PropertySheet* sheet)
{
    // Only a pass with no bindings gets the defaults; after that m_Channels is no longer empty, so
    // a repeated call takes one of the other branches.
    if (m_Channels.IsEmpty())
        ComputeDefaultChannels(sheet);
    else if (m_State.programs[1] != nullptr)
        m_Channels.Unbind(kVertexCompTexCoord);
    else
    {
        // kVertexCompTexCoord stands for the coordinates of all stages at once. It is replaced by
        // one target for each stage that reads mesh coordinates: with two textured stages, the
        // first with texGen 0 and the second with texGen 1, only kVertexCompTexCoord0 receives the
        // source.
        if (IsBound(m_Channels, kVertexCompTexCoord))
        {
            ShaderChannel source = m_Channels.GetSourceForTarget(kVertexCompTexCoord);
            for (int i = 0; i < m_TextureStageCount && i < kMaxTexCoordTargets; ++i)
            {
                FastPropertyName name;
                name.index = m_TextureStages[i].textureName;
                // A stage sampling a global texture (the halo falloff) needs its coordinates too.
                TexEnv* own = sheet != nullptr ? sheet->GetTexEnv(name) : nullptr;
                const PropertySheet* global = GetGlobalPropertySheet();
                if (own == nullptr && global != nullptr && global != sheet)
                    own = global->GetTexEnv(name);
                if (own != nullptr && own->GetTexGen() == 0)
                    m_Channels.Bind(source, (VertexComponent)(kVertexCompTexCoord0 + i));
            }
            m_Channels.Unbind(kVertexCompTexCoord);
        }
        m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    }
    return m_ProgramChannels | m_Channels.GetSourceMap();
}

void Pass::ComputeDefaultChannels(const PropertySheet* sheet)
{
    m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    if (m_State.lighting)
        m_Channels.Bind(kShaderChannelNormal, kVertexCompNormal);
    if (m_State.colorMaterial != kColorMatDisabled)
        m_Channels.Bind(kShaderChannelColor, kVertexCompColor);
    for (int i = 0; i < m_TextureStageCount; ++i)
        BindForTexGen(m_Channels, TexGenOf(sheet, m_TextureStages[i].textureName), i);

    Program* fragment = m_State.programs[2];
    // A fragment program without a vertex program still takes its coordinates from fixed-function
    // vertex processing, so its textures need bindings too. The bindings of its variants add up in
    // m_Channels, with a texture's position in the parameter list taken as its unit.
    if (fragment == nullptr || m_State.programs[1] != nullptr)
        return;
    for (int p = 0; p < fragment->GetSubProgramCount(); ++p)
    {
        SubProgram* subProgram = fragment->GetSubProgram(p);
        if (subProgram == nullptr || subProgram->GetParameterBlockCount() == 0)
            continue;
        const GpuProgramParams::TextureParameterArray& textures = subProgram->GetParams(kFogDisabled).GetTextureParams();
        for (size_t i = 0; i < textures.size(); ++i)
            BindForTexGen(m_Channels, TexGenOf(sheet, textures[i].name), (int)i);
    }
}

const ChannelAssigns* Pass::ApplyPass(const PropertySheet* sheet)
{
    FlushDeferredDraws();
    if (m_Kind == kPassGrab)
    {
        ApplyGrabPass(m_GrabTextureName);
        return nullptr;
    }
    if (m_Kind != kPassNormal)
        return nullptr;
    const ChannelAssigns* programChannels = m_State.Apply(sheet);
    GfxDevice& device = GetGfxDevice();
    // This must follow Apply, which sets the shaders that the question is about.
    if (!device.IsShaderActive(kShaderFragment))
        device.SetTextureCombiners(m_Combiners, sheet);
    return programChannels != nullptr ? programChannels : &m_Channels;
}

bool HasTagValue(const Pass& pass, int tagID, int value1, int value2)
{
    // A missing tag reads as -1 and must not match a value1 or value2 that is itself -1.
    int value = pass.GetTag(tagID);
    return value != -1 && (value == value1 || value == value2);
}

} // namespace Lumaform
