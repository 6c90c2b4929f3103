/*
 * Prepares global shader state for drawing objects: lightmap keywords and textures, LOD fade,
 * quality-dependent passes and color space conversion. Most of it writes to the global keyword set
 * or to the device's built-in parameters, so the values stay in force for later draws until
 * something overwrites them. The warmup at the end walks the loaded shaders and draws with their
 * keyword variants, putting back the keywords and matrices it changed.
 */
#include "Runtime/Camera/ObjectRenderSetup.h"

#include <string.h>
#include <set>
#include <vector>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Shaders/Program.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Platform/System/SystemTime.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

namespace
{
// The off and on keywords form pairs. SetupObjectLightmaps switches both members of a pair
// together, so exactly one of them is enabled afterwards.
const int kLightmapOff = GetShaderKeywordIndex("LIGHTMAP_OFF");
const int kLightmapOn = GetShaderKeywordIndex("LIGHTMAP_ON");
const int kDirLightmapOff = GetShaderKeywordIndex("DIRLIGHTMAP_OFF");
const int kDirLightmapOn = GetShaderKeywordIndex("DIRLIGHTMAP_ON");

int BuiltinVector(const char* name)
{
    // The index starts at -1, and callers test for >= 0 before they write through it.
    int index = -1;
    FindBuiltinVector(name, &index);
    return index;
}

void BindBuiltinTexture(GfxDevice& device, const char* name, TextureID texture)
{
    int index = -1;
    // A name that is not a built-in texture, or one without a TexEnv, is skipped silently.
    if (!FindBuiltinTexture(name, &index))
        return;
    if (TexEnv* env = device.GetBuiltinParamValues().GetTexEnvParam(index))
        env->SetTexture(texture, kTexDim2D, nullptr, nullptr);
}
} // namespace

bool SetupObjectLightmaps(const LightmapSettings* settings, int lightmapIndex, const Vector4f& st, bool withMatrix)
{
    LightmapTextures set = GetLightmapTextures(settings, lightmapIndex);
    // A zero first ID means no lightmap. The settings pointer is dereferenced further down without
    // a check, so null settings must end here. This path changes keywords only and leaves the
    // textures and scale-offset of the previous object bound.
    if (set.first.m_ID == 0)
    {
        g_ShaderKeywords.Disable(kLightmapOn);
        g_ShaderKeywords.Enable(kLightmapOff);
        g_ShaderKeywords.Enable(kDirLightmapOff);
        g_ShaderKeywords.Disable(kDirLightmapOn);
        return false;
    }
    g_ShaderKeywords.Disable(kLightmapOff);
    g_ShaderKeywords.Enable(kLightmapOn);
    // The mode belongs to the settings as a whole, so it is the same for each lightmap index.
    const bool directional = settings->GetLightmapsMode() == kDirectionalLightmapsMode;
    g_ShaderKeywords.Enable(directional ? kDirLightmapOn : kDirLightmapOff);
    g_ShaderKeywords.Disable(directional ? kDirLightmapOff : kDirLightmapOn);
    // Missing second and third textures are replaced by black, so that a shader sampling them does
    // not read what an earlier object left bound.
    if (set.second.m_ID == 0)
        set.second = GetBlackTextureID();
    if (set.third.m_ID == 0)
        set.third = GetBlackTextureID();

    GfxDevice& device = GetGfxDevice();
    BindBuiltinTexture(device, "vorna_Lightmap", set.first);
    BindBuiltinTexture(device, "vorna_LightmapInd", set.second);
    BindBuiltinTexture(device, "vorna_LightmapThird", set.third);
    // Looked up on the first lightmapped object and kept for the rest of the run.
    static const int kLightmapST = BuiltinVector("vorna_LightmapST");
    if (kLightmapST >= 0)
        device.GetBuiltinParamValues().SetVectorParam(kLightmapST, st);
    if (withMatrix)
    {
        int matrixIndex = -1;
        if (FindBuiltinMatrix("vorna_LightmapMatrix", &matrixIndex))
        {
            // The same scale and offset as a matrix: scale on the diagonal, offset in the last
            // column. With st (0.5, 0.25, 0.1, 0.2), the coordinate (1, 1) becomes (0.6, 0.45).
            Matrix4x4f matrix = Matrix4x4f::identity;
            matrix.Get(0, 0) = st.x;
            matrix.Get(1, 1) = st.y;
            matrix.Get(0, 3) = st.z;
            matrix.Get(1, 3) = st.w;
            device.GetBuiltinParamValues().SetMatrixParam(matrixIndex, matrix);
        }
    }
    return true;
}

Vector4f GetRendererLightmapST(const Vector4f& lightmapST, int staticBatchIndex)
{
    // Index 0 means not batched. A batched renderer gets scale 1 and offset 0, since applying its
    // own values would transform the coordinates a second time.
    return staticBatchIndex != 0 ? Vector4f(1.0f, 1.0f, 0.0f, 0.0f) : lightmapST;
}

void SetObjectScaleAndLODFade(GfxDevice& device, float lodFade, float inverseScale)
{
    device.SetInverseScale(inverseScale);
    static const int kScale = BuiltinVector("vorna_Scale");
    // Only z is written here, so the other components keep their values.
    if (kScale >= 0)
        device.GetBuiltinParamValues().GetWritableVectorParam(kScale).z = lodFade;
    // Not among the built-in keywords: the table may be rebuilt, so look it up each time.
    const int lodFadeKeyword = GetShaderKeywordIndex("ENABLE_LOD_FADE");
    // The comparison is exact: a fade of 1.0 or 0.99 enables the keyword, and only the literal
    // 0.999f disables it.
    if (lodFade == 0.999f)
        g_ShaderKeywords.Disable(lodFadeKeyword);
    else
        g_ShaderKeywords.Enable(lodFadeKeyword);
}

int GetQualityPassOptions()
{
    // Without quality settings no option is offered, so passes that require one are off.
    const QualitySettings* quality = GetQualitySettingsPtr();
    return quality != nullptr && quality->GetCurrent().softVegetation ? 1 : 0;
}

bool IsPassEnabledForQuality(int passIndex, Vorna::Material& material)
{
    Shader* shader = material.GetShader();
    Lumaform::IntShader* compiled = shader ? shader->GetCompiledShader() : nullptr;
    // A pass that cannot be looked up counts as enabled. Only the first subshader is consulted,
    // whichever one is used for drawing.
    if (compiled == nullptr || compiled->GetSubShaderCount() == 0)
        return true;
    Lumaform::SubShader& subShader = compiled->GetSubShader(0);
    if (passIndex < 0 || passIndex >= subShader.GetPassCount())
        return true;
    // The low 16 bits are the options the pass requires, and it is enabled when none of them is
    // missing. A pass requiring 1 gives 1 & ~0 = 1 with soft vegetation off, so it is disabled,
    // and 1 & ~1 = 0 with it on, so it is enabled.
    const int required = (int)(subShader.GetPass(passIndex)->GetLightModeAndOptions() & 0xFFFF);
    return (required & ~GetQualityPassOptions()) == 0;
}

ColorRGBAf GammaToLinearColor(const ColorRGBAf& color)
{
    // Alpha is copied as it is, because the gamma curve applies to the color channels only.
    return ColorRGBAf(GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a);
}

ColorRGBAf ColorInActiveSpace(const ColorRGBAf& color)
{
    return GetActiveColorSpace() == kLinearColorSpace ? GammaToLinearColor(color) : color;
}

void WarmupAllShaders()
{
    const double start = GetTimeSinceStartup();
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    // Sets one bit per shader channel, so the chunk can feed a vertex program whatever inputs it
    // reads.
    const uint32_t allChannels = (1u << kShaderChannelCount) - 1;
    void* vertices = nullptr;
    // This return comes before any matrix or keyword is changed, so there is nothing to restore.
    if (!vbo.GetChunk(allChannels, 3, 0, DynamicVBO::kDrawTriangleStrip, &vertices, nullptr))
        return;
    // Zeroed vertices make a triangle without area: the draws use the shaders but cover no pixels.
    // The chunk is filled once and drawn again for each combination.
    memset(vertices, 0, 3 * 60);
    vbo.ReleaseChunk(3, 0);

    DeviceMatrices saved;
    SaveDeviceMatrices(saved);
    RenderManager* manager = GetRenderManagerPtr();
    LoadPixelMatrix(manager ? manager->GetWindowRect() : Rectf(0.0f, 0.0f, 128.0f, 128.0f), true, false);

    std::vector<Object*> shaders;
    Object::FindObjectsOfType(Shader::GetClassIDStatic(), &shaders, false);
    std::set<const Lumaform::Pass*> seenPasses;
    std::set<const Lumaform::Program*> seenPrograms;
    int shaderCount = 0, combinations = 0;
    for (Object* object : shaders)
    {
        Lumaform::IntShader* compiled = static_cast<Shader*>(object)->GetCompiledShader();
        if (compiled == nullptr)
            continue;
        // The variant loop replaces the whole global set, so it is saved here and put back after
        // each shader.
        const ShaderKeywordSet savedKeywords = g_ShaderKeywords;
        const Lumaform::PropertySheet* properties = compiled->GetDefaultProperties();
        for (int s = 0; s < compiled->GetSubShaderCount(); ++s)
        {
            Lumaform::SubShader& subShader = compiled->GetSubShader(s);
            for (int p = 0; p < subShader.GetPassCount(); ++p)
            {
                Lumaform::Pass* pass = subShader.GetPass(p);
                // A pass reached a second time is skipped, as insert reports false for a pointer
                // already in the set.
                if (pass->GetKind() != Lumaform::kPassNormal || !seenPasses.insert(pass).second)
                    continue;
                Lumaform::Program* vertex = pass->GetState().programs[1];
                Lumaform::Program* fragment = pass->GetState().programs[2];
                // The program with more variants drives the loop, and a tie goes to the fragment
                // program. With 6 vertex and 4 fragment variants the loop runs 6 times over the
                // vertex program's keyword sets.
                Lumaform::Program* program = fragment;
                if (vertex && (!fragment || vertex->GetSubProgramCount() > fragment->GetSubProgramCount()))
                    program = vertex;
                // With neither program there are no variants to go through, so one draw under the
                // current keywords is enough.
                if (program == nullptr)
                {
                    if (const ChannelAssigns* channels = pass->ApplyPass(properties))
                        vbo.DrawChunk(*channels, 1);
                    ++combinations;
                    continue;
                }
                if (!seenPrograms.insert(program).second)
                    continue;
                for (int v = 0; v < program->GetSubProgramCount(); ++v)
                {
                    // The variant's keywords must be in place before ApplyPass, which applies the
                    // pass under the global set.
                    g_ShaderKeywords = program->GetSubProgramKeywords(v);
                    if (const ChannelAssigns* channels = pass->ApplyPass(properties))
                        vbo.DrawChunk(*channels, 1);
                    // Counted even when ApplyPass returned null and nothing was drawn.
                    ++combinations;
                }
            }
        }
        g_ShaderKeywords = savedKeywords;
        ++shaderCount;
    }
    ConsolePrintf("Shader warmup: %i shaders %i combinations %.3fs\n", shaderCount, combinations, GetTimeSinceStartup() - start);
    LoadDeviceMatrices(saved);
}
