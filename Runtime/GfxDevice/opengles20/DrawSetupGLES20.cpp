/*
 * Prepares the GL program and its uniforms just before an ES 2.0 draw. BeforeDrawCall refreshes
 * the world-view matrix, writes the fixed-function vectors, then applies either the active GLSL
 * program or one generated from the fixed-function state. The chosen program's matrix bindings
 * tell UploadDeviceMatrices which matrices to compute, and a GLSL program also gets the per-draw
 * property block. State is read from the device's m_State, and vectors go through its
 * m_BuiltinParamValues.
 */
#include "Runtime/GfxDevice/opengles20/Private/DrawSetupGLES20.h"

#include <math.h>

#include <algorithm>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/opengles20/Private/BuiltinVectorsGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/ShaderGeneratorGLES20.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{

// The length of a basis column is the scale along that axis: a matrix that scales x by 2 gives 2
// for column 0, however it is rotated.
float ColumnLength(const Matrix4x4f& m, int column)
{
    const float x = m.Get(0, column), y = m.Get(1, column), z = m.Get(2, column);
    return sqrtf(x * x + y * y + z * z);
}

void ClearTranslation(Matrix4x4f& m)
{
    // Matrices are column-major, so elements 12 to 14 are the translation.
    m[12] = m[13] = m[14] = 0.0f;
}

// The upper-left 3x3 of the world matrix times the inverse uniform scale when normals are scaled.
Matrix4x4f ScaledForNormals(const Matrix4x4f& m, int normalization, const BuiltinParamValues& values)
{
    Matrix4x4f result = m;
    // A negative index means there is no scale vector to read, and the matrix is then returned
    // unscaled.
    const int scale = EmulationVectorsGLES20::Get().scale;
    if (normalization == kNormalizationScale && scale >= 0)
    {
        const float s = values.GetVectorParam(scale).w;
        result.ScaleColumns(Vector3f(s, s, s));
    }
    return result;
}

// The texture matrix of a unit by its texture generation mode.
Matrix4x4f TextureMatrix(const GLES20StateCache& s, int unitIndex)
{
    const GLES20StateCache::MatrixSet& m = s.matrices;
    Matrix4x4f value;
    value.SetIdentity();
    // Units past the active ones get identity, so a program that declares more texture matrices
    // than are in use still receives valid values.
    if (unitIndex >= s.textureCount)
        return value;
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
        // Sphere mapping takes the normal to view space and maps x and y from -1..1 to 0..1.
        // Dividing by the column length removes the object's scale: with scale 2, a normal x of 1
        // becomes 2, times 0.25 is 0.5, plus 0.5 is 1. Using column 0 for both axes assumes
        // uniform scale.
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
        // These two modes need directions only, so the translation is cleared and the world scale
        // is divided out, again taken from column 0. The unit's own matrix plays no part here.
        const float inverse = 1.0f / ColumnLength(m.world, 0);
        value = m.worldView;
        value.ScaleColumns(Vector3f(inverse, inverse, inverse));
        ClearTranslation(value);
        break;
    }
    default:
        // An unknown mode logs an error and leaves the identity matrix set at the top.
        LogStringMode(Format("Unknown TexGen mode %d", unit.texGen).c_str(), kError);
        break;
    }
    return value;
}

}

DrawSetupGLES20::DrawSetupGLES20(GfxDeviceGLES20& device) : m_Device(device)
{
}

void DrawSetupGLES20::BeforeDrawCall()
{
    // Comes first because the matrices computed below read the cached world-view matrix.
    m_Device.UpdateWorldView();
    GLES20StateCache& s = m_Device.m_State;
    SetFixedFunctionVectors();

    const DeviceMatrixBinding* matrices = nullptr;
    GpuProgramParams* userParams = nullptr;
    if (s.activeGpuProgram == nullptr)
        matrices = ApplyGeneratedProgram();
    else
    {
        GlslGpuProgramGLES20* program = static_cast<GlslGpuProgramGLES20*>(s.activeGpuProgram);
        // The returned variant is used as the fog mode that selects the parameter set. A negative
        // result falls back to variant 0, so the lookup never gets a negative mode.
        const int variant = std::max(program->ApplyGlslProgram(s.programProperties), 0);
        userParams = &program->GetOwner().GetParams(FogMode(variant));
        matrices = userParams->GetDeviceMatrices();
    }

    // glUniform calls act on the program in use, so uploads must follow the program's application.
    // The property block goes last, so its values replace any set earlier for the same uniform.
    UploadDeviceMatrices(matrices);
    if (userParams != nullptr)
        UploadPropertyBlock(*userParams);
    // Cleared for generated programs too, which do not read it, so that one draw's properties do
    // not carry over to the next.
    s.propertyBlock.Clear();
}

void DrawSetupGLES20::SetFixedFunctionVectors()
{
    const GLES20StateCache& s = m_Device.m_State;
    BuiltinParamValues& values = m_Device.m_BuiltinParamValues;
    const EmulationVectorsGLES20& v = EmulationVectorsGLES20::Get();

    if (s.lighting)
    {
        SetBuiltinVectorGLES20(values, v.materialEmission, s.matEmissive);
        SetBuiltinVectorGLES20(values, v.materialAmbient, s.matAmbient);
        SetBuiltinVectorGLES20(values, v.materialDiffuse, s.matDiffuse);
        SetBuiltinVectorGLES20(values, v.materialSpecular, s.matSpecular);
        SetBuiltinVectorGLES20(values, v.materialShininess, s.matShininess, s.matShininess, s.matShininess,
                               s.matShininess);
    }
    const FogParams& fog = m_Device.m_FogParams;
    if (fog.mode >= kFogLinear)
    {
        SetBuiltinVectorGLES20(values, v.fogColor, fog.color);
        const float range = fog.end - fog.start;
        // In linear mode, z times distance plus w is the fog factor: start 10 and end 110 give
        // scale 0.01, z -0.01 and w 1.1, so distance 60 yields 0.5. A range near zero, or another
        // mode, gives scale 0 and avoids dividing by zero.
        const float scale = (fog.mode == kFogLinear && fabsf(range) > 0.0001f) ? 1.0f / range : 0.0f;
        SetBuiltinVectorGLES20(values, v.fogParams, fog.density * 1.2011224f, fog.density * 1.442695f, -scale,
                               fog.end * scale);
    }
    SetBuiltinVectorGLES20(values, v.alphaReference, s.alphaValue, s.alphaValue, s.alphaValue, s.alphaValue);
}

const DeviceMatrixBinding* DrawSetupGLES20::ApplyGeneratedProgram()
{
    const GLES20StateCache& s = m_Device.m_State;
    BuiltinParamValues& values = m_Device.m_BuiltinParamValues;
    const EmulationVectorsGLES20& v = EmulationVectorsGLES20::Get();
    SetBuiltinVectorGLES20(values, v.ffColor, s.color);
    // The environment colors occupy consecutive vector indices from envColor0, one per unit, so
    // the loop is also capped at the device's unit limit.
    for (int i = 0; i < s.textureCount && i < kMaxTextureUnitsGLES20; ++i)
        SetBuiltinVectorGLES20(values, v.envColor0 + i, s.textures[i].envColor);

    // The key is reset before it is filled and then selects the program for the current state.
    // State that changes the generated shader has to be part of it, or two states would share one
    // program.
    FixedFunctionKeyGLES20 key;
    ResetFixedFunctionKey(key);
    FillFixedFunctionKey(s, key, m_Device.m_FogParams.mode);
    GLES2GeneratedProgram& program = FindGeneratedProgramGLES20(key);
    // Without a property sheet of its own, the draw takes its values from the global one.
    ApplyGeneratedProgramParams(program, s.programProperties ? s.programProperties : GetGlobalPropertySheet());
    return program.params->GetDeviceMatrices();
}

void DrawSetupGLES20::UploadDeviceMatrices(const DeviceMatrixBinding* matrices)
{
    const GLES20StateCache& s = m_Device.m_State;
    const BuiltinParamValues& values = m_Device.m_BuiltinParamValues;
    const GLES20StateCache::MatrixSet& m = s.matrices;
    for (int i = 0; i < kShaderDeviceMatrixCount; ++i)
    {
        const int location = matrices[i].location;
        // A negative location means the program does not use this matrix, so the multiplications
        // and inversions for it are skipped.
        if (location < 0)
            continue;
        Matrix4x4f value;
        switch (i)
        {
        case 0: MultiplyMatrices4x4(m.projection, m.worldView, value); break;
        case 1: value = m.worldView; break;
        case 2: value = m.world; break;
        case 3: value = m.projection; break;
        // Slots 4 to 6 are the inverse world, the transposed world-view and the inverse transpose
        // of world-view. Only the inverse world takes the normal scale.
        case 4: InvertMatrix4x4Affine(ScaledForNormals(m.world, s.normalization, values), value); break;
        case 5: value = m.worldView; value.Transpose(); break;
        case 6: InvertMatrix4x4Affine(m.worldView, value); value.Transpose(); break;
        case 15:
        {
            // The normal matrix is a mat3, so the fourth element of each column (3, 7 and 11) is
            // left out. It has its own upload call, and the continue bypasses the 4x4 one below.
            const Matrix4x4f n = ScaledForNormals(m.worldView, s.normalization, values);
            const float m3[9] = {n[0], n[1], n[2], n[4], n[5], n[6], n[8], n[9], n[10]};
            gGL.glUniformMatrix3fv(location, 1, GL_FALSE, m3);
            continue;
        }
        // The remaining slots are texture matrices starting at 7, so slot 9 is unit 2.
        default: value = TextureMatrix(s, i - 7); break;
        }
        // ES 2.0 accepts only GL_FALSE for the transpose argument, which is why transposed
        // matrices are transposed on the CPU above.
        gGL.glUniformMatrix4fv(location, 1, GL_FALSE, value.GetPtr());
    }
}

void DrawSetupGLES20::UploadPropertyBlock(GpuProgramParams& params)
{
    const MaterialPropertyBlock& block = m_Device.m_State.propertyBlock;
    for (const MaterialPropertyBlock::Property& p : block.GetProperties())
    {
        const float* data = block.GetValue(p);
        // One row is a vector and four rows a matrix; other row counts are ignored, as are names
        // the program has no parameter for.
        if (p.rows == 1)
        {
            const GpuProgramParams::ValueParameter* param = params.FindVectorParam(p.name);
            if (param == nullptr)
                continue;
            // The call follows the size declared in the program, not that of the property, because
            // GL rejects a glUniform call whose size differs from the uniform's type.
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
            const GpuProgramParams::ValueParameter* param = params.FindMatrixParam(p.name);
            if (param != nullptr)
                gGL.glUniformMatrix4fv(param->location, 1, GL_FALSE, data);
        }
    }
}
