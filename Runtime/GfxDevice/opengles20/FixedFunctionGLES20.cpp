#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/ShaderGeneratorGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/VBOGLES20.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const int kMaxEmulatedLights = 4;
const int kImmediateQuadCount = 2048;

typedef std::map<FixedFunctionKeyGLES20, GLES2GeneratedProgram*, FixedFunctionKeyLess> GeneratedProgramCache;
typedef std::map<FixedFunctionKeyGLES20, unsigned, FixedFunctionVertexKeyLess> VertexShaderCache;
typedef std::map<FixedFunctionKeyGLES20, unsigned, FixedFunctionFragmentKeyLess> FragmentShaderCache;

GeneratedProgramCache& ProgramCache()
{
    static GeneratedProgramCache cache;
    return cache;
}
VertexShaderCache& VertexCache()
{
    static VertexShaderCache cache;
    return cache;
}
FragmentShaderCache& FragmentCache()
{
    static FragmentShaderCache cache;
    return cache;
}

// Built-in vector indices by name, found once.
struct EmulationVectors
{
    int lightColor[kMaxEmulatedLights];
    int lightPosition[kMaxEmulatedLights];
    int spotDirection[kMaxEmulatedLights];
    int lightAtten[kMaxEmulatedLights];
    int materialEmission, materialAmbient, materialDiffuse, materialSpecular, materialShininess;
    int fogColor, fogParams, alphaReference, ffColor, envColor0, scale;

    EmulationVectors()
    {
        char name[64];
        for (int i = 0; i < kMaxEmulatedLights; ++i)
        {
            snprintf(name, sizeof(name), "vorna_LightColor%d", i);
            lightColor[i] = Find(name);
            snprintf(name, sizeof(name), "vorna_LightPosition%d", i);
            lightPosition[i] = Find(name);
            snprintf(name, sizeof(name), "glstate_light%d_spotDirection", i);
            spotDirection[i] = Find(name);
            snprintf(name, sizeof(name), "vorna_LightAtten%d", i);
            lightAtten[i] = Find(name);
        }
        materialEmission = Find("_glesFrontMaterial.emission");
        materialAmbient = Find("_glesFrontMaterial.ambient");
        materialDiffuse = Find("_glesFrontMaterial.diffuse");
        materialSpecular = Find("_glesFrontMaterial.specular");
        materialShininess = Find("_glesFrontMaterial.shininess");
        fogColor = Find("_glesFogColor");
        fogParams = Find("_glesFogParams");
        alphaReference = Find("_glesAlphaTestReference");
        ffColor = Find("_glesFFColor");
        envColor0 = Find("_glesTextureEnvColor0");
        scale = Find("vorna_Scale");
    }
    static int Find(const char* name)
    {
        int index = -1;
        FindBuiltinVector(name, &index);
        return index;
    }
};

const EmulationVectors& Vectors()
{
    static EmulationVectors vectors;
    return vectors;
}

void SetBuiltinVector(BuiltinParamValues& values, int index, float x, float y, float z, float w)
{
    if (index >= 0)
        values.SetVectorParam(index, Vector4f(x, y, z, w));
}

void SetBuiltinVector(BuiltinParamValues& values, int index, const float v[4])
{
    SetBuiltinVector(values, index, v[0], v[1], v[2], v[3]);
}

float ColumnLength(const Matrix4x4f& m, int column)
{
    const float x = m.Get(0, column), y = m.Get(1, column), z = m.Get(2, column);
    return sqrtf(x * x + y * y + z * z);
}

void ClearTranslation(Matrix4x4f& m)
{
    m[12] = m[13] = m[14] = 0.0f;
}

// The upper-left 3x3 of the world matrix times the inverse uniform scale when normals are scaled.
Matrix4x4f ScaledForNormals(const Matrix4x4f& m, int normalization, const BuiltinParamValues& values)
{
    Matrix4x4f result = m;
    if (normalization == kNormalizationScale && Vectors().scale >= 0)
    {
        const float s = values.GetVectorParam(Vectors().scale).w;
        result.ScaleColumns(Vector3f(s, s, s));
    }
    return result;
}
} // namespace

struct GLES20ImmediateQuads
{
    GLES20ImmediateQuads() : quadIndexBuffer(0) { FillQuadIndicesGLES(quadIndices, kImmediateQuadCount); }

    uint16_t quadIndices[kImmediateQuadCount * 6];
    unsigned quadIndexBuffer;
};

GLES20ImmediateQuads* CreateImmediateQuadsGLES20()
{
    return new GLES20ImmediateQuads();
}

void DestroyImmediateQuadsGLES20(GLES20ImmediateQuads* quads)
{
    delete quads;
}

void ReleaseImmediateQuadBufferGLES20(GLES20ImmediateQuads* quads, bool contextAlive)
{
    if (quads == nullptr)
        return;
    if (contextAlive && quads->quadIndexBuffer != 0)
        gGL.glDeleteBuffers(1, &quads->quadIndexBuffer);
    quads->quadIndexBuffer = 0;
}

void ResetFixedFunctionKey(FixedFunctionKeyGLES20& key)
{
    memset(&key, 0, sizeof(key));
    for (int i = 0; i < kFixedFunctionMaxStages; ++i)
        key.texUnitColorCombiner[i] = key.texUnitAlphaCombiner[i] = 0xFFFFFFFFu;
    key.specularEnabled = 1;
}

void FillFixedFunctionKey(const GLES20StateCache& state, FixedFunctionKeyGLES20& key, int fogMode)
{
    if (!state.lighting)
    {
        key.lightingEnabled = 0;
        key.lightCount = 0;
    }
    else
    {
        key.lightingEnabled = 1;
        bool directional = true;
        const int active = std::min(std::max(state.lightCount, 0), kMaxEmulatedLights);
        for (int i = 0; i < active; ++i)
            directional &= state.lightTypes[i] == kLightDirectional;
        key.onlyDirectionalLights = directional ? 1 : 0;
        key.lightCount = int8_t(directional ? active : (active + 3) / 4 * 4);
        key.specularEnabled = state.separateSpecular;
        switch (state.colorMaterial)
        {
        case 0: break;
        case 1: key.useVertexColorAsEmission = 1; break;
        case 2: key.useVertexColorAsAmbientAndDiffuse = 1; break;
        default: LogStringMode("Unsupported color material mode", kError); break;
        }
    }
    key.useUniformInsteadOfVertexColor = state.vertexColorsPresent ? 0 : 1;
    key.texUnitCount = std::min(std::max(state.textureCount, 0), int(kFixedFunctionMaxStages));
    for (int i = 0; i < key.texUnitCount; ++i)
    {
        const GLES20TextureUnit& unit = state.textures[i];
        key.texUnitCube[i] = unit.texDim == kTexDimCUBE ? 1 : 0;
        key.texUnitColorCombiner[i] = uint32_t(unit.colorCombiner);
        key.texUnitAlphaCombiner[i] = uint32_t(unit.alphaCombiner);
        key.texUnitGen[i] = unit.texGen;
    }
    key.fogMode = int8_t(fogMode <= 0 ? 0 : fogMode);
    const int alpha = state.alphaFunc;
    key.alphaTestFunction = int8_t((alpha == -1 || alpha == kFuncDisabled || alpha == kFuncAlways) ? 0 : alpha);
}

void ReleaseGeneratedPrograms()
{
    for (auto& entry : VertexCache())
        if (entry.second != 0)
            gGL.glDeleteShader(entry.second);
    for (auto& entry : FragmentCache())
        if (entry.second != 0)
            gGL.glDeleteShader(entry.second);
    for (auto& entry : ProgramCache())
        delete entry.second;
    VertexCache().clear();
    FragmentCache().clear();
    ProgramCache().clear();
}

void GetGeneratedProgramCacheSizes(int& programs, int& vertexShaders, int& fragmentShaders)
{
    programs = int(ProgramCache().size());
    vertexShaders = int(VertexCache().size());
    fragmentShaders = int(FragmentCache().size());
}

void GfxDeviceGLES20::SetLight(int light, const VertexLightDesc& data)
{
    if (light < 0 || light >= std::min(gGraphicsCaps.maxLights, kMaxEmulatedLights))
        return;
    m_State.lightTypes[light] = data.type;
    BuiltinParamValues& values = m_BuiltinParamValues;
    const EmulationVectors& v = Vectors();
    const Matrix4x4f& view = m_State.matrices.view;

    if (data.spotAngle <= 0.0f)
        SetBuiltinVector(values, v.spotDirection[light], 0.0f, 0.0f, 1.0f, 0.0f);
    else
    {
        const Vector3f d = view.MultiplyVector3(Vector3f(-data.spotDirection[0], -data.spotDirection[1], -data.spotDirection[2]));
        SetBuiltinVector(values, v.spotDirection[light], d.x, d.y, d.z, 0.0f);
    }

    if (data.type == kLightDirectional)
    {
        const Vector3f d = view.MultiplyVector3(Vector3f(-data.position[0], -data.position[1], -data.position[2]));
        SetBuiltinVector(values, v.lightPosition[light], d.x, d.y, d.z, 0.0f);
    }
    else
    {
        const Vector3f p = view.MultiplyPoint3(Vector3f(data.position[0], data.position[1], data.position[2]));
        SetBuiltinVector(values, v.lightPosition[light], p.x, p.y, p.z, 1.0f);
    }

    SetBuiltinVector(values, v.lightColor[light], data.color);

    if (data.spotAngle <= 0.0f)
        SetBuiltinVector(values, v.lightAtten[light], -1.0f, 1.0f, data.quadAtten, 0.0f);
    else
    {
        const float a = data.spotAngle / 360.0f * 2.0f * 3.1415927f;
        const float cosHalf = cosf(a / 2.0f);
        const float difference = cosf(a / 4.0f) - cosHalf;
        SetBuiltinVector(values, v.lightAtten[light], cosHalf, difference != 0.0f ? 1.0f / difference : 1.0f, data.quadAtten, 0.0f);
    }
}

void GfxDeviceGLES20::DisableLights(int startLight)
{
    m_State.lightCount = std::max(std::min(startLight, gGraphicsCaps.maxLights), 0);
    const EmulationVectors& v = Vectors();
    for (int i = m_State.lightCount; i < kMaxEmulatedLights; ++i)
    {
        SetBuiltinVector(m_BuiltinParamValues, v.lightColor[i], 0.0f, 0.0f, 0.0f, 0.0f);
        SetBuiltinVector(m_BuiltinParamValues, v.lightPosition[i], 0.0f, 0.0f, 1.0f, 0.0f);
    }
}

void GfxDeviceGLES20::SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props)
{
    const TextureCombinerSetGLES20* set = static_cast<const TextureCombinerSetGLES20*>(textureCombiners.object);
    if (set == nullptr)
        return;
    const int n = std::min(std::min(set->count, gGraphicsCaps.maxTexUnits), int(kMaxTextureUnitsGLES20));
    m_State.textureCount = n;
    for (int i = 0; i < n; ++i)
    {
        const TextureStage& stage = set->stages[i];
        TexEnv& env = GetStageTexEnv(stage, props);
        TextureBinding binding;
        env.GetBinding(stage.textureName, props, binding);
        ApplyTextureBinding(i, binding);
        const ColorRGBAf color = ResolveColorProperty(stage.constantColor, props);
        GLES20TextureUnit& unit = m_State.textures[i];
        unit.envColor[0] = color.r;
        unit.envColor[1] = color.g;
        unit.envColor[2] = color.b;
        unit.envColor[3] = color.a;
        unit.colorCombiner = int(stage.colorCombiner);
        unit.alphaCombiner = int(stage.alphaCombiner);
    }
    const uint32_t kept = (1u << n) - 1u;
    m_State.texGenPositionMask &= kept;
    m_State.texGenNormalMask &= kept;
    m_State.activeGpuProgram = nullptr;
    ActivateTextureUnit(0);
}

void GfxDeviceGLES20::BeforeDrawCall(bool)
{
    UpdateWorldView();
    GLES20StateCache& s = m_State;
    BuiltinParamValues& values = m_BuiltinParamValues;
    const EmulationVectors& v = Vectors();

    if (s.lighting)
    {
        SetBuiltinVector(values, v.materialEmission, s.matEmissive);
        SetBuiltinVector(values, v.materialAmbient, s.matAmbient);
        SetBuiltinVector(values, v.materialDiffuse, s.matDiffuse);
        SetBuiltinVector(values, v.materialSpecular, s.matSpecular);
        SetBuiltinVector(values, v.materialShininess, s.matShininess, s.matShininess, s.matShininess, s.matShininess);
    }
    const FogParams& fog = m_FogParams;
    if (fog.mode >= kFogLinear)
    {
        SetBuiltinVector(values, v.fogColor, fog.color);
        const float range = fog.end - fog.start;
        const float scale = (fog.mode == kFogLinear && fabsf(range) > 0.0001f) ? 1.0f / range : 0.0f;
        SetBuiltinVector(values, v.fogParams, fog.density * 1.2011224f, fog.density * 1.442695f, -scale, fog.end * scale);
    }
    SetBuiltinVector(values, v.alphaReference, s.alphaValue, s.alphaValue, s.alphaValue, s.alphaValue);

    const DeviceMatrixBinding* matrices = nullptr;
    GpuProgramParams* userParams = nullptr;
    if (s.activeGpuProgram == nullptr)
    {
        SetBuiltinVector(values, v.ffColor, s.color);
        for (int i = 0; i < s.textureCount && i < kMaxTextureUnitsGLES20; ++i)
            SetBuiltinVector(values, v.envColor0 + i, s.textures[i].envColor);

        FixedFunctionKeyGLES20 key;
        ResetFixedFunctionKey(key);
        FillFixedFunctionKey(s, key, fog.mode);
        GeneratedProgramCache::iterator found = ProgramCache().find(key);
        if (found == ProgramCache().end())
        {
            VertexShaderCache::iterator vertex = VertexCache().find(key);
            if (vertex == VertexCache().end())
            {
                const unsigned shader = gGL.glCreateShader(GL_VERTEX_SHADER);
                CompileGlslShader(shader, 0, GenerateVertexShaderGLES20(key));
                vertex = VertexCache().insert(std::make_pair(key, shader)).first;
            }
            FragmentShaderCache::iterator fragment = FragmentCache().find(key);
            if (fragment == FragmentCache().end())
            {
                const unsigned shader = gGL.glCreateShader(GL_FRAGMENT_SHADER);
                CompileGlslShader(shader, 1, GenerateFragmentShaderGLES20(key));
                fragment = FragmentCache().insert(std::make_pair(key, shader)).first;
            }
            GLES2GeneratedProgram* program = new GLES2GeneratedProgram();
            CreateGeneratedProgram(*program, vertex->second, fragment->second);
            found = ProgramCache().insert(std::make_pair(key, program)).first;
        }
        GLES2GeneratedProgram& program = *found->second;
        ApplyGeneratedProgramParams(program, s.programProperties ? s.programProperties : GetGlobalPropertySheet());
        matrices = program.params->GetDeviceMatrices();
    }
    else
    {
        GlslGpuProgramGLES20* program = static_cast<GlslGpuProgramGLES20*>(s.activeGpuProgram);
        const int variant = std::max(program->ApplyGlslProgram(s.programProperties), 0);
        userParams = &program->GetOwner().GetParams(FogMode(variant));
        matrices = userParams->GetDeviceMatrices();
    }

    const GLES20StateCache::MatrixSet& m = s.matrices;
    for (int i = 0; i < kShaderDeviceMatrixCount; ++i)
    {
        const int location = matrices[i].location;
        if (location < 0)
            continue;
        Matrix4x4f value;
        switch (i)
        {
        case 0: MultiplyMatrices4x4(m.projection, m.worldView, value); break;
        case 1: value = m.worldView; break;
        case 2: value = m.world; break;
        case 3: value = m.projection; break;
        case 4: InvertMatrix4x4Affine(ScaledForNormals(m.world, s.normalization, values), value); break;
        case 5: value = m.worldView; value.Transpose(); break;
        case 6: InvertMatrix4x4Affine(m.worldView, value); value.Transpose(); break;
        case 15:
        {
            const Matrix4x4f n = ScaledForNormals(m.worldView, s.normalization, values);
            const float m3[9] = {n[0], n[1], n[2], n[4], n[5], n[6], n[8], n[9], n[10]};
            gGL.glUniformMatrix3fv(location, 1, GL_FALSE, m3);
            continue;
        }
        default:
        {
            const int unitIndex = i - 7;
            value.SetIdentity();
            if (unitIndex >= s.textureCount)
                break;
            const GLES20TextureUnit& unit = s.textures[unitIndex];
            switch (unit.texGen)
            {
            case 0:
            case 2:
                if (!unit.identityMatrix)
                    value = unit.matrix;
                break;
            case 3: MultiplyMatrices4x4(unit.matrix, m.worldView, value); break;
            case 1:
            {
                const float l = ColumnLength(m.worldView, 0);
                Matrix4x4f scaleOffset;
                scaleOffset.SetScale(Vector3f(0.5f / l, 0.5f / l, 0.0f));
                scaleOffset[12] = 0.5f;
                scaleOffset[13] = 0.5f;
                Matrix4x4f rotation = m.worldView;
                ClearTranslation(rotation);
                Matrix4x4f sphere;
                MultiplyMatrices4x4(scaleOffset, rotation, sphere);
                MultiplyMatrices4x4(unit.matrix, sphere, value);
                break;
            }
            case 4:
            case 5:
            {
                const float inverse = 1.0f / ColumnLength(m.world, 0);
                value = m.worldView;
                value.ScaleColumns(Vector3f(inverse, inverse, inverse));
                ClearTranslation(value);
                break;
            }
            default:
                LogStringMode(Format("Unknown TexGen mode %d", unit.texGen).c_str(), kError);
                break;
            }
            break;
        }
        }
        gGL.glUniformMatrix4fv(location, 1, GL_FALSE, value.GetPtr());
    }

    if (userParams != nullptr)
    {
        const MaterialPropertyBlock& block = s.propertyBlock;
        for (const MaterialPropertyBlock::Property& p : block.GetProperties())
        {
            const float* data = block.GetValue(p);
            if (p.rows == 1)
            {
                const GpuProgramParams::ValueParameter* param = userParams->FindVectorParam(p.name);
                if (param == nullptr)
                    continue;
                switch (param->cols)
                {
                case 1: gGL.glUniform1fv(param->location, 1, data); break;
                case 2: gGL.glUniform2fv(param->location, 1, data); break;
                case 3: gGL.glUniform3fv(param->location, 1, data); break;
                default: gGL.glUniform4fv(param->location, 1, data); break;
                }
            }
            else if (p.rows == 4)
            {
                const GpuProgramParams::ValueParameter* param = userParams->FindMatrixParam(p.name);
                if (param != nullptr)
                    gGL.glUniformMatrix4fv(param->location, 1, GL_FALSE, data);
            }
        }
    }
    s.propertyBlock.Clear();
}

int GfxDeviceGLES20::ImmediateTexCoordSets() const
{
    return std::min(gGraphicsCaps.maxTexCoords, 8);
}

void GfxDeviceGLES20::ImmediateEnd()
{
    ImmediateBatchGLES<3>& batch = m_ImmediateBatch;
    GLES20ImmediateQuads& quadIndices = *m_ImmediateQuads;
    const size_t n = batch.vertices.size();
    if (n == 0)
        return;
    ResetVertexAttributesGLES20();
    const uint32_t bytes = uint32_t(n * sizeof(ImmediateBatchGLES<3>::Vertex));
    void* memory = GetDynamicChunkMemory(GL_ARRAY_BUFFER, bytes);
    if (memory == nullptr)
    {
        batch.vertices.clear();
        return;
    }
    memcpy(memory, batch.vertices.data(), bytes);

    const bool quads = batch.mode == kPrimitiveQuads;
    if (quads && quadIndices.quadIndexBuffer == 0)
    {
        gGL.glGenBuffers(1, &quadIndices.quadIndexBuffer);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices.quadIndexBuffer);
        gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, 12288, quadIndices.quadIndices, GL_STATIC_DRAW);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    const unsigned buffer = FinishDynamicChunk(bytes);
    gGL.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quads ? quadIndices.quadIndexBuffer : 0);

    const char* base = buffer != 0 ? nullptr : static_cast<const char*>(memory);
    const GLsizei stride = GLsizei(sizeof(ImmediateBatchGLES<3>::Vertex));
    gGL.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, base + 0);
    gGL.glEnableVertexAttribArray(0);
    gGL.glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, base + 12);
    gGL.glEnableVertexAttribArray(2);
    gGL.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 24);
    gGL.glEnableVertexAttribArray(1);
    int enabledSets = 0;
    for (int set = 0; set < gGraphicsCaps.maxTexUnits && set < 8 && 3 + set < gGraphicsCaps.gles20.maxAttributes; ++set)
    {
        gGL.glVertexAttribPointer(GLuint(3 + set), 3, GL_FLOAT, GL_FALSE, stride, base + 28 + 12 * set);
        gGL.glEnableVertexAttribArray(GLuint(3 + set));
        enabledSets = set + 1;
    }
    m_State.vertexColorsPresent = 1;

    BeforeDrawCall(true);

    const int count = int(n);
    switch (batch.mode)
    {
    case kPrimitiveTriangles:
        gGL.glDrawArrays(GL_TRIANGLES, 0, count);
        m_Stats.AddDrawCall(count / 3, count, 0, 0);
        break;
    case kPrimitiveTriangleStripDeprecated:
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
        m_Stats.AddDrawCall(count - 2, count, 0, 0);
        break;
    case kPrimitiveQuads:
        gGL.glDrawElements(GL_TRIANGLES, count / 2 * 3, GL_UNSIGNED_SHORT, nullptr);
        m_Stats.AddDrawCall(count / 2, count, 0, 0);
        break;
    default:
        gGL.glDrawArrays(GL_LINES, 0, count);
        m_Stats.AddDrawCall(count / 2, count, 0, 0);
        break;
    }

    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gGL.glDisableVertexAttribArray(0);
    gGL.glDisableVertexAttribArray(1);
    gGL.glDisableVertexAttribArray(2);
    for (int set = 0; set < enabledSets; ++set)
        gGL.glDisableVertexAttribArray(GLuint(3 + set));
    batch.vertices.clear();
}
