/*
 * Turns the device's fixed-function state into a linked GLSL program. The state is packed into a
 * key, and FindGeneratedProgramGLES20 looks that key up in three process-wide caches, generating
 * and compiling only what is absent. The caches share one key type but order it with different
 * comparisons, so two keys that differ for the whole program can still share a vertex or fragment
 * shader. The shader caches own the GL shader names and the program cache owns the program
 * records, until ReleaseGeneratedPrograms empties all three.
 */
#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"

#include <string.h>

#include <algorithm>
#include <map>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/BuiltinVectorsGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/ShaderGeneratorGLES20.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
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
} // namespace

// Gives the starting point for FillFixedFunctionKey, which leaves some fields alone, such as the
// stages past texUnitCount or the light fields when lighting is off. A key that is reused without
// this reset keeps values from its earlier fill.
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
        const int active = std::min(std::max(state.lightCount, 0), kMaxEmulatedLightsGLES20);
        for (int i = 0; i < active; ++i)
            directional &= state.lightTypes[i] == kLightDirectional;
        key.onlyDirectionalLights = directional ? 1 : 0;
        // Directional lights keep their exact count, while a mix is rounded up to a multiple of
        // four so that fewer shader variants arise: 2 mixed lights give (2 + 3) / 4 * 4 = 4, and 2
        // directional ones stay 2. No lights count as directional and give 0.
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
    // The three cases collapse to 0, so states that differ only among them share one program.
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
    // Deleting a record frees its GL program and parameters but not its shaders, which is why the
    // two loops above release those by name.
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

// The records are allocated one by one and the map holds pointers, so the returned reference stays
// valid while other programs are added, until ReleaseGeneratedPrograms runs.
GLES2GeneratedProgram& FindGeneratedProgramGLES20(const FixedFunctionKeyGLES20& key)
{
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
    return *found->second;
}
