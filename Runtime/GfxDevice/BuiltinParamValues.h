#pragma once

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

class TexEnv;

// The shader system makes and frees the texture environments of the built-in textures; until
// it registers these, the device holds none.
struct BuiltinTexEnvFactory
{
    TexEnv* (*create)();
    void (*destroy)(TexEnv* texEnv);
};
void SetBuiltinTexEnvFactory(const BuiltinTexEnvFactory& factory);

// The current values of the built-in shader parameters, indexed by built-in index.
class BuiltinParamValues
{
public:
    BuiltinParamValues();
    ~BuiltinParamValues();
    BuiltinParamValues(const BuiltinParamValues&) = delete;
    BuiltinParamValues& operator=(const BuiltinParamValues&) = delete;

    const Vector4f& GetVectorParam(int index) const { return m_Vectors[index]; }
    Vector4f& GetWritableVectorParam(int index) { return m_Vectors[index]; }
    void SetVectorParam(int index, const Vector4f& value) { m_Vectors[index] = value; }

    const Matrix4x4f& GetMatrixParam(int index) const { return m_Matrices[index]; }
    Matrix4x4f& GetWritableMatrixParam(int index) { return m_Matrices[index]; }
    void SetMatrixParam(int index, const Matrix4x4f& value) { m_Matrices[index] = value; }

    // Made through the registered factory on first use; null without one.
    TexEnv* GetTexEnvParam(int index);

private:
    Vector4f m_Vectors[kShaderBuiltinVectorCount];
    Matrix4x4f m_Matrices[kShaderBuiltinMatrixCount];
    TexEnv* m_TexEnvs[kShaderBuiltinTextureCount];
    BuiltinTexEnvFactory m_Factory; // the one that made m_TexEnvs
};
